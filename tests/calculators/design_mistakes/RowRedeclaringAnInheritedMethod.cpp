// Must not compile with DESIGN_MISTAKE: a subclass of a window declares a Show of its own
// as a new row, which would hide the window's Show behind an entry that nothing calls.
// Without it the row says that it overrides the window's Show, and it compiles.
#include <fw/MethodTables.h>

class Panel : public fw::Window {
public:
    void Show() { }
};

#ifdef DESIGN_MISTAKE
inline constexpr fw::detail::NativeMethod kRows[] { fw::detail::Routine<&Panel::Show>("Show") };
#else
inline constexpr fw::detail::NativeMethod kRows[] { fw::detail::Override<&Panel::Show>(
    fw::SlotNamed<fw::WindowSlot::kTable, "Show", void()>()) };
#endif
inline constexpr auto kTable = fw::MethodsOf<Panel>(fw::WindowSlot::kTable, kRows);
inline constexpr auto kShow = fw::SlotNamed<kTable, "Show", void()>();
