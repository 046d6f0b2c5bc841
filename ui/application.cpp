#include "ui/application.h"

namespace ui {

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::ShowError(const platform::Error& error) {
    boxes_.Show(platform::BoxOwner::Application, ErrorBoxText(error.message), error.origin, Title,
                platform::BoxIcon::Error);
}

}  // namespace ui
