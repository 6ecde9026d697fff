// Methods found by their name and signature, as a test looks for what a class
// registered: the program and the framework reach a method through its slot
// constant, never by a name.
#pragma once

#include "MethodLookup.h"

#include <fw/Abi.h>
#include <fw/ClassRecord.h>

#include <cstdint>
#include <string_view>

namespace method_lookup {

// The class's nearest method record of that name and signature; nullptr when it has none.
inline const fw::MethodRecord* FindMethod(
    const fw::ClassRecord* cls, std::string_view name, std::string_view signature) noexcept
{
    for (auto it = cls->methods.rbegin(); it != cls->methods.rend(); ++it)
        if (it->name == name && it->signature == signature)
            return &*it;
    return nullptr;
}

// The slot of the class's method of that name and of the C++ signature `Signature`;
// at position -1 when its method table has none.
template <class Signature> fw::Slot<fw::Object, Signature> SlotFound(const fw::ClassRecord* cls, std::string_view name)
{
    return { fw::MethodTableSlot(cls, name, fw::kSignature<Signature>), name };
}

} // namespace method_lookup
