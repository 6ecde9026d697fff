// Must not compile with DESIGN_MISTAKE: a window's method that takes nothing hooks its
// MouseMove ("%%i4i4"), which the framework calls with the point. Without it the
// method hooks the window's Open, which passes nothing, and it compiles.
#include "MistakeWindow.h"

struct W_Mistake : MistakeWindow<W_Mistake> {
    static constexpr std::tuple kControls { Row(TextFieldDesign { .name = "TF_In" }) };

    static void Event_Moved(fw::Window&) { }
    static std::span<const MethodDeclaration> OtherMethods()
    {
#ifdef DESIGN_MISTAKE
        static const MethodDeclaration methods[] {
            Method<&Event_Moved>("Event_Moved").Hooks(fw::WindowEvent::kMouseMove)
        };
#else
        static const MethodDeclaration methods[] { Method<&Event_Moved>("Event_Moved").Hooks(fw::WindowEvent::kOpen) };
#endif
        return methods;
    }
};

void Register() { W_Mistake::ClassInit(); }
