#include "ui/application.h"

namespace ui {

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::ShowException(const std::exception& error) {
    boxes_.show(platform::BoxOwner::Application, ErrorBoxText(error.what()), Title, platform::BoxIcon::Error);
}

}  // namespace ui
