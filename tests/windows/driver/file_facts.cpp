/*
 * Prints facts from a program file without running it. The version block is copied into memory and
 * queried by path, while icons are read from the file loaded as data, with a callback printing one
 * line per group. Each line starts with a key and is split by tabs, and a version string that is
 * not there gets a line too, so that a test can check for its absence.
 */
#include "file_facts.h"

#include <cstdio>
#include <vector>

#include <windows.h>

namespace driver {
namespace {

#pragma pack(push, 2)
// Laid out as in the file, 14 bytes with packing of 2. Normal alignment would pad it to 16, and
// each entry after the first would be read from the wrong place.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
// Six bytes, with the entries right behind them: entry i starts at byte 6 + 14 * i.
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

BOOL CALLBACK PrintIconGroup(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR) {
    const HRSRC resource = FindResourceA(module, name, type);
    const auto* header = static_cast<const GroupIconHeader*>(LockResource(LoadResource(module, resource)));
    // TRUE keeps the enumeration going, so a group that cannot be loaded does not hide the others.
    if (!header) return TRUE;
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
    std::printf("group\t");
    // A resource name is either a string or a small number stored in the pointer itself; printing
    // the number as a string would read from an invalid address.
    if (IS_INTRESOURCE(name)) {
        std::printf("%u", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
    } else {
        std::printf("%s", name);
    }
    for (WORD i = 0; i < header->count; ++i) {
        // The icon format stores a size of 256 as 0, and it is printed as stored.
        std::printf("\t%ux%u/%u", entries[i].width, entries[i].height, entries[i].colourCount);
    }
    std::printf("\n");
    return TRUE;
}

}  // namespace

bool PrintVersion(const std::string& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (!size) return false;
    // The query results below point into this block, so it has to outlive them.
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return false;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        // Each half holds two 16-bit numbers: 0x0004000A prints as 4.10.
        std::printf("fixed.file\t%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        std::printf("fixed.product\t%u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                    LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                    LOWORD(fixed->dwProductVersionLS));
    }
    WORD* translation = nullptr;
    // The length is in bytes, and 4 is one pair of language and code page. Further pairs are not
    // printed.
    if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
        length >= 4) {
        std::printf("translation\t%04X\t%u\n", translation[0], translation[1]);
    }
    const char* names[] = {"CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
                           "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};
    for (const char* name : names) {
        // The strings are sought in this one table, whatever pair was printed above; a string kept
        // under another one counts as missing.
        const std::string query = std::string("\\StringFileInfo\\041904E3\\") + name;
        char* value = nullptr;
        if (VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value) {
            std::printf("string\t%s\t%s\n", name, value);
        } else {
            std::printf("missing\t%s\n", name);
        }
    }
    return true;
}

bool PrintIcons(const std::string& path) {
    // Loaded as data, the file runs no code of its own.
    const HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return false;
    EnumResourceNamesA(module, RT_GROUP_ICON, PrintIconGroup, 0);
    FreeLibrary(module);
    return true;
}

}  // namespace driver
