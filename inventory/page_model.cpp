#include "inventory/page_model.h"

#include "inventory/table_columns.h"

namespace inventory {
namespace {

CellKind KindOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Number: return CellKind::Number;
        case ColumnKind::Text: break;
    }
    return CellKind::Text;
}

}  // namespace

PageModel PageModelOf(const std::vector<ReportRecord>& records) {
    PageModel model;
    int staleColumn = -1;
    for (const Column& column : kColumns) {
        if (std::string(column.id) == "stale") staleColumn = static_cast<int>(model.columns.size());
        model.columns.push_back({column.id, column.header, KindOf(column.kind)});
    }
    model.rows.reserve(records.size());
    for (const ReportRecord& record : records) {
        PageRow row;
        row.cells.reserve(kColumns.size());
        for (const Column& column : kColumns) row.cells.push_back(column.cell(record, '.'));
        if (staleColumn >= 0) {
            row.stale = row.cells[staleColumn] == "yes";
            model.marksStale |= !row.cells[staleColumn].empty();
        }
        model.rows.push_back(std::move(row));
    }
    model.totals = TotalsOf(records);
    return model;
}

}  // namespace inventory
