#pragma once
#include <windows.h>

#include "platform/error.h"

namespace ui::win32 {

// The font of the form and of every control on it; deleted with its owner.
class FormFont {
public:
    // MS Sans Serif with Cyrillic letters, 8 points at 96 pixels per inch.
    FormFont();
    ~FormFont();
    FormFont(const FormFont&) = delete;
    FormFont& operator=(const FormFont&) = delete;

    HFONT Handle() const { return font_; }
    // Fails when the font could not be made.
    platform::Status Created() const;

private:
    HFONT font_;
};

}  // namespace ui::win32
