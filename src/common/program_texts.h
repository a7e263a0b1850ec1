// Texts the program shows in several places, in one place: the titles of its message boxes
// and the captions of the OK and Cancel buttons.
#pragma once

namespace curvanta::texts {

inline constexpr char kErrorTitle[] = "出错";
inline constexpr char kNoticeTitle[] = "注意";
inline constexpr char kWarningTitle[] = "警告";

inline constexpr char kOk[] = "确定";
inline constexpr char kCancel[] = "取消";

}  // namespace curvanta::texts
