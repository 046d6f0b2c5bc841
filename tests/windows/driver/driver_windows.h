#pragma once
// The driver runs only on the test system, so it may use what Windows 95 lacks.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0501
#undef WINVER
#define WINVER 0x0501
#include <windows.h>
