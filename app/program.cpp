#include "app/program.h"

#include <exception>
#include <memory>

#include "app/command_line.h"
#include "texts/literals.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace app {

int RunProgram(platform::Services& os, ui::WindowSystem& windows) {
    ui::TApplication Application(os.messageBoxes);
    Application.Title = texts::kApplicationTitle;
    Application.HelpFile = "";
    std::unique_ptr<ui::TForm1> Form1;
    try {
        Form1 = std::make_unique<ui::TForm1>(os, CommandLineArguments(os.commandLine.text()));
    } catch (const std::exception& error) {
        // Without the sockets library there is nothing to run; a script sees the failure.
        Application.ShowException(error);
        return 1;
    }
    windows.Run(Application, *Form1);
    return 0;
}

}  // namespace app
