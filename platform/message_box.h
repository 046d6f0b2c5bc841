#pragma once
#include <string>

namespace platform {

enum class BoxIcon { None, Error };

// Who a box belongs to: the application (no owner window) or the main window.
enum class BoxOwner { Application, MainWindow };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with an OK button; returns when it is closed.
    virtual void show(BoxOwner owner, const std::string& text, const std::string& title, BoxIcon icon) = 0;
};

}  // namespace platform
