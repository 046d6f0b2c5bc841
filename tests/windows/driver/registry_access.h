#pragma once

namespace driver {

// Lets everyone only query the values of the key below HKEY_LOCAL_MACHINE:
// opening it for reading as a whole, or for listing its subkeys, is refused.
bool AllowOnlyQueryValue(const char* subKey);

}  // namespace driver
