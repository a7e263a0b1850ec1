// The 3D function dialog's OK: filters, checks and the built graph item.
#include "dialogs/function/function_3d_accept.h"

#include <vector>

#include "common/number_text.h"
#include "dialogs/common/dialog_texts.h"
#include "dialogs/common/field_values.h"

namespace curvanta {

namespace {

// GraphType by the text of the type box.
int32_t GraphTypeOf(const Function3DDialogState& s) {
  // An index outside typeItems, including the -1 of no type chosen, gives 0; the mode check in
  // Function3DAccept then refuses it as an unfilled form.
  if (s.type < 0 || s.type >= static_cast<int>(s.typeItems.size())) return 0;
  // The type is matched by its text rather than its index, because typeItems holds either the
  // still pair or the animated pair, so the same index can name different kinds.
  const std::string& text = s.typeItems[static_cast<size_t>(s.type)];
  if (text == "曲线") return GraphKind::Curve3D;
  if (text == "曲面") return GraphKind::Surface3D;
  if (text == "曲线动画") return GraphKind::Curve3DAnim;
  if (text == "曲面动画") return GraphKind::Surface3DAnim;
  return 0;
}

// The fields that must not be empty, by form, type and mode.
std::vector<const std::string*> RequiredFields(const Function3DDialogState& s, bool parametric,
                                               int32_t graphType) {
  // The first expression is always required and the u row always is. Example: a parametric
  // animated surface needs 1 + 2 + 3 + 3 + 3 = 12 fields, while an explicit still curve needs 4.
  std::vector<const std::string*> fields = {&s.expression};
  if (parametric) fields.insert(fields.end(), {&s.secondExpression, &s.thirdExpression});
  fields.insert(fields.end(), {&s.minU, &s.maxU, &s.segmentsU});
  // Only the two surface kinds add the v row, and only the two animated kinds add the t row.
  const bool surface = graphType == GraphKind::Surface3D || graphType == GraphKind::Surface3DAnim;
  if (surface) fields.insert(fields.end(), {&s.minV, &s.maxV, &s.segmentsV});
  if (graphType == GraphKind::Curve3DAnim || graphType == GraphKind::Surface3DAnim)
    fields.insert(fields.end(), {&s.minT, &s.maxT, &s.stepsT});
  return fields;
}

}  // namespace

// Edits the state in place: filters rewrite the shown fields, and a missing form is set to
// explicit. The outcome carries either a refusal message or the built item under provisionalID.
Function3DAcceptOutcome Function3DAccept(Function3DDialogState& s, int32_t provisionalID) {
  Function3DAcceptOutcome out;
  // Returns a copy of `out`, so a refusal still carries any flag already set on it, such as
  // graphModeSet or playbackEnabled.
  auto refuse = [&](Message m) {
    out.refusal = std::move(m);
    return out;
  };

  const int32_t graphType = GraphTypeOf(s);

  // Filters of the shown fields; the name and the segment counts are not filtered.
  std::vector<std::string*> expressions = {&s.expression};
  // Filtering follows the shown-row flags (componentsShown, vRowShown, animated). The required
  // list below follows the form and graph type instead, so the two sets can differ.
  if (s.componentsShown) expressions.insert(expressions.end(), {&s.secondExpression, &s.thirdExpression});
  for (std::string* field : expressions) {
    if (!FilterExpressionField(*field)) return refuse(InvalidInputMessage());
  }
  std::vector<std::string*> numbers = {&s.minU, &s.maxU};
  if (s.vRowShown) numbers.insert(numbers.end(), {&s.minV, &s.maxV});
  if (s.animated) numbers.insert(numbers.end(), {&s.minT, &s.maxT});
  for (std::string* field : numbers) {
    if (!FilterNumberField(*field)) return refuse(InvalidInputMessage());
  }
  if (s.animated) {
    // The steps of t are checked here, before the required fields, so an unusable steps text is
    // reported ahead of any empty field.
    if (!s.stepsT.empty() && !IsWholeNumber(s.stepsT)) return refuse(InvalidInputMessage());
    if (!(LeadingCount(s.stepsT) > 1)) return refuse(NoticeMessage(texts::kSegmentsTAboveOne));
  }

  // Set before the remaining checks, so every later refusal returns with it set.
  out.graphModeSet = true;
  const SurfaceFill fill = FillOf(s.look);
  // Systems 0, 1 and 2 map to coordinate types 3, 4 and 5, and anything else maps to 0. Example:
  // cylindrical (1) gives 4, which later selects the {"a", "r"} variable pair.
  const int32_t coordType = s.coordSystem >= 0 && s.coordSystem <= 2 ? s.coordSystem + 3 : 0;
  // With no form chosen, explicit is assumed and the form handler is run, so labels and row flags
  // match it. The filters above already ran with the earlier flags.
  if (s.form < 0) {
    s.form = 0;
    Function3DFormChosen(s);
  }
  const bool parametric = s.form == 1;

  // Required fields. A type that does not belong to the mode, or none, has no list of its
  // own; it is refused here too rather than built into a graph no drawing knows.
  const bool typeOfMode =
      s.animated ? (graphType == GraphKind::Curve3DAnim || graphType == GraphKind::Surface3DAnim)
                 : (graphType == GraphKind::Curve3D || graphType == GraphKind::Surface3D);
  // Checked before the required list, since RequiredFields would build a list for an unknown type
  // without complaint.
  if (!typeOfMode) return refuse(NoticeMessage(texts::kFillAllFields));
  for (const std::string* field : RequiredFields(s, parametric, graphType)) {
    if (field->empty()) return refuse(NoticeMessage(texts::kFillAllFields));
  }

  // Segments, u before v; a text that is not one number as a whole is refused.
  const bool surface = graphType != 1 && graphType != 11;
  // The whole-number test comes first, so text that is not one number as a whole is refused as
  // invalid input before its count is compared.
  if (!IsWholeNumber(s.segmentsU)) return refuse(InvalidInputMessage());
  // The notice text depends on the form: parametric uses the u notice and explicit uses the
  // per-system variable notice.
  if (!(LeadingCount(s.segmentsU) > 1))
    return refuse(
        NoticeMessage(parametric ? texts::kSegmentsUAboveOne : "段数 x,y,a,r 或 b 必须大于1"));
  if (surface) {
    if (!IsWholeNumber(s.segmentsV)) return refuse(InvalidInputMessage());
    if (!(LeadingCount(s.segmentsV) > 1))
      return refuse(NoticeMessage(parametric ? "段数 v 必须大于 1" : "段数 y(或 r, b) 必须大于 1"));
  }

  // Expression slots: explicit graphs name their two variables by the system.
  std::string expX, expY, expZ;
  if (parametric) {
    expX = s.expression;
    expY = s.secondExpression;
    expZ = s.thirdExpression;
  } else {
    // Explicit graphs put the system's variable names in the X and Y slots and the function in Z.
    // With coordType 0 the X and Y slots stay empty.
    static const char* const kVariables[3][2] = {{"x", "y"}, {"a", "r"}, {"a", "b"}};
    if (coordType >= 3) {
      expX = kVariables[coordType - 3][0];
      expY = kVariables[coordType - 3][1];
    }
    expZ = s.expression;
  }

  // Ranges, v before u.
  for (const std::string* field : {&s.minU, &s.maxU}) {
    if (!IsWholeNumber(*field)) return refuse(InvalidInputMessage());
  }
  // Each value is an optional; any empty one refuses the whole dialog as invalid input.
  const auto minU = FieldSingle(s.minU);
  const auto maxU = FieldSingle(s.maxU);
  const auto stepU = FieldCount(s.segmentsU);
  if (!minU || !maxU || !stepU) return refuse(InvalidInputMessage());
  // Curves keep a v range of 0 to 0 with one step, since no v field is read for them.
  float minV = 0.0f, maxV = 0.0f;
  int32_t stepV = 1;
  if (surface) {
    for (const std::string* field : {&s.minV, &s.maxV}) {
      if (!IsWholeNumber(*field)) return refuse(InvalidInputMessage());
    }
    const auto lowV = FieldSingle(s.minV);
    const auto highV = FieldSingle(s.maxV);
    const auto countV = FieldCount(s.segmentsV);
    if (!lowV || !highV || !countV) return refuse(InvalidInputMessage());
    // The range must be strictly increasing; equal minimum and maximum are refused with the same
    // notice as an inverted range.
    if (!(*lowV < *highV)) return refuse(NoticeMessage(texts::kMinBelowMax));
    minV = *lowV;
    maxV = *highV;
    stepV = *countV;
  }
  if (!(*minU < *maxU)) return refuse(NoticeMessage(texts::kMinBelowMax));

  // The item is built before the t range is checked, so a bad t range discards this item without
  // it reaching the outcome.
  auto item = GraphItem::Init(provisionalID, s.name, graphType, coordType, expX, expY, expZ,
                              *stepU, stepV, *minU, *maxU, minV, maxV, fill.fillStyle,
                              fill.firstColor, fill.secondColor, 0, 0, s.look.material,
                              s.look.model, s.look.smoothness, false, false, false, 0);
  item->FunForm = parametric ? FormKind::Parametric : FormKind::Explicit;
  // The overlay boxes count whether or not they are enabled.
  item->ShowColormap = s.colourMap;
  item->ShowContour = s.contours;
  // A ticked box takes contourLevel and a clear one takes clearedContourLevel. In an edit, either
  // can be the graph's own level.
  item->contourlevel = s.contours ? s.contourLevel : s.clearedContourLevel;
  item->ShowVector = s.vectors;

  if (s.animated) {
    // Set before the t checks, so a refused t range still returns with playback enabled.
    out.playbackEnabled = true;
    for (const std::string* field : {&s.minT, &s.maxT}) {
      if (!IsWholeNumber(*field)) return refuse(InvalidInputMessage());
    }
    const auto minT = FieldSingle(s.minT);
    const auto maxT = FieldSingle(s.maxT);
    if (!minT || !maxT) return refuse(InvalidInputMessage());
    // The comparison uses the stored single values, so a range that collapses to one value is
    // refused.
    if (!(*minT < *maxT)) return refuse(NoticeMessage(texts::kMinTBelowMaxT));
    item->Animation = true;
    item->MinT = *minT;
    item->MaxT = *maxT;
  }
  out.item = std::move(item);
  return out;
}

// A graph type outside the four 3D kinds gives an empty string rather than a label.
std::string Function3DEditLineText(const GraphItem& g) {
  std::string label;
  switch (g.GraphType) {
    case GraphKind::Curve3D: label = "三维曲线  "; break;
    case GraphKind::Surface3D: label = "三维曲面  "; break;
    case GraphKind::Curve3DAnim: label = "三维曲线动画  "; break;
    case GraphKind::Surface3DAnim: label = "三维曲面动画  "; break;
    default: return "";
  }
  // Explicit graphs show only Z: spherical as "r=" and every other system as "z=". Example: an
  // explicit Cartesian surface x*y reads as the surface label followed by "z=x*y".
  if (g.FunForm == FormKind::Explicit)
    return label + (g.CoordType == CoordKind::Spherical ? "r=" : "z=") + g.ExpressZ;
  // Parametric graphs show all three slots, named by the system; Cartesian is the fallback for any
  // other coordinate type.
  if (g.CoordType == CoordKind::Cylindrical)
    return label + "a=" + g.ExpressX + ", r=" + g.ExpressY + ", z=" + g.ExpressZ;
  if (g.CoordType == CoordKind::Spherical)
    return label + "a=" + g.ExpressX + ", b=" + g.ExpressY + ", r=" + g.ExpressZ;
  return label + "x=" + g.ExpressX + ", y=" + g.ExpressY + ", z=" + g.ExpressZ;
}

}  // namespace curvanta
