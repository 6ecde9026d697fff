// The class records of the menu classes: MenuItem, MenuBar and the entries with a role.
#include "NativeClass.h"

#include <fw/FrameworkClasses.h>
#include <fw/MenuItem.h>
#include <fw/MethodTables.h>

namespace fw {

using namespace detail;

namespace {
constexpr std::int32_t kMenuItemSize = 52; // every entry class shares it: none adds fields
} // namespace

ClassRecord* MenuItem::Class()
{
    using M = MenuItem;
    static constexpr NativeProperty properties[] = {
        Property<"Name", &M::name, &M::setName>(),
        Property<"Text", &M::text, &M::setText>(),
        Property<"KeyboardShortcut", &M::keyboardShortcut, &M::setKeyboardShortcut>(),
        Property<"AutoEnable", &M::autoEnable, &M::setAutoEnable>(),
        Property<"Visible", &M::visible, &M::setVisible>(),
        Property<"Enabled", &M::enabled, &M::setEnabled>(),
        Property<"Checked", &M::checked, &M::setChecked>(),
        Property<"Tag", &M::tag, &M::setTag>(),
        Property<"HelpTag", &M::helpTag, &M::setHelpTag>(),
        Property<"Bold", &M::bold, &M::setBold>(),
        Property<"Italic", &M::italic, &M::setItalic>(),
        Property<"Underline", &M::underline, &M::setUnderline>(),
        Property<"TextFont", &M::textFont, &M::setTextFont>(kNoAccessorRecords),
        Property<"TextSize", &M::textSize, &M::setTextSize>(kNoAccessorRecords),
        Property<"ShortcutModifiers", &M::shortcutModifiers, &M::setShortcutModifiers>(kNoAccessorRecords),
        Property<"Role", &M::role>(kNoAccessorRecords),
    };
    static ClassRecord* cls = RegisterNativeClass<MenuItem>({ .superclass = &ObjectClass,
        .methods = MenuItemSlot::kTable,
        .events = MenuItemEvent::kTable,
        .properties = properties,
        .instanceSize = kMenuItemSize });
    return cls;
}

ClassRecord* MenuBar::Class()
{
    static constexpr NativeMethod methods[] = {
        Override<static_cast<Ref<MenuItem> (MenuBar::*)()>(&MenuBar::Popup)>(MenuItemSlot::kPopup),
        Override<static_cast<Ref<MenuItem> (MenuBar::*)(std::int32_t, std::int32_t)>(&MenuBar::Popup)>(
            MenuItemSlot::kPopupAt),
        Routine<&MenuBar::FindShortcut>("_FindShortcut"),
    };
    static ClassRecord* cls = RegisterNativeClass<MenuBar>(
        { .superclass = &MenuItem::Class, .methods = methods, .instanceSize = kMenuItemSize });
    return cls;
}

ClassRecord* AppleMenuItem::Class()
{
    static ClassRecord* cls
        = RegisterNativeClass<AppleMenuItem>({ .superclass = &MenuItem::Class, .instanceSize = kMenuItemSize });
    return cls;
}

ClassRecord* QuitMenuItem::Class()
{
    static ClassRecord* cls
        = RegisterNativeClass<QuitMenuItem>({ .superclass = &MenuItem::Class, .instanceSize = kMenuItemSize });
    return cls;
}

} // namespace fw
