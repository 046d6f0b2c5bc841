/*
 * Keeps a field's text and its per-byte origins the same length through every change, so that Runs
 * can index both together.
 */
#include "collect/summary.h"

namespace collect {

void Field::SetText(std::string text, TextOrigin origin) {
    text_ = std::move(text);
    origins_.assign(text_.size(), origin);
    Changed();
}

void Field::Append(const std::string& text, TextOrigin origin) {
    text_ += text;
    origins_.insert(origins_.end(), text.size(), origin);
    Changed();
}

std::vector<TextRun> Field::Runs() const {
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // "ab" from System followed by "c" from Program gives two runs, "ab" and "c".
        if (runs.empty() || runs.back().origin != origins_[i]) runs.push_back(TextRun{{}, origins_[i]});
        runs.back().bytes += text_[i];
    }
    return runs;
}

}  // namespace collect
