// A curve's point, slope and second derivative at a position, from each side's expansions.
#include "draw/position_geometry.h"

namespace curvanta {

namespace {

// The curve's coordinates as series in s on one side.
struct SideCurve {
  OneSidedSeries x, y;
  OneSidedSeries a, r;  // polar
};

std::optional<SideCurve> CurveOnSide(PlaneAnalysisFunctions& f, CurveForm form, double p, int side,
                                     const ExpansionSettings& s) {
  const std::optional<OneSidedSeries> first = f.Expand(PlaneFn::ExpressY, p, side, s);
  const std::optional<OneSidedSeries> second = first ? f.Expand(PlaneFn::ExpressZ, p, side, s) : std::nullopt;
  if (!second) return std::nullopt;
  SideCurve c;
  if (form != CurveForm::Polar) {
    c.x = *first;
    c.y = *second;
    return c;
  }
  c.a = *first;
  c.r = *second;
  const std::optional<OneSidedSeries> cosine = SeriesOf(Function::COS, c.a, s);
  const std::optional<OneSidedSeries> sine = SeriesOf(Function::SIN, c.a, s);
  if (!cosine || !sine) return std::nullopt;
  const std::optional<OneSidedSeries> x = SeriesProduct(c.r, *cosine, s);
  const std::optional<OneSidedSeries> y = SeriesProduct(c.r, *sine, s);
  if (!x || !y) return std::nullopt;
  c.x = *x;
  c.y = *y;
  return c;
}

std::optional<Ball> FiniteLimit(const OneSidedSeries& series) {
  const SeriesLimit limit = LimitOf(series);
  if (limit.kind != SeriesLimit::Kind::Finite) return std::nullopt;
  return limit.value;
}

// Whether a series tends to 0 (its limit is 0 exactly).
bool TendsToZero(const OneSidedSeries& series) {
  const SeriesLimit limit = LimitOf(series);
  return limit.kind == SeriesLimit::Kind::Finite && limit.value.IsExactZero();
}

std::optional<PositionGeometry> OnSide(PlaneAnalysisFunctions& f, CurveForm form, double p, int side,
                                       const ExpansionSettings& s) {
  const std::optional<SideCurve> c = CurveOnSide(f, form, p, side, s);
  if (!c) return std::nullopt;
  PositionGeometry g;
  const std::optional<Ball> x = FiniteLimit(c->x), y = FiniteLimit(c->y);
  if (!x || !y) return std::nullopt;
  g.x = *x;
  g.y = *y;
  if (form == CurveForm::Polar) {
    const std::optional<Ball> a = FiniteLimit(c->a), r = FiniteLimit(c->r);
    if (!a || !r) return std::nullopt;
    g.a = *a;
    g.r = *r;
  }
  const OneSidedSeries dx = DerivativeOf(c->x), dy = DerivativeOf(c->y);
  // A direction vector of 0 (both components tend to 0) gives no tangent.
  if (form != CurveForm::Explicit && TendsToZero(dx) && TendsToZero(dy)) return std::nullopt;
  // dx known to be 0 to the order it is known at, beyond dy's leading term: dy/dx runs off.
  if (!dx.HasLeading() && dx.kind == OneSidedSeries::Kind::Powers && dy.HasLeading() &&
      dy.v * dx.q < dx.order * dy.q) {
    g.vertical = true;
    return g;
  }
  const std::optional<OneSidedSeries> slope = QuotientOf(dy, dx, s);
  if (!slope) return std::nullopt;
  const SeriesLimit m = LimitOf(*slope);
  if (m.kind == SeriesLimit::Kind::Unknown) return std::nullopt;
  if (m.kind == SeriesLimit::Kind::Infinite) {
    g.vertical = true;
    return g;
  }
  g.slope = m.value;
  const std::optional<OneSidedSeries> second = QuotientOf(DerivativeOf(*slope), dx, s);
  const SeriesLimit k = second ? LimitOf(*second) : SeriesLimit{};
  if (k.kind == SeriesLimit::Kind::Finite) {
    g.hasSecond = true;
    g.second = k.value;
  }
  g.secondUnknown = k.kind == SeriesLimit::Kind::Unknown;
  return g;
}

// An explicit curve at a point where its text is analytic, with value y: there the derivatives'
// texts, formed by the rules of differentiation, hold the derivatives themselves. Nothing
// where one of them has no ball at p (a text such as 0^0 that only the rules wrote).
std::optional<PositionGeometry> FromDerivatives(PlaneAnalysisFunctions& f, double p, Ball y,
                                                slong prec, bool second) {
  const Ball at(p);
  std::optional<Ball> slope = f.EvaluateBall(PlaneFn::D1z, at, prec);
  if (!slope) return std::nullopt;
  PositionGeometry g;
  g.x = at;
  g.y = std::move(y);
  g.slope = std::move(*slope);
  if (second) {
    std::optional<Ball> d2 = f.EvaluateBall(PlaneFn::D2z, at, prec);
    if (!d2) return std::nullopt;
    g.hasSecond = true;
    g.second = std::move(*d2);
  }
  return g;
}

}  // namespace

std::optional<PositionGeometry> GeometryAt(PlaneAnalysisFunctions& f, CurveForm form, double p,
                                           const ExpansionSettings& settings, bool second) {
  // Where the texts are analytic about p both sides are one Taylor series: one will do.
  if (form == CurveForm::Explicit) {
    std::optional<Ball> y = f.AnalyticValue(PlaneFn::ExpressZ, p, settings.prec);
    if (f.RanOutOfWork()) return std::nullopt;
    if (y) {
      std::optional<PositionGeometry> g = FromDerivatives(f, p, std::move(*y), settings.prec, second);
      if (g || f.RanOutOfWork()) return g;
      return OnSide(f, form, p, 1, settings);
    }
  } else if (f.AnalyticAbout(p)) {
    return OnSide(f, form, p, 1, settings);
  }
  std::optional<PositionGeometry> below = OnSide(f, form, p, -1, settings);
  std::optional<PositionGeometry> above = OnSide(f, form, p, 1, settings);
  if (!below) return above;
  if (!above) return below;
  // Both sides: they must meet in one point with one tangent.
  if (!below->x.Overlaps(above->x) || !below->y.Overlaps(above->y)) return std::nullopt;
  if (below->vertical != above->vertical) return std::nullopt;
  if (!above->vertical && !below->slope.Overlaps(above->slope)) return std::nullopt;
  if (below->secondUnknown || above->secondUnknown) {
    above->hasSecond = false;
    above->secondUnknown = true;
  } else if (above->hasSecond && !(below->hasSecond && below->second.Overlaps(above->second))) {
    above->hasSecond = false;
  }
  return above;
}

}  // namespace curvanta
