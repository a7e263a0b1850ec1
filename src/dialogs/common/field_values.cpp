// Field filters, numbers and shared messages of the graph dialogs.
#include "dialogs/common/field_values.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "expr/engine_texts.h"
#include "expr/input_filters.h"

namespace curvanta {

// The text and title come from the expression engine's texts, not from the program's own titles.
Message InvalidInputMessage() {
  return Message{texts::kInvalidInput, texts::kEvalTitle, MsgIcon::Error};
}

Message NoticeMessage(const std::string& text) {
  return Message{text, texts::kNoticeTitle, MsgIcon::Exclamation};
}

void ShowRefusal(const Message& refusal) {
  // The message's own buttons are passed through; the user's answer is ignored.
  ShowMessage(refusal.text, refusal.title, refusal.icon, refusal.buttons);
}

bool FilterExpressionField(std::string& field) {
  std::string cleaned;
  // The field is rewritten only when the check passes; on failure it keeps its original text.
  if (!CheckExpressionText(field, cleaned)) return false;
  field = cleaned;
  return true;
}

bool FilterNumberField(std::string& field) {
  std::string cleaned;
  if (!CheckNumberText(field, cleaned)) return false;
  field = cleaned;
  return true;
}

double FieldNumber(const std::string& text) { return LeadingNumber(text); }

std::optional<float> FieldSingle(const std::string& text) {
  const double v = FieldNumber(text);
  // Checked before narrowing to float. For example, 1e39 is beyond FLT_MAX and gives nullopt
  // rather than infinity, and NaN or infinity are refused by isfinite.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<int32_t> FieldCount(const std::string& text) {
  // Rounds before the range test: 2.5 becomes 2 and 3.5 becomes 4, so 2147483647.4 passes as
  // 2147483647 while 2147483648 is refused.
  const double v = RoundHalfEven(FieldNumber(text));
  if (!std::isfinite(v) || v < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      v > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(v);
}

bool IsWholeNumber(const std::string& text) {
  // Moves end back over trailing spaces and tabs; for "1.5 \t", end becomes 3.
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  // The leading number's end, counted from the start of the text (blanks before it included).
  const size_t numberEnd = LeadingNumberLength(text);
  // The number must reach the last non-blank character. For "1.2.3", the number ends at 3 while
  // end is 5, so it is refused; an empty text gives 0 and is refused.
  return numberEnd > 0 && numberEnd == end;
}

}  // namespace curvanta
