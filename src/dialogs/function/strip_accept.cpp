// The 2.5D strip dialog's OK: filters, checks and the built graph item.
#include "dialogs/function/strip_accept.h"

#include <vector>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

StripAcceptOutcome StripAccept(StripDialogState& s, int32_t provisionalID) {
  StripAcceptOutcome out;
  auto refuse = [&](Message m) {
    out.refusal = std::move(m);
    return out;
  };

  // Filters of the shown fields; the name and the segment counts are not filtered.
  if (!FilterExpressionField(s.expression)) return refuse(InvalidInputMessage());
  if (s.secondExpressionShown && !FilterExpressionField(s.secondExpression))
    return refuse(InvalidInputMessage());
  for (std::string* field : {&s.minimum, &s.maximum}) {
    if (!FilterNumberField(*field)) return refuse(InvalidInputMessage());
  }
  if (s.animated) {
    for (std::string* field : {&s.minT, &s.maxT}) {
      if (!FilterNumberField(*field)) return refuse(InvalidInputMessage());
    }
    if (!(LeadingCount(s.stepsT) > 1)) return refuse(NoticeMessage(texts::kSegmentsTAboveOne));
  }

  const SurfaceFill fill = FillOf(s.look);
  const int32_t coordType = s.coordSystem == 0 ? 1 : s.coordSystem == 1 ? 2 : 0;
  if (s.form < 0) {
    s.form = 0;
    StripFormChosen(s);
  }
  const bool parametric = s.form == 1;

  // Required fields, then the segments before the range.
  std::vector<const std::string*> required = {&s.expression, &s.minimum, &s.maximum,
                                              &s.segments};
  // A parametric strip needs its second coordinate as well.
  if (parametric) required.push_back(&s.secondExpression);
  if (s.animated) required.insert(required.end(), {&s.minT, &s.maxT, &s.stepsT});
  for (const std::string* field : required) {
    if (field->empty()) return refuse(NoticeMessage(texts::kFillAllFields));
  }
  if (!(LeadingCount(s.segments) > 1))
    return refuse(
        NoticeMessage(parametric ? texts::kSegmentsUAboveOne : texts::kSegmentsXAboveOne));
  if (!(FieldNumber(s.minimum) < FieldNumber(s.maximum)))
    return refuse(NoticeMessage(parametric ? texts::kMinUBelowMaxU : texts::kMinXBelowMaxX));

  const auto minV = FieldSingle(s.minimum);
  const auto maxV = FieldSingle(s.maximum);
  const auto stepV = FieldCount(s.segments);
  if (!minV || !maxV || !stepV) return refuse(InvalidInputMessage());
  const std::string variable = coordType == CoordKind::Plane   ? "x"
                               : coordType == CoordKind::Polar ? "a"
                                                               : "";
  const std::string expY = parametric ? s.expression : variable;
  const std::string expZ = parametric ? s.secondExpression : s.expression;

  // A strip is two rows of points, front and back: u runs from 0 to 3 in one step.
  auto item = GraphItem::Init(provisionalID, s.name, GraphKind::Strip25D, coordType, "0", expY,
                              expZ, 1, *stepV, 0.0f, 3.0f, *minV, *maxV, fill.fillStyle,
                              fill.firstColor, fill.secondColor, 1, 1, s.look.material,
                              s.look.model, s.look.smoothness, false, false, false, 0);
  item->FunForm = parametric ? FormKind::Parametric : FormKind::Explicit;

  if (s.animated) {
    out.playbackEnabled = true;
    // The t range is compared as the 32-bit values the item stores, so that a range that
    // collapses to one value is refused rather than giving identical frames.
    const auto minT = FieldSingle(s.minT);
    const auto maxT = FieldSingle(s.maxT);
    if (!minT || !maxT) return refuse(InvalidInputMessage());
    if (!(*minT < *maxT)) return refuse(NoticeMessage(texts::kMinTBelowMaxT));
    item->Animation = true;
    item->GraphType = GraphKind::Strip25DAnim;
    item->MinT = *minT;
    item->MaxT = *maxT;
  }
  out.item = std::move(item);
  return out;
}

std::string StripEditLineText(const GraphItem& g) {
  const std::string label =
      g.GraphType == GraphKind::Strip25DAnim ? "二维半条带动画  " : "二维半条带  ";
  if (g.FunForm == FormKind::Parametric) {
    if (g.CoordType == CoordKind::Plane) return label + "x=" + g.ExpressY + ", y=" + g.ExpressZ;
    return label + "a=" + g.ExpressY + ", r=" + g.ExpressZ;
  }
  return label + (g.CoordType == CoordKind::Plane ? "y=" : "r=") + g.ExpressZ;
}

}  // namespace curvanta
