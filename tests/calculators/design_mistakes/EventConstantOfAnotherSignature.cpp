// Must not compile with DESIGN_MISTAKE: a constant gives a label's MouseDown ("%b%i4i4")
// no arguments, so a raise would call its hook without the point. Without it the
// constant has the event's signature, and it compiles.
#include <fw/Label.h>

#ifdef DESIGN_MISTAKE
inline constexpr auto kPressed = fw::EventNamed<fw::LabelEvent::kTable, "MouseDown", bool()>();
#else
inline constexpr auto kPressed
    = fw::EventNamed<fw::LabelEvent::kTable, "MouseDown", bool(std::int32_t, std::int32_t)>();
#endif
