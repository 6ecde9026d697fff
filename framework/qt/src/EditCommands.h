// The menu entries that carry an edit command (MenuItem::editCommand) act on the
// text widget that has the keyboard focus; only when none has it does their choice
// go on to the program.
#pragma once

#include <fw/MenuItem.h>

namespace fw::qt {

// True when there is a command and a text widget has the focus: the widget has
// taken the command (a read-only one takes only Copy and Select All, and ignores
// the others).
bool ApplyEditCommand(EditCommand command);

} // namespace fw::qt
