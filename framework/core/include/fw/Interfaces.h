// The framework's interfaces: class records of kind kKindInterface that list
// methods by name and signature. A class that implements one carries an
// interface entry with its own implementations in the interface's order, through
// which the framework calls them without knowing the class.
//
// - actionSource: an object that tells receivers of its action (a Timer).
// - actionNotificationReceiver: an object told of a source's action, through its
//   `PerformAction`.
// - _PaneChild: an object that a window holds like a control without being one
//   (a window's timer): the window tells it its window and its place.
//
// Each interface's methods are stated once, in its `kMethods`, from which its
// record is made; its slot constants are found there by name and signature, as a
// class's are in its method table (MethodTable.h). A class implementing it names
// its implementations by those constants, and the names and signatures are checked
// when compiling.
#pragma once

#include <fw/Abi.h>
#include <fw/ClassRecord.h>
#include <fw/MethodTable.h>
#include <fw/ObjectOf.h>
#include <fw/Window.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace fw {

ClassRecord* ActionSourceInterface();
ClassRecord* ActionNotificationReceiverInterface();
ClassRecord* PaneChildInterface();

// The interface as a parameter's class: `ObjectOf<ActionNotificationReceiver>`.
struct ActionNotificationReceiver {
    static ClassRecord* Class() { return ActionNotificationReceiverInterface(); }
    static constexpr std::string_view kClassName = "actionNotificationReceiver";
    static constexpr detail::NativeMethod kMethods[] { detail::Declared<void()>("PerformAction") };
};
// Positions in an actionNotificationReceiver's implementation table.
namespace ActionNotificationReceiverSlot {
inline constexpr auto kTable
    = MethodsOf<ActionNotificationReceiver>(kObjectMethods, ActionNotificationReceiver::kMethods);
inline constexpr auto kPerformAction = SlotNamed<kTable, "PerformAction", void()>();
} // namespace ActionNotificationReceiverSlot

struct ActionSource {
    static ClassRecord* Class() { return ActionSourceInterface(); }
    static constexpr std::string_view kClassName = "actionSource";
    static constexpr detail::NativeMethod kMethods[] {
        detail::Declared<void(ObjectOf<ActionNotificationReceiver>)>("addActionNotificationReceiver"),
        detail::Declared<void(ObjectOf<ActionNotificationReceiver>)>("removeActionNotificationReceiver"),
    };
};

struct PaneChild {
    static ClassRecord* Class() { return PaneChildInterface(); }
    static constexpr std::string_view kClassName = "_PaneChild";
    static constexpr detail::NativeMethod kMethods[] {
        detail::Declared<void(Window*)>("_SetWindow"),
        detail::Declared<Ref<Window>()>("Window"),
        detail::Declared<std::int32_t()>("_Index"),
        detail::Declared<void(std::int32_t)>("_SetIndex"),
    };
};
// Positions in a _PaneChild's implementation table.
namespace PaneChildSlot {
inline constexpr auto kTable = MethodsOf<PaneChild>(kObjectMethods, PaneChild::kMethods);
inline constexpr auto kSetWindow = SlotNamed<kTable, "_SetWindow", void(Window*)>();
inline constexpr auto kWindow = SlotNamed<kTable, "Window", Ref<Window>()>();
inline constexpr auto kIndex = SlotNamed<kTable, "_Index", std::int32_t()>();
inline constexpr auto kSetIndex = SlotNamed<kTable, "_SetIndex", void(std::int32_t)>();
} // namespace PaneChildSlot

// The object's implementation table of the interface, nullptr when its class does not implement it.
const InterfaceEntry* FindInterfaceEntry(const Object* object, const ClassRecord* interface) noexcept;
// The class's implementation table of the interface, its own or inherited; nullptr when it has none.
const InterfaceEntry* FindInterfaceEntry(const ClassRecord* cls, const ClassRecord* interface) noexcept;

// The object's implementation of the interface method at the slot, typed by its
// signature; nil when the object's class implements none.
template <class Interface, class Signature, class Function = typename detail::ShapeOf<Signature>::type::Function>
Function ImplementationOf(const Object* object, Slot<Interface, Signature> slot)
{
    const InterfaceEntry* entry = FindInterfaceEntry(object, Interface::Class());
    return entry && slot.position < entry->methodCount ? EntryAs<Function>(entry->methodTable[slot.position]) : nullptr;
}

} // namespace fw
