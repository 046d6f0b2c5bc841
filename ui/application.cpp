#include "ui/application.h"

namespace ui {

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::ShowException(const std::exception& error) {
    // An error's message is English, perhaps with a path that the user gave:
    // text in the system's code page.
    boxes_.show(platform::BoxOwner::Application, ErrorBoxText(error.what()), platform::TextOrigin::System, Title,
                platform::BoxIcon::Error);
}

}  // namespace ui
