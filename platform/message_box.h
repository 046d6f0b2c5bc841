#pragma once
#include <string>

#include "platform/text_origin.h"

namespace platform {

enum class BoxIcon { None, Error };

// Who a box belongs to: the application (no owner window) or the main window.
enum class BoxOwner { Application, MainWindow };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with an OK button; returns when it is closed. The title is
    // always the program's own text.
    virtual void Show(BoxOwner owner, const std::string& text, TextOrigin textOrigin, const std::string& title,
                      BoxIcon icon) = 0;
};

}  // namespace platform
