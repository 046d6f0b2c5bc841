#pragma once
#include <string>

#include "collect/registry_accessor.h"

namespace collect {

// Windows 10 and later keep "CurrentVersion" at 6.3 for old programs and
// Windows 11 still calls itself "Windows 10" in "ProductName". Where the NT
// key has "CurrentMajorVersionNumber" (only those systems write it), this
// puts the real version into version ("10.0.22631") and, from build 22000,
// "Windows 11" into productName. Other systems are left as they are.
void ApplyCurrentWindowsVersion(RegistryAccessor& ntKey, std::string& productName, std::string& version);

}  // namespace collect
