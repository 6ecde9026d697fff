// Must not compile with DESIGN_MISTAKE: a constant names a window's constructor with a
// text, a method that the window's table lacks, so no position could stand for it.
// Without it the constant names the constructor that takes nothing, and it compiles.
#include <fw/MethodTables.h>

#ifdef DESIGN_MISTAKE
inline constexpr auto kConstructor = fw::SlotNamed<fw::WindowSlot::kTable, "Constructor", void(fw::String*)>();
#else
inline constexpr auto kConstructor = fw::SlotNamed<fw::WindowSlot::kTable, "Constructor", void()>();
#endif
