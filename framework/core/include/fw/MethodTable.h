// A class's method rows, and the slot constants found by name among them.
//
// A method is one row bound to a member function: `Routine<&Window::Show>("Show")`.
// Its signature text, entry point and invoker follow from the C++ types (Abi.h). Its
// method table position follows from its place: the superclass's entries first,
// then the class's new rows in order. A row that takes an inherited entry says so
// with the superclass's slot constant, whose name and signature it takes:
// `Override<&MenuBar::Popup>(MenuItemSlot::kPopup)`. A new row with the name and
// signature of an inherited method is refused: when compiled, where the class and
// its superclasses keep public tables; otherwise when the class registers.
//
// A class whose positions are called by number keeps its rows in a public table,
// made from its superclass's (MethodTables.h), and names those positions by
// constants found in it by name and signature, never numbered by hand:
//
//   inline constexpr auto kTable = MethodsOf<Window>(kObjectMethods, kRows);
//   inline constexpr auto kConstructor = SlotNamed<kTable, "Constructor", void()>();
//
// An interface's methods are such a table too, of declared rows (Interfaces.h).
#pragma once

#include <fw/Abi.h>
#include <fw/PropertyRows.h>
#include <fw/String.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace fw {

namespace detail {

// A method bound to a member function.
template <auto M> consteval NativeMethod Routine(std::string_view name) { return MethodRow<M>(name, true); }

// A method written over the inherited entry at the superclass's slot constant.
template <auto M, class Class, class Signature> consteval NativeMethod Override(Slot<Class, Signature> slot)
{
    static_assert(kSignature<decltype(M)> == kSignature<Signature>,
        "an override has the signature of the method whose slot it takes");
    NativeMethod method = MethodRow<M>(slot.name, true);
    method.slot = slot.position;
    return method;
}

consteval NativeMethod Hidden(NativeMethod method)
{
    method.hidden = true;
    return method;
}

// A method of an interface, with the signature of the C++ function type F: declared only.
template <class F> consteval NativeMethod Declared(std::string_view name) { return { name, kSignature<F> }; }

} // namespace detail

// What a class's method table holds: the entries of its superclass's table, then its
// own new rows. The chain ends by its count of tables, as a property table's does.
struct MethodTable {
    const MethodTable* superclass = nullptr; // valid only where `above` is not 0
    std::size_t above = 0; // how many tables the class inherits entries from
    std::span<const detail::NativeMethod> rows;

    // How many entries the class inherits.
    constexpr std::size_t inherited() const noexcept { return above == 0 ? 0 : superclass->end(); }
    // Where a subclass's new entries begin.
    constexpr std::size_t end() const noexcept
    {
        std::size_t entries = inherited();
        for (auto& row : rows)
            entries += takesNewEntry(row) ? 1 : 0;
        return entries;
    }

    // Whether a method of that name and signature has an entry, of the class's own or inherited.
    constexpr bool holds(std::string_view name, std::string_view signature) const
    {
        for (auto& row : rows)
            if (row.inMethodTable && row.name == name && row.signature == signature)
                return true;
        return above != 0 && superclass->holds(name, signature);
    }

    // Whether a new row of the class or of a superclass has an inherited method's name and signature.
    constexpr bool redeclaresInherited() const
    {
        if (above == 0)
            return false;
        for (auto& row : rows)
            if (takesNewEntry(row) && superclass->holds(row.name, row.signature))
                return true;
        return superclass->redeclaresInherited();
    }

    struct Found {
        std::size_t count = 0;
        std::int32_t position = 0;
    };
    // The position of the class's own row of that name and signature, and how many such rows it has.
    constexpr Found find(std::string_view name, std::string_view signature) const
    {
        Found found;
        std::size_t next = inherited();
        for (auto& row : rows) {
            if (row.inMethodTable && row.name == name && row.signature == signature) {
                ++found.count;
                found.position = static_cast<std::int32_t>(takesNewEntry(row) ? next : std::size_t(row.slot));
            }
            next += takesNewEntry(row) ? 1 : 0;
        }
        return found;
    }

private:
    static constexpr bool takesNewEntry(const detail::NativeMethod& row) noexcept
    {
        return row.inMethodTable && row.slot == detail::kNoSlot;
    }
};

template <class C> struct ClassMethodTable : MethodTable {
    using Class = C;
};

// Object has no methods: the classes below it, and the interfaces, follow this table.
inline constexpr ClassMethodTable<Object> kObjectMethods {};

template <class Class, class Super>
consteval ClassMethodTable<Class> MethodsOf(
    const ClassMethodTable<Super>& superclass, std::span<const detail::NativeMethod> rows)
{
    return { { &superclass, superclass.above + 1, rows } };
}

// The slot of the table's method of name `Name` and of the C++ signature `Signature`.
template <const auto& Table, FixedText Name, class Signature> consteval auto SlotNamed()
{
    constexpr auto found = Table.find(kTextOf<Name>, kSignature<Signature>);
    static_assert(!Table.redeclaresInherited(), "a method row redeclares an inherited method without overriding it");
    static_assert(found.count != 0, "a slot constant names a method, of its signature, that its class's table lacks");
    static_assert(found.count < 2, "a slot constant names a method that its class's table holds twice");
    return Slot<typename std::remove_cvref_t<decltype(Table)>::Class, Signature> { found.position, kTextOf<Name> };
}

} // namespace fw
