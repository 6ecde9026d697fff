#include "NativeClass.h"

#include <fw/Interfaces.h>

namespace fw {

using namespace detail;

namespace {

// An interface's record, made from its declared methods.
template <class Interface> ClassRecord* registerInterface()
{
    return RegisterNativeClass(
        { .name = Interface::kClassName, .kind = kKindInterface, .methods = Interface::kMethods });
}

} // namespace

ClassRecord* ActionSourceInterface()
{
    static ClassRecord* cls = registerInterface<ActionSource>();
    return cls;
}

ClassRecord* ActionNotificationReceiverInterface()
{
    static ClassRecord* cls = registerInterface<ActionNotificationReceiver>();
    return cls;
}

ClassRecord* PaneChildInterface()
{
    static ClassRecord* cls = registerInterface<PaneChild>();
    return cls;
}

const InterfaceEntry* FindInterfaceEntry(const Object* object, const ClassRecord* interface) noexcept
{
    return object ? FindInterfaceEntry(object->classRecord(), interface) : nullptr;
}

const InterfaceEntry* FindInterfaceEntry(const ClassRecord* cls, const ClassRecord* interface) noexcept
{
    for (; cls; cls = cls->superclass)
        for (auto& entry : cls->interfaces)
            if (entry.interface == interface)
                return &entry;
    return nullptr;
}

} // namespace fw
