#pragma once
#include <string>

namespace platform {

// Where a text's bytes come from decides how a Unicode window shows them:
// the program's own literals are Windows-1251, while values that the system
// delivered are in the system's ANSI code page.
enum class TextOrigin { System, Program };

// Bytes of one origin.
struct TextRun {
    std::string bytes;
    TextOrigin origin;
    bool operator==(const TextRun& other) const { return bytes == other.bytes && origin == other.origin; }
};

}  // namespace platform
