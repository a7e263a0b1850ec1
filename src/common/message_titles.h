// The titles of the program's message boxes, in one place.
#pragma once

namespace curvanta::texts {

inline constexpr char kErrorTitle[] = "出错";
inline constexpr char kNoticeTitle[] = "注意";
inline constexpr char kWarningTitle[] = "警告";

}  // namespace curvanta::texts
