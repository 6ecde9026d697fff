// Must not compile with DESIGN_MISTAKE: a text field's handler takes a label, as which
// it would read the text field that the delegate hands it. Without it the handler
// takes a text field, and it compiles.
#include "MistakeWindow.h"

#include <fw/Label.h>

struct W_Mistake : MistakeWindow<W_Mistake> {
#ifdef DESIGN_MISTAKE
    static void TF_In_Open(fw::Window&, fw::Label*) { }
#else
    static void TF_In_Open(fw::Window&, fw::TextField*) { }
#endif

    static constexpr std::tuple kControls {
        Row(TextFieldDesign { .name = "TF_In" }).On(fw::ControlEvent::kOpen, &TF_In_Open)
    };
};

void Register() { W_Mistake::ClassInit(); }
