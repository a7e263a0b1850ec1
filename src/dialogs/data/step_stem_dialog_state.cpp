// The step and stem dialog: presets and OK.
#include "dialogs/data/step_stem_dialog_state.h"

#include <cfloat>
#include <cmath>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

namespace {

// The step swatch starts with the system colour of the active title bar.
constexpr int32_t kActiveTitleColour = static_cast<int32_t>(0x80000002u);
constexpr int32_t kDarkRed = 0xC0;
constexpr int32_t kDarkBlue = 0xC00000;
constexpr int32_t kBlue = 0xFF0000;


// A text that is one decimal number as a whole, as a 32-bit float.
std::optional<float> WholeFloat(const std::string& text) {
  // A text passes only when the leading number's length equals the whole text's length; an empty
  // text is refused before any parsing.
  if (text.empty() || LeadingNumberLength(text) != text.size()) return std::nullopt;
  const double v = LeadingNumber(text);
  // Infinities, NaN and magnitudes beyond FLT_MAX are refused before the narrowing cast, so a
  // value of 1e39 fails while 3e38 passes.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

// A symbol's number is its position here plus one: position 0 is symbol 1, so the six items cover
// symbols 1 to 6 (see the edit fill and OK below).
const std::vector<std::string> kStepStemSymbolItems = {"实心圆",     "空心圆",     "实心矩形",
                                                       "实心三角形", "实心菱形", "十字丝形"};

// These are the defaults every opening starts from. The create and edit fills below both call this
// first, so any field they leave alone keeps the value set here.
StepStemDialogState StepStemDialogLoad() {
  StepStemDialogState s;
  s.caption = "特殊图形的属性";
  s.name = "Untitled";
  s.stepColour = kActiveTitleColour;
  s.stepWidth = "2";
  s.stemHeadColour = kDarkRed;
  s.stemHeadSize = "2";
  s.stemHeadSymbolIndex = 0;
  s.stemBodyColour = kDarkBlue;
  s.stemBodyWidth = "2";
  return s;
}

// The two creations differ only in the caption: stem true picks the first caption and false picks
// the second.
StepStemDialogState StepStemPresetForCreate(bool stem) {
  StepStemDialogState s = StepStemDialogLoad();
  s.caption = stem ? "火柴杆图" : "阶梯图";
  return s;
}

// Copies the item's fields into dialog texts. The range ends go through FormatFieldSingle, and the
// segment count is shown as its plain decimal text.
StepStemDialogState StepStemFillForEdit(const GraphItem& g) {
  StepStemDialogState s = StepStemDialogLoad();
  // A width or size of 0 shows as an empty text, which OK reads as 0 again.
  auto count = [](int32_t v) { return v == 0 ? std::string() : std::to_string(v); };
  s.name = g.NameS;
  s.function = g.ExpressZ;
  s.minX = FormatFieldSingle(g.MinV);
  s.maxX = FormatFieldSingle(g.MaxV);
  s.segments = std::to_string(g.StepV);
  s.showStep = g.ShowStep;
  s.stepColour = g.StepColor;
  s.stepWidth = count(g.StepWidth);
  s.showStem = g.ShowStem;
  s.stemHeadColour = g.StemHeadColor;
  s.stemHeadSize = count(g.StemHeadSize);
  const int symbols = static_cast<int>(kStepStemSymbolItems.size());
  // Symbols 1 to 6 map to list positions 0 to 5. Any other stored symbol, such as 0 or 7, selects
  // no item (-1).
  s.stemHeadSymbolIndex = g.StemHeadSymbol >= 1 && g.StemHeadSymbol <= symbols ? g.StemHeadSymbol - 1 : -1;
  s.stemBodyColour = g.StemBodyColor;
  s.stemBodyWidth = count(g.StemBodyWidth);
  return s;
}

// The checks run in order: empty required fields, then the expression filter, then the number
// filters, then parsing. The first failure returns a refusal, and out.item is left empty.
StepStemAcceptOutcome AcceptStepStemDialog(StepStemDialogState& s, int32_t provisionalID) {
  StepStemAcceptOutcome out;
  auto refuse = [&](Message m) {
    out.refusal = std::move(m);
    return out;
  };
  if (s.function.empty() || s.minX.empty() || s.maxX.empty() || s.segments.empty())
    return refuse(NoticeMessage(texts::kFillAllFields));
  if (!FilterExpressionField(s.function)) return refuse(InvalidInputMessage());
  if (!FilterNumberField(s.maxX) || !FilterNumberField(s.segments) || !FilterNumberField(s.minX))
    return refuse(InvalidInputMessage());
  // The range ends must be numbers as a whole; the count may not be negative; every value
  // must fit its type.
  const auto minX = WholeFloat(s.minX), maxX = WholeFloat(s.maxX);
  // The segment count must also be non-negative, so -1 is refused even after it parses. The three
  // look values need only parse.
  const auto segments = FieldCount(s.segments);
  const auto stepWidth = FieldCount(s.stepWidth);
  const auto headSize = FieldCount(s.stemHeadSize);
  const auto bodyWidth = FieldCount(s.stemBodyWidth);
  if (!minX || !maxX || !segments || *segments < 0 || !stepWidth || !headSize || !bodyWidth)
    return refuse(InvalidInputMessage());
  // This is set only once every check has passed, so a refused OK leaves it false.
  out.graphModeSet = true;

  // Init builds the item from the name, the range, the segment count and the step look. The step
  // and stem fields are then set on the item directly below.
  auto item = GraphItem::Init(provisionalID, s.name, GraphKind::StepStem, CoordKind::Plane, "0",
                              "x", s.function, 1, *segments, 0.0f, 1.0f, *minX, *maxX, 4, kBlue,
                              kBlue, s.stepColour, *stepWidth, 4, 2, 2, false, false, false, 0);
  item->FunForm = FormKind::Explicit;
  item->ShowStep = s.showStep;
  item->StepColor = s.stepColour;
  item->StepWidth = *stepWidth;
  item->ShowStem = s.showStem;
  item->StemHeadColor = s.stemHeadColour;
  item->StemHeadSize = *headSize;
  // This is the inverse of the edit fill. No symbol (-1) stores 0, and position 2 stores symbol 3.
  item->StemHeadSymbol = s.stemHeadSymbolIndex < 0 ? 0 : s.stemHeadSymbolIndex + 1;
  item->StemBodyColor = s.stemBodyColour;
  item->StemBodyWidth = *bodyWidth;
  out.item = std::move(item);
  return out;
}

}  // namespace curvanta
