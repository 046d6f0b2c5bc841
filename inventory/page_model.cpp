#include "inventory/page_model.h"

#include <algorithm>

#include "inventory/table_columns.h"

namespace inventory {
namespace {

CellKind KindOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Number: return CellKind::Number;
        case ColumnKind::Date: return CellKind::Date;
        case ColumnKind::Flag: return CellKind::Flag;
        case ColumnKind::Text: break;
    }
    return CellKind::Text;
}

}  // namespace

PageModel PageModelOf(const std::vector<TableRow>& rows) {
    PageModel model;
    for (const Column& column : kColumns) model.columns.push_back({column.id, column.header, KindOf(column.kind)});
    model.rowCount = rows.size();
    model.cell = [&rows](std::size_t row, std::size_t column) { return kColumns[column].cell(rows[row], '.'); };
    model.stale = [&rows](std::size_t row) { return rows[row].stale.value_or(false); };
    model.marksStale = std::any_of(rows.begin(), rows.end(), [](const TableRow& row) { return row.stale.has_value(); });
    model.totals = TotalsOf(rows);
    return model;
}

}  // namespace inventory
