#include "ui/win32/form_font.h"

#include "platform/win32/common/dynamic_calls.h"

namespace ui::win32 {
namespace {

// Unicode windows show the program's Cyrillic whatever the system's code
// page, but the default character set of a Western system picks an MS Sans
// Serif without Cyrillic letters; asking for them picks a face that has
// them. On a Russian system both are the same. The ANSI windows of 95, 98
// and ME keep the default, so that the system's own texts show right there.
BYTE CharacterSet() { return platform::win32::dynamic_calls::WideWindows() ? RUSSIAN_CHARSET : DEFAULT_CHARSET; }

}  // namespace

FormFont::FormFont()
    : font_(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, CharacterSet(), OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif")) {}

FormFont::~FormFont() {
    if (font_) DeleteObject(font_);
}

platform::Status FormFont::Created() const {
    if (font_) return {};
    return platform::Error{"Cannot create font MS Sans Serif"};
}

}  // namespace ui::win32
