// A class's method rows, and the slot constants found by name among them.
//
// A method is one row bound to a member function: `Routine<&Window::Show>("Show")`;
// its signature text, entry point and invoker follow from the C++ types (Abi.h). Its
// method table position follows from its place: the superclass's entries first,
// then the class's new rows in order. A row that takes an inherited entry names the
// superclass's slot constant, whose name and signature it takes:
// `Override<&MenuBar::Popup>(MenuItemSlot::kPopup)`. A class whose positions are
// called by number keeps its rows in a public table, made from its superclass's
// (MethodTables.h), where its slot constants are found by name and signature:
//
//   inline constexpr auto kTable = MethodsOf<Window>(kObjectMethods, kRows);
//   inline constexpr auto kConstructor = SlotNamed<kTable, "Constructor", void()>();
//
// A new row with an inherited method's name and signature is refused there when
// compiled, and for every class when it registers. An interface's methods are such
// a table too, of declared rows (Interfaces.h).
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

// A method of an interface, with the signature of the C++ function type F: declared
// only, a record of the interface's; its position is in its implementers' tables.
template <class F> consteval NativeMethod Declared(std::string_view name)
{
    return { name, kSignature<F>, nullptr, nullptr, false };
}

} // namespace detail

// What a class's method table holds: the entries of its superclass's table, then its
// own new rows. The chain ends by its count of tables, as a property table's does.
struct MethodTable {
    const MethodTable* superclass = nullptr; // valid only where `above` is not 0
    std::size_t above = 0; // how many tables the class inherits entries from
    std::span<const detail::NativeMethod> rows;

    // How many entries the class inherits, and where a subclass's new entries begin.
    constexpr std::size_t inherited() const { return above == 0 ? 0 : superclass->end(); }
    constexpr std::size_t end() const
    {
        std::size_t entries = inherited();
        for (auto& row : rows)
            entries += row.slot == detail::kNoSlot ? 1 : 0;
        return entries;
    }

    struct Found {
        std::size_t count = 0;
        std::int32_t position = 0;
    };
    // How many of the class's own rows have that name and signature, and the entry the last of them takes.
    constexpr Found find(std::string_view name, std::string_view signature) const
    {
        Found found;
        std::size_t next = inherited();
        for (auto& row : rows) {
            const bool isNew = row.slot == detail::kNoSlot;
            if (row.name == name && row.signature == signature)
                found = { found.count + 1, isNew ? static_cast<std::int32_t>(next) : row.slot };
            next += isNew ? 1 : 0;
        }
        return found;
    }

    // Whether the class, or a superclass, has a method of that name and signature.
    constexpr bool holds(std::string_view name, std::string_view signature) const
    {
        return find(name, signature).count != 0 || (above != 0 && superclass->holds(name, signature));
    }
    // Whether a new row of the class or of a superclass has an inherited method's name and signature.
    constexpr bool redeclaresInherited() const
    {
        if (above == 0)
            return false;
        for (auto& row : rows)
            if (row.slot == detail::kNoSlot && superclass->holds(row.name, row.signature))
                return true;
        return superclass->redeclaresInherited();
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
