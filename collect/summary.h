#pragma once
// The whole data of the program: the seven values the window shows and the
// report writes, the two captions that change with them, and the two
// program-wide values. The window's controls display these fields; there is
// no second copy.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_origin.h"
#include "texts/literals.h"

namespace collect {

// The report writes a field's bytes as they are; the window shows each run
// of them by where it came from.
using platform::TextOrigin;
using platform::TextRun;

// A text that the window shows; the window watches it to repaint.
class Field {
public:
    explicit Field(std::string initial = {}) { SetText(std::move(initial), TextOrigin::Program); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& Text() const { return text_; }
    void SetText(std::string text, TextOrigin origin = TextOrigin::System);
    void Append(const std::string& text, TextOrigin origin);
    // The text split where its origin changes.
    std::vector<TextRun> Runs() const;
    void OnChange(std::function<void(const std::string&)> onChange) { onChange_ = std::move(onChange); }

private:
    void Changed() {
        if (onChange_) onChange_(text_);
    }
    std::string text_;
    std::vector<TextOrigin> origins_;  // one per byte of text_
    std::function<void(const std::string&)> onChange_;
};

struct Summary {
    Field computerName;
    Field system;
    Field ipAddress;
    Field processor;
    Field clock;
    Field memory;
    Field diskTotal;
    Field diskUnit{texts::kMegabytes};
    Field clockCaption{texts::kFrequencyCaption};

    // The clock in MHz as the registry records it; 0 when it gave none.
    std::int32_t RegMHz = 0;
    // Where the unattended run writes its report.
    std::string ReportPath;
};

}  // namespace collect
