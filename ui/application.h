#pragma once
#include <exception>
#include <string>

#include "platform/message_box.h"

namespace ui {

// The application object: its title heads the error box, and every
// exception that leaves an event handler ends up in ShowException.
class TApplication {
public:
    explicit TApplication(platform::MessageBoxes& boxes) : boxes_(boxes) {}

    std::string Title;
    std::string HelpFile;

    void ShowException(const std::exception& error);
    // Runs handler, showing whatever it throws in the error box.
    template <typename Handler>
    void Guard(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

private:
    platform::MessageBoxes& boxes_;
};

// The error box's text: the message, with a full stop where its last
// character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace ui
