// The Windows API as the Win32 view uses it: Unicode, without the min and
// max macros, and without the macro MessageBox, which would rename the form
// model's message box interface (the view calls MessageBoxW by its name).
#pragma once

#include <windows.h>

#undef MessageBox
