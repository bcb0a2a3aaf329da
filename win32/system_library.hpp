#pragma once
// The system's DLLs loaded when first needed, as the platform layer loads them.

#include "sysinfo/system_library.hpp"

namespace kwarvex::win32 {
using sysinfo::function_in;
using sysinfo::system_function;
using sysinfo::system_library;
} // namespace kwarvex::win32
