#include "inventory/page_history.h"

#include <unordered_map>

#include "inventory/computer_changes.h"
#include "inventory/json_text.h"
#include "inventory/page/page_names.h"

namespace inventory {
namespace {

// Each distinct text once, numbered in the order first met.
class TextNumbers {
public:
    std::size_t Of(const std::string& text) {
        const auto found = numbers_.try_emplace(text, texts_.size());
        if (found.second) texts_.push_back(&found.first->first);
        return found.first->second;
    }
    void Append(std::string& out) const {
        out += '[';
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            if (i > 0) out += ',';
            AppendJsonString(out, *texts_[i]);
        }
        out += ']';
    }

private:
    std::unordered_map<std::string, std::size_t> numbers_;
    std::vector<const std::string*> texts_;
};

}  // namespace

void AppendHistoryData(std::string& out, const TableRows& table, WorkerPool& pool, Language language) {
    const TableHistories told = HistoriesOf(table, pool);
    const std::vector<TableRow>& rows = told.rows;
    const CellStyle style{'.', language};
    TextNumbers texts;
    std::string reports;
    std::unordered_map<const ReportRecord*, std::size_t> reportNumbers;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const ReportRecord& report : *rows[r].history) {
            if (!reportNumbers.empty()) reports += ',';
            reportNumbers.emplace(&report, reportNumbers.size());
            const std::size_t date = texts.Of(report.date ? report.date->IsoText() : std::string());
            // The month's folder and the computer's file name each repeat.
            const std::size_t slash = report.fileName.find_last_of("/\\") + 1;
            const std::size_t folder = texts.Of(report.fileName.substr(0, slash));
            const std::size_t name = texts.Of(report.fileName.substr(slash));
            const std::size_t computer = texts.Of(report.computer);
            reports += '[' + std::to_string(told.numbers[r]) + ',' + std::to_string(date) + ',' +
                       std::to_string(folder) + ',' + std::to_string(name) + ',' + std::to_string(computer) + ']';
        }
    }
    std::string changes;
    for (const ChangeRow& change : ChangeRowsOf(rows)) {
        if (!changes.empty()) changes += ',';
        const ChangeField field = change.change.field;
        const std::size_t before = texts.Of(FieldValue(*change.before, field, style));
        const std::size_t after = texts.Of(FieldValue(*change.after, field, style));
        changes += '[' + std::to_string(reportNumbers.at(change.after)) + ',' +
                   std::to_string(static_cast<int>(field)) + ',' + std::to_string(before) + ',' +
                   std::to_string(after) + ',' + (change.change.decrease ? '1' : '0') + ']';
    }
    out += std::string("{\"") + page::kTextsKey + "\":";
    texts.Append(out);
    out += std::string(",\"") + page::kReportsKey + "\":[" + reports + "],\"" + page::kChangesKey + "\":[" + changes +
           "]}";
}

}  // namespace inventory
