// The messages the graph dialogs and their commands show in more than one place (the
// invalid-input text is the expression engine's, the titles are the program's).
#pragma once

#include "common/program_texts.h"

namespace curvanta::texts {

inline constexpr char kFillAllFields[] = "请输入所有必需的参数";
inline constexpr char kMinBelowMax[] = "最小值必须小于最大值";
inline constexpr char kMinTBelowMaxT[] = "最小 t 必须小于最大 t";
inline constexpr char kMinUBelowMaxU[] = "最小 u 必须小于最大 u";
inline constexpr char kMinXBelowMaxX[] = "最小 x 必须小于最大 x";
inline constexpr char kSegmentsTAboveOne[] = "段数 t 必须大于 1";
inline constexpr char kSegmentsUAboveOne[] = "段数 u 必须大于 1";
inline constexpr char kSegmentsXAboveOne[] = "段数 x 必须大于 1";
// The 2D function dialog's position lists.
inline constexpr char kAtMost50Positions[] = "最多只能添加 50 个位置";
// Edit and the graph list's commands on no chosen graph (title kWarningTitle).
inline constexpr char kChooseAGraphFirst[] = "请先选择一个函数";

}  // namespace curvanta::texts
