#pragma once
// Reports are Windows-1251 bytes; the table is written in UTF-8, or back in
// Windows-1251 for older spreadsheets.
#include <string>
#include <string_view>

namespace inventory {

// Every byte to its character; the one byte the code page leaves unassigned
// (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view cp1251);

// VisibleText of Cp1251ToUtf8 (visible_text.h) in one pass, as a report's
// texts are read: only the code page's controls change, since none of its
// characters is a C1 control or a bidirectional mark.
std::string VisibleCp1251Text(std::string_view cp1251);

// Characters the code page lacks, and bytes that are no UTF-8, become "?";
// "→" becomes "->".
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace inventory
