// How the framework registers its own classes: one declarative table per class,
// from which the class record, its method table and its records are made through
// the same RuntimeNewClass, RuntimeNewVtable and RuntimeAllocateAttributeTable
// that the program's classes use. A native class is one the framework implements
// in C++; `construct` makes its object.
//
// Its methods are rows bound to member functions (MethodTable.h): an array of its
// own, or, for a class whose positions are called by number, its public table
// (MethodTables.h), `.methods = WindowSlot::kTable`. Its events are the table
// beside its event constants in its public header (EventTable.h), `.events =
// WindowEvent::kTable`; its properties are rows too (PropertyRows.h), an array of
// its own or its public table (PropertyTables.h). Where a table gives the rows, it
// also says how many records or entries the class inherits, and the registration
// refuses a table that follows another superclass.
//
// An interface's implementations are rows of the class's own, in the interface's
// order from a first one: `Implements<ActionSource, methods>()` checks their
// names and signatures at compile time against the interface's (Interfaces.h).
#pragma once

#include <fw/Abi.h>
#include <fw/ClassRecord.h>
#include <fw/EventTable.h>
#include <fw/Joined.h>
#include <fw/MethodTable.h>
#include <fw/PropertyRows.h>
#include <fw/Variant.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace fw::detail {

using ClassAccessor = ClassRecord* (*)();

// A class's own rows: an array or a span of them, or its public table, which also
// says how many the class inherits.
template <class Row> struct OwnRows {
    std::span<const Row> rows;
    std::optional<std::size_t> inherited {};

    constexpr OwnRows() noexcept = default;
    template <class Rows>
    requires std::convertible_to<const Rows&, std::span<const Row>>
    constexpr OwnRows(const Rows& own) noexcept
        : rows(own)
    {
    }
    template <class Table>
    requires requires(const Table& table)
    {
        table.inherited();
        std::span<const Row>(table.rows);
    }
    constexpr OwnRows(const Table& table) noexcept
        : rows(table.rows)
        , inherited(table.inherited())
    {
    }
};

// An interface the class implements: its rows from `first` on, in the interface's order.
struct NativeInterface {
    ClassAccessor interface = nullptr;
    std::size_t first = 0;
};

// Whether the class's rows from `first` on are Interface's methods (Interfaces.h), in
// their order, each a method of the class's table with the interface method's name and
// signature.
template <class Interface> consteval bool RowsImplement(std::span<const NativeMethod> rows, std::size_t first)
{
    const std::span<const NativeMethod> wanted = Interface::kMethods;
    if (first > rows.size() || rows.size() - first < wanted.size())
        return false;
    for (std::size_t m = 0; m < wanted.size(); ++m) {
        const NativeMethod& row = rows[first + m];
        if (!row.inMethodTable || row.name != wanted[m].name || row.signature != wanted[m].signature)
            return false;
    }
    return true;
}

// The class's rows `Rows` from `First` on implement Interface.
template <class Interface, const auto& Rows, std::size_t First = 0> consteval NativeInterface Implements()
{
    static_assert(RowsImplement<Interface>(Rows, First),
        "the rows from the first one named are the interface's methods, each with its name and signature");
    return { &Interface::Class, First };
}

struct NativeClassFacts {
    std::string_view name;
    ClassAccessor superclass = nullptr;
    std::int32_t kind = kKindClass;
    OwnRows<NativeMethod> methods;
    OwnRows<EventRow> events;
    OwnRows<NativeProperty> properties;
    std::int32_t instanceSize = 0;
    Object* (*construct)() = nullptr;
    std::span<const NativeInterface> interfaces;
};

// Raises RuntimeException before any record is made: naming the class and the
// method, for an override whose inherited slot holds another method and for a new
// row with an inherited method's name and signature; naming the class, for a table
// that follows another number of inherited records or entries than the superclass has.
ClassRecord* RegisterNativeClass(const NativeClassFacts& facts);

template <class T> Object* Construct() { return new T; }

// Registers the native class T under its `kClassName`. Instances of T's classes
// are made as T objects, unless T cannot be made (an abstract root such as
// RectControl, whose constructor is protected).
template <class T> ClassRecord* RegisterNativeClass(NativeClassFacts facts)
{
    facts.name = T::kClassName;
    if constexpr (std::is_default_constructible_v<T>)
        facts.construct = &Construct<T>;
    return RegisterNativeClass(facts);
}

} // namespace fw::detail
