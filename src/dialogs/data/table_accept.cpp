// Count checks, cell reading and the commit shared by the table dialogs.
#include "dialogs/data/table_accept.h"

#include <algorithm>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"
#include "dialogs/common/graph_dialog_protocol.h"
#include "expr/input_filters.h"

namespace curvanta {

// On success, size is written and nullopt is returned. An empty box refuses before size is
// touched, while a range or grid failure refuses after size is set.
std::optional<Message> CheckTableCounts(const PointTableData& data, TableSize& size) {
  const bool solid = data.kind == PointTableKind::Table3D;
  // 3D tables need both the row and column boxes filled; 2D and 2.5D tables need only the point
  // count.
  const bool missing = solid ? data.rowCount.empty() || data.columnCount.empty() : data.pointCount.empty();
  // The table dialogs show this one without a title of their own.
  if (missing) return Message{texts::kFillAllFields, "", MsgIcon::Exclamation};
  size = data.size();
  // Both dimensions must lie in 1..kTableCountLimit, so a count of 0 is refused here even though
  // its box is filled.
  auto inRange = [](int32_t count) { return count >= 1 && count <= kTableCountLimit; };
  if (!inRange(size.rows) || !inRange(size.columns))
    return NoticeMessage(solid ? "行数和列数必须在 1 到 201 之间" : "点数必须在 1 到 201 之间");
  // The product is widened to 64 bits before multiplying. For example, 10 rows by 10 columns need
  // 100 grid point rows, so a grid of 50 is refused.
  if (int64_t(size.rows) * size.columns > data.editor.grid.pointRows())
    return NoticeMessage("表格的行数少于点数，请先单击“重置”");
  return std::nullopt;
}

std::optional<Message> ReadTable(PointTableData& data, TableSize& size,
                                 std::vector<std::array<float, 3>>& values) {
  if (auto refusal = CheckTableCounts(data, size)) return refusal;
  return ReadTableCells(data, size.rows * size.columns, values);
}

std::optional<Message> ReadTableCells(PointTableData& data, int32_t points,
                                      std::vector<std::array<float, 3>>& values) {
  PointTableGrid& grid = data.editor.grid;
  const int32_t perPoint = ValuesPerPoint(data.kind);
  // A negative count gives an empty vector, and the loop below does not run. Slots beyond
  // ValuesPerPoint stay 0.
  values.assign(size_t(std::max(points, 0)), {0.0f, 0.0f, 0.0f});
  for (int32_t p = 0; p < points; ++p) {
    for (int32_t v = 0; v < perPoint; ++v) {
      std::string cleaned;
      // Grid rows and columns count from 1. Each cleaned text is written back before its value is
      // read, so on a refusal the cells before the failing one stay cleaned.
      if (!CheckNumberText(grid.text(p + 1, v + 1), cleaned)) return InvalidInputMessage();
      grid.setText(p + 1, v + 1, cleaned);
      const std::optional<float> value = CellValue(cleaned);
      if (!value) return InvalidInputMessage();
      values[size_t(p)][size_t(v)] = *value;
    }
  }
  return std::nullopt;
}

void StoreRowOfPoints(GraphItem& item, const std::vector<std::array<float, 3>>& values) {
  const int32_t n = static_cast<int32_t>(values.size());
  // Five points give StepV 4 and points (0,0) to (0,4). An empty vector gives StepV -1 and writes
  // no points.
  item.StepV = n - 1;
  item.StepU = 1;
  for (int32_t j = 0; j < n; ++j) {
    const std::shared_ptr<Point> p = item.VertTab3D(0, j);
    p->x = values[size_t(j)][0];
    p->y = values[size_t(j)][1];
    p->z = 0.0f;
  }
}

void FillRowOfPoints(PointTableData& data, GraphItem& table) {
  // The value is widened so that adding one to the largest StepV cannot overflow.
  data.pointCount = std::to_string(int64_t(table.StepV) + 1);
  // The clamp bounds the rows filled. StepV -1 gives a grid of no rows, and a StepV above
  // kTableUpper fills rows only up to kTableUpper.
  const int32_t last = std::clamp(table.StepV, -1, kTableUpper);
  PointTableGrid& grid = data.editor.grid;
  grid.reset(1, last + 1);
  for (int32_t j = 0; j <= last; ++j) {
    const std::shared_ptr<Point> p = table.VertTab3D(0, j);
    grid.setText(j + 1, 1, FormatFieldSingle(p->x));
    grid.setText(j + 1, 2, FormatFieldSingle(p->y));
  }
}

std::string TableListLine(const GraphItem& table) {
  // Any kind other than 3D or 2.5D gets the 2D label.
  const char* label = table.GraphType == GraphKind::Table3D    ? "三维表数据图形  "
                      : table.GraphType == GraphKind::Table25D ? "二维半表数据图形  "
                                                               : "二维表数据图形  ";
  return label + table.NameS;
}

// A refusal is shown with its own text, title, icon and buttons, and false keeps the dialog open.
// Otherwise CommitGraph decides, given TableListLine for an edited table's list line.
bool CommitTable(const TableAcceptOutcome& outcome, DocumentHost& host) {
  if (outcome.refusal) {
    ShowMessage(outcome.refusal->text, outcome.refusal->title, outcome.refusal->icon,
                outcome.refusal->buttons);
    return false;
  }
  CommitOptions options;
  options.table = true;
  options.editLine = TableListLine;
  return CommitGraph(outcome.item, options, host);
}

}  // namespace curvanta
