// Must not compile with DESIGN_MISTAKE: a text field raises a slider's ValueChanged,
// whose index would fire the field's own SelChange. Without it the field raises its
// TextChange, and it compiles.
#include <fw/Slider.h>
#include <fw/TextField.h>

#ifdef DESIGN_MISTAKE
void Raise(fw::TextField& field) { fw::RaiseEvent(field, fw::SliderEvent::kValueChanged); }
#else
void Raise(fw::TextField& field) { fw::RaiseEvent(field, fw::TextEditEvent::kTextChange); }
#endif
