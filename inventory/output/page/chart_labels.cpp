/*
 * Translates chart titles and bar names by recognizing their English wording. ChartTitleIn looks a
 * title up in a table; BarNameIn tries whole names first, then the patterns with a count, a limit
 * or a plain figure, whose unit FigureIn translates. Text that fits none of these comes back
 * unchanged, so the English words here must match the ones the charts are counted under.
 */
#include "inventory/output/page/chart_labels.h"

#include "inventory/text/tool_texts.h"

namespace inventory {
namespace {

struct Named {
    const char* english;
    TextId text;
};

constexpr Named kTitles[] = {
    {"OS", TextId::ChartSystem},           {"Memory", TextId::ChartMemory},     {"Disk", TextId::ChartDisk},
    {"Processor", TextId::ChartProcessor}, {"Fresh / stale", TextId::ChartAge},
};

constexpr Named kBars[] = {
    {"unknown", TextId::BarUnknown},     {"no figure", TextId::BarNoFigure},
    {"other", TextId::BarOther},         {"Intel, other", TextId::BarIntelOther},
    {"AMD, other", TextId::BarAmdOther}, {"fresh", TextId::BarFresh},
    {"stale", TextId::BarStale},
};

// The blank belongs to the unit, so "256MB" is not taken for a figure.
constexpr Named kUnits[] = {
    {" MB", TextId::UnitMB},
    {" GB", TextId::UnitGB},
    {" TB", TextId::UnitTB},
    {" PB", TextId::UnitPB},
};

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
    // The size is tested first because the unsigned subtraction would wrap on a shorter text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "0.1–0.2 GB" -> "0.1–0.2 Гб"; nothing when the text ends in no unit.
std::string FigureIn(const std::string& figure, Language language) {
    for (const Named& unit : kUnits) {
        const std::string english = unit.english;
        const std::size_t number = figure.size() - english.size();
        // For "256 MB" number is 3 and the first character outside the set is the blank at 3, so
        // it passes; "Disk 5 GB" fails at 0. The set works on bytes, which lets the dash's three
        // bytes through.
        if (EndsWith(figure, english) && number > 0 && figure.find_first_not_of("0123456789.–", 0) >= number) {
            return figure.substr(0, number) + " " + TextOf(unit.text, language);
        }
    }
    return std::string();
}

}  // namespace

std::string ChartTitleIn(const std::string& title, Language language) {
    for (const Named& named : kTitles) {
        if (title == named.english) return TextOf(named.text, language);
    }
    return title;
}

std::string BarNameIn(const std::string& bar, Language language) {
    if (language == Language::English) return bar;
    for (const Named& named : kBars) {
        if (bar == named.english) return TextOf(named.text, language);
    }
    const std::string otherKinds = "other (", kinds = " kinds)";
    if (StartsWith(bar, otherKinds) && EndsWith(bar, kinds) && bar.size() > otherKinds.size() + kinds.size()) {
        // "other (3 kinds)" has 15 characters, 7 before the count and 7 after it, which leaves
        // "3".
        const std::string count = bar.substr(otherKinds.size(), bar.size() - otherKinds.size() - kinds.size());
        if (count.find_first_not_of("0123456789") == std::string::npos) {
            return FilledText(language, TextId::BarOtherKinds, {count});
        }
    }
    const std::string under = "under ", orMore = " or more";
    // A name from a report may begin with "under " too; with no figure after it, it falls through
    // to the end and is returned as it is.
    if (StartsWith(bar, under)) {
        const std::string figure = FigureIn(bar.substr(under.size()), language);
        if (!figure.empty()) return FilledText(language, TextId::BarUnder, {figure});
    }
    if (EndsWith(bar, orMore)) {
        const std::string figure = FigureIn(bar.substr(0, bar.size() - orMore.size()), language);
        if (!figure.empty()) return FilledText(language, TextId::BarOrMore, {figure});
    }
    const std::string figure = FigureIn(bar, language);
    return figure.empty() ? bar : figure;
}

}  // namespace inventory
