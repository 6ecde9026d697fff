// Must not compile with DESIGN_MISTAKE: a menu entry's no-argument constructor called
// with a text, which the method at that slot would never read. Without it the call
// passes nothing, and it compiles.
#include <fw/MethodTables.h>

#ifdef DESIGN_MISTAKE
void Construct(fw::Object* entry, fw::String* text) { fw::CallSlot(entry, fw::MenuItemSlot::kConstructor, text); }
#else
void Construct(fw::Object* entry, fw::String*) { fw::CallSlot(entry, fw::MenuItemSlot::kConstructor); }
#endif
