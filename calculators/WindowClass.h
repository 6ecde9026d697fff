// The one mechanism that builds every window of the program.
//
// A window class is a struct `W`, derived from `WindowClass<W>`, that states its design:
//   - `kRegisteredName`: its registered name, also the key of its implicit instance;
//   - `kWindow`: the window's stream design (a WindowDesign);
//   - `kControls`: a tuple of control rows (ControlRows.h) in creation order, each
//     with its event bindings: an event of the control and the window's handler;
//   - `Layout`: the window's Layout event (`ApplyWindowStream` unless the window
//     first installs a menu bar);
//   - `OtherMethods()`: the methods that follow the handlers, among them those that
//     implement events beyond Layout and CreateControls.
// From this `WindowClass<W>` derives the class declaration (Layout, CreateControls,
// the hidden _CreateControls0, one accessor per control in creation order, one
// handler per binding in the rows' order, named after its control and its event as
// in `TF_OB_TextChange`, then the other methods), the control creation sequence,
// the accessors and `ImplicitInstance`. Handlers reach a control with
// `Control<"TF_OB">(self)`: through its accessor, looked up anew on every use and
// tested before it is used.
#pragma once

#include "calculators/ClassDeclaration.h"
#include "calculators/ControlRows.h"
#include "calculators/EventBinding.h"
#include "calculators/StoredLiterals.h"

#include <fw/Exceptions.h>
#include <fw/MethodTables.h>
#include <fw/PropertyStream.h>
#include <fw/Window.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace calculators {

namespace detail {
void ApplySetter(fw::Object* control, const Setter& setter);
} // namespace detail

inline constexpr std::string_view kHandlerNameJoint = "_";

// What a window class states only when it has it.
struct WindowDefaults {
    static std::span<const MethodDeclaration> OtherMethods() { return {}; }
    static std::span<const PropertyDeclaration> Properties() { return {}; }
    static constexpr fw::InstanceHook kInitHook = nullptr;
};

template <class W> struct WindowClass : WindowDefaults, DesignVocabulary {
    static fw::ClassRecord* Class() { return Storage::Accessor(); }
    static void ClassInit() { Storage::Init(); }

    static fw::Ref<fw::Window> ImplicitInstance()
    {
        fw::Ref<fw::Window> current = fw::RuntimeGetImplicitWindow(fw::TextLiteral<W::kRegisteredName>());
        if (!current) {
            fw::Ref<fw::Object> created = fw::RuntimeNewObject(Class());
            fw::CallSlot(created.get(), fw::WindowSlot::kConstructor);
            current = fw::Ref<fw::Window>::retain(fw::native_cast<fw::Window>(created.get()));
        }
        fw::Ref<fw::Object> cast = fw::RuntimeCheckCast(current.get(), Class());
        return fw::Ref<fw::Window>::retain(fw::native_cast<fw::Window>(cast.get()));
    }

    static void ApplyWindowStream(fw::Window& self)
    {
        static_assert(setsEveryKey<W>(fw::WindowProperty::kTable, W::kWindow.entries()),
            "a window stream's key that the window's class has no settable property for");
        fw::RuntimeMassPropertySetter(&self, StreamLiteral<W::kWindow>());
    }

    static void CreateControls(fw::Window& self)
    {
        fw::CallSlot(&self, DeclaredSlot<&WindowClass::CreateControls0>(Declaration()));
    }

    static void CreateControls0(fw::Window& self)
    {
        [&]<std::size_t... I>(std::index_sequence<I...>) { (createControl<I>(self), ...); }
        (std::make_index_sequence<controlCount()> {});
    }

    // The accessor of row I: the control of its name, cast to its class; nil passes through.
    template <std::size_t I> static auto Accessor(fw::Window& self)
    {
        using Control = typename std::remove_cvref_t<decltype(row<I>())>::Control;
        fw::Ref<fw::Object> found = self.ControlByName(nameLiteral<I>());
        fw::Ref<fw::Object> cast = fw::RuntimeCheckCast(found.get(), row<I>().castClass());
        return fw::Ref<Control>::retain(fw::native_cast<Control>(cast.get()));
    }

    // The control of that name, through its accessor, tested before use: NilObjectException
    // when there is none. The name is checked when compiled.
    template <fw::FixedText Name> static auto Control(fw::Window& self)
    {
        // A name the design lacks stops the build in RowOf; the first row stands in for
        // it, so that the uses of its result add no errors after that reason.
        constexpr std::size_t I = RowOf<Name>() < controlCount() ? RowOf<Name>() : 0;
        if constexpr (I < controlCount()) { // else the design has no controls, and nothing more is to compile
            auto control = Accessor<I>(self);
            if (!control)
                fw::RaiseNilObjectException();
            return control;
        }
    }

    // The position of the control of that name in the design, when compiled.
    template <fw::FixedText Name> static consteval std::size_t RowOf()
    {
        constexpr std::size_t found = rowNamed(std::string_view(Name.chars, Name.size));
        static_assert(found < controlCount(), "no control of that name in the window's design");
        return found;
    }

    static const ClassDeclaration& Declaration()
    {
        static const ClassDeclaration declaration = [] {
            static std::vector<MethodDeclaration> methods {
                Method<&W::Layout>("Layout").Hooks(fw::WindowEvent::kLayout),
                Method<&WindowClass::CreateControls>("CreateControls").Hooks(fw::WindowEvent::kCreateControls),
                HiddenMethod<&WindowClass::CreateControls0>("_CreateControls0"),
            };
            addAccessors(methods, std::make_index_sequence<controlCount()> {});
            addHandlers(methods, std::make_index_sequence<controlCount()> {});
            for (auto& method : W::OtherMethods())
                methods.push_back(method);
            return ClassDeclaration { .superclass = &fw::Window::Class,
                .registeredName = W::kRegisteredName,
                .hasClassScope = true,
                .classScope = Scope::Public,
                .methods = methods,
                .properties = W::Properties(),
                .initHook = W::kInitHook };
        }();
        return declaration;
    }

    static void Layout(fw::Window& self) { ApplyWindowStream(self); }

private:
    using Storage = ClassStorage<&WindowClass::Declaration>;

    static constexpr std::size_t controlCount() noexcept { return std::tuple_size_v<decltype(W::kControls)>; }

    template <std::size_t I> static constexpr const auto& row() noexcept { return std::get<I>(W::kControls); }
    template <std::size_t I> static constexpr std::size_t bindingCount() noexcept
    {
        return std::tuple_size_v<decltype(row<I>().bindings)>;
    }
    template <std::size_t I, std::size_t B> static constexpr auto kBinding = std::get<B>(row<I>().bindings);
    // The handler's method name: its control's, "_", its event's.
    template <std::size_t I, std::size_t B>
    static constexpr const std::string_view& kHandlerName
        = fw::kJoined<kRowName<W, I>, kHandlerNameJoint, *kBinding<I, B>.event.name>;

    template <std::size_t I> static fw::String* nameLiteral() noexcept { return fw::TextLiteral<kRowName<W, I>>(); }

    // The position of the row of that name; controlCount() when there is none.
    static constexpr std::size_t rowNamed(std::string_view name)
    {
        std::size_t found = controlCount();
        [&]<std::size_t... I>(std::index_sequence<I...>) { ((row<I>().name == name ? (found = I) : 0), ...); }
        (std::make_index_sequence<controlCount()> {});
        return found;
    }

    // The accessor of row I as its class registers it. A class of the program's own has no
    // C++ type: its accessor gives the control as an Object, and the signature names the class.
    template <std::size_t I> static MethodDeclaration accessorMethod()
    {
        using ProgramClass = typename std::remove_cvref_t<decltype(row<I>())>::ProgramClass;
        if constexpr (std::is_void_v<ProgramClass>)
            return Method<&WindowClass::Accessor<I>>(row<I>().name);
        else
            return Method<&WindowClass::ObjectAccessor<I>, fw::kSignatureOfCodes<fw::kObjectTypeCode<ProgramClass>>>(
                row<I>().name);
    }

    template <std::size_t I> static fw::Ref<fw::Object> ObjectAccessor(fw::Window& self) { return Accessor<I>(self); }

    template <std::size_t... I>
    static void addAccessors(std::vector<MethodDeclaration>& methods, std::index_sequence<I...>)
    {
        (methods.push_back(accessorMethod<I>()), ...);
    }

    template <std::size_t... I>
    static void addHandlers(std::vector<MethodDeclaration>& methods, std::index_sequence<I...>)
    {
        (addHandlersOf<I>(methods, std::make_index_sequence<bindingCount<I>()> {}), ...);
    }

    template <std::size_t I, std::size_t... B>
    static void addHandlersOf(std::vector<MethodDeclaration>& methods, std::index_sequence<B...>)
    {
        (methods.push_back(Method<kBinding<I, B>.handler>(kHandlerName<I, B>)), ...);
    }

    // A fresh lookup and cast by name, as every step after the control is added makes.
    template <std::size_t I> static fw::Ref<fw::Object> lookUp(fw::Window& self)
    {
        fw::Ref<fw::Object> found = self.ControlByName(nameLiteral<I>());
        return fw::RuntimeCheckCast(found.get(), row<I>().castClass());
    }

    template <std::size_t I, std::size_t B> static void bind(fw::Window& self)
    {
        BindHandler<typename std::remove_cvref_t<decltype(row<I>())>::Control, kBinding<I, B>.event>(
            &self, lookUp<I>(self).get(), fw::EntryOf<kBinding<I, B>.handler>());
    }

    template <std::size_t I> static void createControl(fw::Window& self)
    {
        static_assert(!row<I>().setters.overfull, "more setters than a row holds");
        static_assert(row<I>().setsEveryKey(), "a stream's key that the control's class has no settable property for");
        using Row = std::remove_cvref_t<decltype(row<I>())>;
        static_assert(Row::kConstructible,
            "a control of a class without a no-argument constructor: a timer row names, with AllocatedAs, a class "
            "of the program's own that declares one");
        {
            fw::Ref<fw::Object> created = self.New(Row::allocatedClass());
            fw::CallSlot(created.get(), Row::constructorSlot());
            self.AddControl(nameLiteral<I>(), created.get());
        }
        for (const Setter& setter : row<I>().setters)
            detail::ApplySetter(lookUp<I>(self).get(), setter);
        fw::RuntimeMassPropertySetter(lookUp<I>(self).get(), StreamLiteral<kRowDesign<W, I>>());
        [&]<std::size_t... B>(std::index_sequence<B...>) { (bind<I, B>(self), ...); }
        (std::make_index_sequence<bindingCount<I>()> {});
    }
};

} // namespace calculators
