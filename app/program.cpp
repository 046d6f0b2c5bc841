#include "app/program.h"

#include <memory>

#include "app/command_line.h"
#include "texts/literals.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace app {

platform::Expected<int> RunProgram(platform::Services& os, ui::WindowSystem& windows) {
    ui::TApplication Application(os.messageBoxes);
    Application.Title = texts::kApplicationTitle;
    Application.HelpFile = "";
    auto Form1 = std::make_unique<ui::TForm1>(os, CommandLineArguments(os.commandLine.Text()));
    if (const platform::Status started = Form1->Powersock1.Started(); !started.ok()) {
        // Without the sockets library there is nothing to run; a script sees the failure.
        Form1.reset();
        Application.ShowError(started.error());
        return 1;
    }
    if (platform::Status shown = windows.Run(Application, *Form1); !shown.ok()) return shown.error();
    return 0;
}

}  // namespace app
