// Window's class record, made from its tables: its methods (MethodTables.h), its events
// (Window.h) and its properties (PropertyTables.h).
#include "NativeClass.h"

#include <fw/FrameworkClasses.h>
#include <fw/MenuItem.h>
#include <fw/MethodTables.h>
#include <fw/PropertyTables.h>
#include <fw/RectControl.h>
#include <fw/Window.h>

namespace fw {

using namespace detail;

ClassRecord* Window::Class()
{
    static ClassRecord* cls = RegisterNativeClass<Window>({ .superclass = &ObjectClass,
        .methods = WindowSlot::kTable,
        .events = WindowEvent::kTable,
        .properties = WindowProperty::kTable,
        .instanceSize = kInstanceSize });
    return cls;
}

} // namespace fw
