// Must not compile with DESIGN_MISTAKE: a label's MouseDown raised without the point,
// so its hook would read arguments nobody passed. Without it the raise passes the
// point, and it compiles.
#include <fw/Label.h>

#ifdef DESIGN_MISTAKE
bool Press(fw::Label& label) { return fw::RaiseEvent(label, fw::LabelEvent::kMouseDown); }
#else
bool Press(fw::Label& label) { return fw::RaiseEvent(label, fw::LabelEvent::kMouseDown, 3, 4); }
#endif
