// The method tables of the framework's classes whose positions are called by number,
// and their slot constants (MethodTable.h). Each class registers from its table's
// rows; the tables stand apart from the class headers, as the property tables do,
// since a row needs its class complete.
#pragma once

#include <fw/Control.h>
#include <fw/MenuItem.h>
#include <fw/MethodTable.h>
#include <fw/RectControl.h>
#include <fw/Window.h>

#include <cstdint>

namespace fw {

namespace ControlSlot {
inline constexpr detail::NativeMethod kRows[] = { detail::Routine<&Control::Close>("Close") };
inline constexpr auto kTable = MethodsOf<Control>(kObjectMethods, kRows);
} // namespace ControlSlot

namespace RectControlSlot {
inline constexpr detail::NativeMethod kRows[] = {
    detail::Routine<&RectControl::AcceptFileDrop>("AcceptFileDrop"),
    detail::Routine<&RectControl::AcceptMacDataDrop>("AcceptMacDataDrop"),
    detail::Routine<&RectControl::AcceptPictureDrop>("AcceptPictureDrop"),
    detail::Routine<&RectControl::AcceptRawDataDrop>("AcceptRawDataDrop"),
    detail::Routine<&RectControl::AcceptTextDrop>("AcceptTextDrop"),
    detail::Routine<&RectControl::Constructor>("Constructor"),
    detail::Routine<&RectControl::DrawInto>("DrawInto"),
    detail::Routine<&ScreenArea::Invalidate>("Invalidate"),
    detail::Routine<static_cast<void (RectControl::*)(bool)>(&RectControl::Invalidate)>("Invalidate"),
    detail::Routine<&RectControl::legacyConstructor>("RectControl"),
    detail::Routine<&RectControl::Refresh>("Refresh"),
    detail::Routine<&RectControl::RefreshRect>("RefreshRect"),
    detail::Routine<&RectControl::SetFocus>("SetFocus"),
    detail::Routine<&RectControl::TrueWindow>("TrueWindow"),
    detail::Routine<&RectControl::AddMenuHandler>("_AddMenuHandler"),
    detail::Routine<&RectControl::DependencyList>("_DependencyList"),
    detail::Routine<&RectControl::Move>("_Move"),
};
inline constexpr auto kTable = MethodsOf<RectControl>(ControlSlot::kTable, kRows);
inline constexpr auto kConstructor = SlotNamed<kTable, "Constructor", void()>();
} // namespace RectControlSlot

namespace WindowSlot {
inline constexpr detail::NativeMethod kRows[] = {
    detail::Routine<&Window::Constructor>("Constructor"),
    detail::Routine<&Window::Close>("Close"),
    detail::Routine<&Window::Show>("Show"),
    detail::Routine<&Window::ShowModal>("ShowModal"),
    detail::Routine<&Window::ShowWithin>("ShowWithin"),
    detail::Routine<&Window::ShowModalWithin>("ShowModalWithin"),
    detail::Routine<&Window::Hide>("Hide"),
    detail::Routine<&Window::Maximize>("Maximize"),
    detail::Routine<&Window::Minimize>("Minimize"),
    detail::Routine<&Window::Restore>("Restore"),
    detail::Routine<&Window::Refresh>("Refresh"),
    detail::Routine<&Window::RefreshRect>("RefreshRect"),
    detail::Routine<&Window::Invalidate>("Invalidate"),
    detail::Routine<&Window::UpdateNow>("UpdateNow"),
    detail::Routine<&Window::ClearFocus>("ClearFocus"),
    detail::Routine<&Window::FocusNext>("FocusNext"),
    detail::Routine<&Window::FocusPrevious>("FocusPrevious"),
    detail::Routine<&Window::ControlAt>("Control"),
    detail::Routine<&Window::TrueWindow>("TrueWindow"),
    detail::Routine<&Window::AcceptFileDrop>("AcceptFileDrop"),
    detail::Routine<&Window::AcceptMacDataDrop>("AcceptMacDataDrop"),
    detail::Routine<&Window::AcceptPictureDrop>("AcceptPictureDrop"),
    detail::Routine<&Window::AcceptRawDataDrop>("AcceptRawDataDrop"),
    detail::Routine<&Window::AcceptTextDrop>("AcceptTextDrop"),
    detail::Routine<&Window::New>("__New"),
    detail::Routine<&Window::AddControl>("_AddControl"),
    detail::Routine<&Window::ControlByName>("_ControlByName"),
    detail::Routine<&Window::AddMenuHandler>("_AddMenuHandler"),
    detail::Routine<&Window::userMoved>("_Move"),
    detail::Routine<&Window::userResized>("_Resize"),
    detail::Routine<&Window::userClose>("_UserClose"),
    detail::Routine<&Window::userActivated>("_SetActive"),
    detail::Routine<&Window::userMovedMouse>("_MouseMove"),
    detail::Routine<&Window::userMouseExited>("_MouseExit"),
    detail::Routine<&Window::userChangedState>("_SetState"),
};
inline constexpr auto kTable = MethodsOf<Window>(kObjectMethods, kRows);
inline constexpr auto kConstructor = SlotNamed<kTable, "Constructor", void()>();
} // namespace WindowSlot

namespace MenuItemSlot {
inline constexpr detail::NativeMethod kRows[] = {
    detail::Routine<static_cast<void (MenuItem::*)()>(&MenuItem::Constructor)>("Constructor"),
    detail::Routine<static_cast<void (MenuItem::*)(String*)>(&MenuItem::Constructor)>("Constructor"),
    detail::Routine<static_cast<void (MenuItem::*)(String*, std::int32_t)>(&MenuItem::Constructor)>("Constructor"),
    detail::Routine<&MenuItem::Append>("Append"),
    detail::Routine<&MenuItem::AddSeparator>("AddSeparator"),
    detail::Routine<&MenuItem::Insert>("Insert"),
    detail::Routine<static_cast<void (MenuItem::*)(std::int32_t)>(&MenuItem::Remove)>("Remove"),
    detail::Routine<static_cast<void (MenuItem::*)(MenuItem*)>(&MenuItem::Remove)>("Remove"),
    detail::Routine<&MenuItem::RemoveAll>("RemoveAll"),
    detail::Routine<&MenuItem::Child>("Child"),
    detail::Routine<&MenuItem::Item>("Item"),
    detail::Routine<&MenuItem::Count>("Count"),
    detail::Routine<&MenuItem::IndexOf>("IndexOf"),
    detail::Routine<&MenuItem::Parent>("Parent"),
    detail::Routine<&MenuItem::Clone>("Clone"),
    detail::Routine<static_cast<Ref<MenuItem> (MenuItem::*)()>(&MenuItem::Popup)>("Popup"),
    detail::Routine<static_cast<Ref<MenuItem> (MenuItem::*)(std::int32_t, std::int32_t)>(&MenuItem::Popup)>("Popup"),
    detail::Routine<&MenuItem::Enable>("Enable"),
    detail::Routine<&MenuItem::Disable>("Disable"),
    detail::Routine<&MenuItem::Close>("Close"),
    detail::Routine<&MenuItem::Refresh>("Refresh"),
    detail::Routine<&MenuItem::Choose>("_Choose"),
    detail::Routine<&MenuItem::EnableMenu>("_EnableMenu"),
    detail::Routine<&MenuItem::Lookup>("_Lookup"),
    detail::Routine<&MenuItem::DependencyList>("_DependencyList"),
};
inline constexpr auto kTable = MethodsOf<MenuItem>(kObjectMethods, kRows);
inline constexpr auto kConstructor = SlotNamed<kTable, "Constructor", void()>();
inline constexpr auto kPopup = SlotNamed<kTable, "Popup", Ref<MenuItem>()>();
inline constexpr auto kPopupAt = SlotNamed<kTable, "Popup", Ref<MenuItem>(std::int32_t, std::int32_t)>();
} // namespace MenuItemSlot

} // namespace fw
