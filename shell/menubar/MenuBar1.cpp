#include "shell/menubar/MenuBar1.h"

#include "calculators/ClassDeclaration.h"
#include "shell/menubar/MenuTable.h"

#include <fw/Abi.h>
#include <fw/Exceptions.h>
#include <fw/MethodTables.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

fw::Ref<fw::MenuBar> storage; // the shared bar; nil until the first request

fw::MenuItem* checked(const fw::Ref<fw::MenuItem>& entry)
{
    if (!entry)
        fw::RaiseNilObjectException();
    return entry.get();
}

// Builds row I of the table: made, constructed, named, set, then appended to the bar,
// where it becomes the menu that the rows below it join, or to that menu.
template <std::size_t I> void buildEntry(fw::MenuBar& bar, fw::Ref<fw::MenuItem>& menu)
{
    constexpr const menubar::EntryFacts& row = menubar::kRows[I];
    fw::Ref<fw::MenuItem> current;
    {
        fw::Ref<fw::Object> created = fw::RuntimeNewObject(menubar::EntryClass<I>::Class());
        // Every entry's class is MenuItem's or a subclass's, which keep its constructor where it is.
        fw::CallSlot(created.get(), fw::MenuItemSlot::kConstructor);
        current = fw::Ref<fw::MenuItem>::retain(fw::native_cast<fw::MenuItem>(created.get()));
    }
    checked(current)->setName(row.name);
    checked(current)->setAutoEnable(true);
    checked(current)->setText(row.text);
    checked(current)->setVisible(true);
    if (row.shortcut)
        checked(current)->setKeyboardShortcut(*row.shortcut);
    checked(current)->setEditCommand(row.editCommand);
    if constexpr (row.level == menubar::Level::Menu) {
        bar.Append(current.get());
        menu = current;
    } else {
        checked(menu)->Append(current.get());
    }
}

// The builder of menu K: builds the menu's row, then its entries', in table order.
template <std::size_t K> void buildMenu(fw::MenuBar& bar)
{
    fw::Ref<fw::MenuItem> menu;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (
            [&] {
                if constexpr (menubar::MenuOf(I) == K)
                    buildEntry<I>(bar, menu);
            }(),
            ...);
    }
    (std::make_index_sequence<menubar::kEntryCount> {});
}

// The builders' method names, one per menu in the bar's order.
constexpr std::array<std::string_view, 3> kBuilderNames { "Untitled0", "Untitled1", "Untitled2" };
static_assert(kBuilderNames.size() == menubar::kMenuCount, "a builder name for each menu of the bar");

// The builders first, one per menu in the bar's order, then the override of the constructor.
template <std::size_t... K> auto methodsOf(std::index_sequence<K...>)
{
    return std::array<MethodDeclaration, sizeof...(K) + 1> { Method<&buildMenu<K>>(kBuilderNames[K])...,
        Override<&MenuBar1::Constructor>(fw::MenuItemSlot::kConstructor) };
}

const ClassDeclaration& declaration()
{
    static const auto methods = methodsOf(std::make_index_sequence<menubar::kMenuCount> {});
    static const ClassDeclaration facts { .superclass = &fw::MenuBar::Class,
        .registeredName = "MenuBar1.MenuBar1",
        .hasClassScope = true,
        .classScope = Scope::Public,
        .methods = methods };
    return facts;
}

using Storage = ClassStorage<&declaration>;

} // namespace

fw::ClassRecord* MenuBar1::Class() { return Storage::Accessor(); }
void MenuBar1::ClassInit() { Storage::Init(); }

fw::Ref<fw::MenuBar> MenuBar1::ImplicitInstance()
{
    if (!storage) {
        fw::Ref<fw::Object> created = fw::RuntimeNewObject(Class());
        fw::CallSlot(created.get(), fw::MenuItemSlot::kConstructor);
        // Stored only once complete: a construction cut short leaves the storage nil.
        storage = fw::Ref<fw::MenuBar>::retain(fw::native_cast<fw::MenuBar>(created.get()));
    }
    return storage;
}

void MenuBar1::InitImplicitInstance() { }

void MenuBar1::ReleaseImplicitInstance()
{
    fw::Ref<fw::MenuBar> held = std::move(storage);
    storage = nullptr;
}

void MenuBar1::Constructor(fw::MenuBar& self)
{
    [&]<std::size_t... K>(std::index_sequence<K...>)
    {
        (fw::CallSlot(&self, DeclaredSlot<&buildMenu<K>>(declaration())), ...);
    }
    (std::make_index_sequence<menubar::kMenuCount> {});
}
