#include "ui/win32/form_font.h"

#include <stdexcept>

namespace ui::win32 {

FormFont::FormFont()
    : font_(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif")) {
    if (!font_) throw std::runtime_error("Cannot create font MS Sans Serif");
}

FormFont::~FormFont() {
    DeleteObject(font_);
}

}  // namespace ui::win32
