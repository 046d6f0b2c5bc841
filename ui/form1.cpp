#include "ui/form1.h"

#include <iterator>

#include "collect/busy_loop.h"
#include "collect/collection.h"
#include "report/report_file.h"
#include "report/report_path.h"
#include "report/report_text.h"
#include "texts/literals.h"

namespace ui {

TForm1::TForm1(platform::Services& os, std::vector<std::string> arguments)
    : Button1(texts::kCollectButton),
      Button2(texts::kSaveButton),
      Button3(texts::kAboutButton),
      Timer1(1000),
      Timer2(500),
      Powersock1(os.sockets),
      busyLoop(collect::RunBusyLoop),
      os_(os),
      arguments_(std::move(arguments)) {
    Button1.OnClick = [this] { return Button1Click(); };
    Button2.OnClick = [this] { return Button2Click(); };
    Button3.OnClick = [this] {
        Button3Click();
        return platform::Status();
    };
    Timer1.OnTimer = [this] { return Timer1Timer(); };
    Timer2.OnTimer = [this] { return Timer2Timer(); };
}

void TForm1::SetButtonsEnabled(bool enabled) {
    Button1.SetEnabled(enabled);
    Button2.SetEnabled(enabled);
    Button3.SetEnabled(enabled);
}

platform::Status TForm1::Button1Click() {
    SetButtonsEnabled(false);
    StaticText5.SetText(texts::kClockPending, collect::TextOrigin::Program);
    if (platform::Status status = collect::CollectPhase1(os_, Powersock1, summary); !status.ok()) return status;
    summary.ReportPath =
        report::MakeReportPath(arguments_.empty() ? std::string() : arguments_.front(), summary.computerName.Text());
    Timer2.SetEnabled(true);
    return {};
}

platform::Status TForm1::Timer2Timer() {
    Timer2.SetEnabled(false);
    const bool reportAlreadyThere = Unattended() && report::FileExists(os_.files, summary.ReportPath);
    collect::CollectPhase2(os_, busyLoop, !reportAlreadyThere, summary);
    if (Unattended()) {
        if (platform::Status status = Button2Click(); !status.ok()) return status;
    }
    SetButtonsEnabled(true);
    return {};
}

platform::Status TForm1::Button2Click() {
    const std::string text = report::BuildReport(summary, os_.clock.Now(), os_.locale);
    if (!Unattended()) return report::WriteReplacing(os_.files, texts::kInteractiveReportPath, text);
    if (const platform::Expected<bool> written = report::WriteIfAbsent(os_.files, summary.ReportPath, text);
        !written.ok()) {
        return written.error();
    }
    Close();
    return {};
}

std::string TForm1::AboutText() {
    const std::string lines[] = {
        texts::kAboutProduct, "", texts::kAboutCredit, texts::kAboutContact, "",
        texts::kAboutReadMe,  "", texts::kAboutVisit,
    };
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i) text += "\r\n" + lines[i];
    return text;
}

void TForm1::Button3Click() {
    os_.messageBoxes.Show(platform::BoxOwner::MainWindow, AboutText(), platform::TextOrigin::Program,
                          texts::kAboutTitle, platform::BoxIcon::None);
}

void TForm1::FormShow() {
    if (Unattended()) Timer1.SetEnabled(true);
}

platform::Status TForm1::Timer1Timer() {
    Timer1.SetEnabled(false);
    return Button1Click();
}

void TForm1::Close() {
    if (onClose_) onClose_();
}

}  // namespace ui
