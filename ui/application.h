#pragma once
#include <string>

#include "platform/error.h"
#include "platform/message_box.h"

namespace ui {

// The application object: its title heads the error box, and every error
// that ends an event handler ends up in ShowError.
class TApplication {
public:
    explicit TApplication(platform::MessageBoxes& boxes) : boxes_(boxes) {}

    std::string Title;
    std::string HelpFile;

    void ShowError(const platform::Error& error);
    // Runs handler, showing the error it ends with in the error box.
    template <typename Handler>
    void Guard(Handler&& handler) {
        const platform::Status status = handler();
        if (!status.ok()) ShowError(status.error());
    }

private:
    platform::MessageBoxes& boxes_;
};

// The error box's text: the message, with a full stop where its last
// character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace ui
