#pragma once
// What the Windows program takes from the system: the clock, message boxes, the user's
// decimal separator, opening the mail link, starting the System Information tool and
// naming the boxes for screen readers.

#include "ui/contract.hpp"

namespace kwarvex::win32 {

// GetLocalTime, MessageBoxW, ShellExecuteW, the registry lookup, the user locale.
ui::services system_services();

} // namespace kwarvex::win32
