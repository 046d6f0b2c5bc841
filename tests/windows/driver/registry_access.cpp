/*
 * Builds an access list with a single entry and puts it on the key in place of the old one; a
 * right that the list does not grant is refused.
 */
#include "registry_access.h"

#include <cstdio>

#include <windows.h>

namespace driver {

bool AllowOnlyQueryValue(const char* subKey) {
    HKEY key = nullptr;
    // WRITE_DAC is the one right needed to replace the list.
    LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey, 0, WRITE_DAC, &key);
    if (result != ERROR_SUCCESS) {
        std::fprintf(stderr, "cannot open %s: error %ld\n", subKey, result);
        return false;
    }
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    alignas(DWORD) unsigned char aclBuffer[256];
    PACL acl = reinterpret_cast<PACL>(aclBuffer);
    SECURITY_DESCRIPTOR descriptor;
    // The chain stops at the first step that fails, and the error code set below then reaches the
    // same message as a failure to set the list.
    const bool made = InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION) &&
                      AddAccessAllowedAce(acl, ACL_REVISION, KEY_QUERY_VALUE, everyone) &&
                      InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                      SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
    result = made ? RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) : ERROR_INVALID_PARAMETER;
    FreeSid(everyone);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) std::fprintf(stderr, "cannot restrict %s: error %ld\n", subKey, result);
    return result == ERROR_SUCCESS;
}

}  // namespace driver
