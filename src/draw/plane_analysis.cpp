// Maxima, minima, arc length, tangents, normals, inflection points and curvature circles of
// a 2D function curve.
#include "draw/plane_analysis.h"

#include <cmath>
#include <functional>

#include "draw/derivative_zero.h"
#include "draw/plane_geometry.h"
#include "draw/side_limit.h"
#include "draw/value_uncertainty.h"
#include "graph/graph_item.h"

namespace curvanta {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Finite(double v) { return std::isfinite(v); }

PlaneDrawOp LineOp(double x1, double y1, double x2, double y2, const LineLook& look) {
  PlaneDrawOp op;
  op.kind = PlaneDrawOp::Kind::Line;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.color = look.color;
  op.widthOrSize = look.width;
  return op;
}

PlaneDrawOp MarkerOp(float x, float y, const MarkerLook& look) {
  PlaneDrawOp op;
  op.kind = PlaneDrawOp::Kind::Marker;
  op.x1 = x;
  op.y1 = y;
  op.color = look.color;
  op.widthOrSize = look.size;
  op.symbol = look.symbol;
  return op;
}

// The crossings of a run of derivative samples with the x axis of the box: one per
// segment that meets the axis, at the abscissa `place` gives it from the segment's two
// samples and where the straight line between them meets the axis. A segment lying on the
// axis (the derivative zero at both samples) gives none: the curve is flat there, and a turn
// at either end of the flat run lies in the segment beside it. A zero on a sample abscissa is
// found in both segments beside it; the points are merged as they are listed (ListedOnce).
struct Crossing {
  float x;
  float y;
  double segmentWidth;  // of the segment it was found in
};

using PlaceCrossing =
    std::function<float(const PlanePoint& from, const PlanePoint& to, float ix, float iy)>;

std::vector<Crossing> AxisCrossings(const std::vector<PlanePoint>& samples, float minX,
                                    float maxX, const PlaceCrossing& place) {
  std::vector<Crossing> found;
  for (size_t j = 0; j + 1 < samples.size(); ++j) {
    float x1 = samples[j].x, y1 = samples[j].y, x2 = samples[j + 1].x, y2 = samples[j + 1].y;
    float ax0 = minX, ay0 = 0, ax1 = maxX, ay1 = 0;
    float ix = 0, iy = 0, jx = 0, jy = 0;
    const int16_t kind = IntersectSegments(x1, y1, x2, y2, ax0, ay0, ax1, ay1, ix, iy, jx, jy);
    const bool flat = y1 == 0 && y2 == 0;
    if (kind == 0 || flat || !Finite(ix) || !Finite(iy)) continue;
    const float x = place(samples[j], samples[j + 1], ix, iy);
    found.push_back({x, iy, std::fabs(double(x2) - double(x1))});
  }
  return found;
}

// The points of one list as they are listed: a point within a millionth of the box width of
// the one listed before it is the same point (a zero on a sample abscissa, found from both
// segments; both ends of a flat run, each moved to its middle) and is listed once.
class ListedOnce {
 public:
  ListedOnce(float minX, float maxX) : tolerance_(1e-6 * (double(maxX) - double(minX))) {}
  // True where x is a new point; it is then the one the next is compared with.
  bool IsNew(float x) {
    if (havePrevious_ && std::fabs(double(x) - double(previous_)) <= tolerance_) return false;
    havePrevious_ = true;
    previous_ = x;
    return true;
  }

 private:
  double tolerance_;
  bool havePrevious_ = false;
  float previous_ = 0;
};

struct TangentData {
  float x0 = 0, y0 = 0;  // the curve point
  float a = 0, r = 0;    // polar: angle and radius
  double dx = 0, dy = 0;  // direction of the tangent
};

// How far around a position chosen by the user its sides are examined.
double PositionReach(float p) { return std::ldexp(std::fmax(1.0, std::fabs(double(p))), -10); }

// A float's rounding, relative: what a value combined from the engine's values can stand
// behind, times a few.
constexpr double kPrintedRounding = 4.0 / (1 << 24);
// A change of the slope below this much of it is within the rounding of the double values it
// is computed from.
constexpr double kDoubleNoise = 1.0 / (int64_t(1) << 46);

class Analysis {
 public:
  Analysis(const PlaneAnalysisOptions& o, PlaneAnalysisFunctions& f, ReportBuilder& r,
           std::vector<PlaneDrawOp>& ops)
      : o_(o), f_(f), r_(r), ops_(ops), polar_(o.coordType == CoordKind::Polar),
        parametric_(o.funForm == FormKind::Parametric) {
    // The range the curve was sampled over: its derivative samples' where it has them.
    rangeLo_ = o.boxMinX;
    rangeHi_ = o.boxMaxX;
    if (!o.dev1.empty()) SampledRange(o.dev1, rangeLo_, rangeHi_);
  }

  void Run() {
    const AnalysisSections s = SectionsFor(o_.graphType, o_.funForm, o_.coordType);
    if (OutOfWork() || !f_.PrepareFirst()) return;
    if (s.extrema && (o_.showMax || o_.showMin)) Extrema();
    if (OutOfWork()) return;
    if (s.arcLength && o_.showLen) ArcLength();
    if (OutOfWork()) return;
    if (s.tangents && o_.showQie) Tangents();
    if (OutOfWork()) return;
    if (s.tangents && o_.showNml) Normals();
    if (OutOfWork()) return;
    const bool inflections = s.extrema && o_.showGuai;
    const bool curvature = s.curvature && o_.showCurv;
    if (!inflections && !curvature) return;
    if (!f_.PrepareSecond()) return;
    if (inflections) Inflections();
    if (OutOfWork()) return;
    if (curvature) Curvature();
    OutOfWork();
  }

 private:
  // Once the work allowed to the analysis is spent, the report says so after the section
  // it ran out in (whose points are those examined before) and ends there.
  bool OutOfWork() {
    if (!f_.RanOutOfWork()) return false;
    r_.WorkRanOut();
    return true;
  }

  // The crossing's abscissa on the item's own derivative `fn` between the segment's two
  // samples; the straight line's where that derivative cannot be evaluated there or does
  // not change sign between them.
  PlaceCrossing OnTheDerivative(PlaneFn fn) {
    return [this, fn](const PlanePoint& from, const PlanePoint& to, float ix, float iy) {
      const PositionFunction derivative = [this, fn, iy](float x) {
        return Rounded(fn, x, iy);
      };
      return ZeroBetween(derivative, from.x, to.x).value_or(ix);
    };
  }

  // The function evaluated along the curve with the second variable at `second`.
  PositionFunction Along(PlaneFn fn, float second) {
    return [this, fn, second](float x) { return Rounded(fn, x, second); };
  }

  // The function evaluated along the curve in the engine's double precision.
  UnroundedFunction Unrounded(PlaneFn fn, float second) {
    return [this, fn, second](float x) { return f_.Evaluate(fn, x, second); };
  }

  // The function a derivative belongs to: the curve for the first, the first for the second.
  static PlaneFn Lower(PlaneFn fn) { return fn == PlaneFn::D2z ? PlaneFn::D1z : PlaneFn::ExpressZ; }

  // The size of f about x: the largest of its values at x and half a segment to either side
  // (within [lo, hi]) that can be evaluated.
  static double SizeAbout(const UnroundedFunction& f, float x, float lo, float hi,
                          double reach) {
    double size = 0;
    const float points[] = {x, static_cast<float>(std::fmax(double(lo), double(x) - reach)),
                            static_cast<float>(std::fmin(double(hi), double(x) + reach))};
    for (const float p : points) {
      const std::optional<double> v = f(p);
      if (v) size = std::fmax(size, std::fabs(*v));
    }
    return size;
  }

  // The sampled range: no evaluation of the analysis goes beyond it.
  static void SampledRange(const std::vector<PlanePoint>& samples, float& lo, float& hi) {
    lo = hi = samples.empty() ? 0.0f : samples.front().x;
    for (const PlanePoint& p : samples) {
      lo = std::fmin(lo, p.x);
      hi = std::fmax(hi, p.x);
    }
  }

  // Where the derivative `fn` changes sign across the crossing (its signs below and above,
  // each where it stands above the derivative's rounding noise: -1 or +1) and the function is
  // continuous there, with the value its sides close on (the function's own, except at a
  // removable hole); nothing where no sign stands out on a side, the signs agree, or the
  // function has a pole, a logarithm's end or a jump there. Where the derivative is zero on
  // a run of floats, the middle of the run stands for the zero. A coordinate within its own
  // uncertainty of 0 is 0.
  // Whether a side's sign stands above the rounding of the derivative's evaluation: the
  // first value, from the one that decided it outward at doubling distances up to the limit,
  // whose bounds (every value its evaluation could give, rounding included) leave out 0 has
  // that sign. The terms of an identity cancel to noise that may look smooth over a few floats
  // (sin(3*x)-3*sin(x)+4*sin(x)^3): its bounds hold 0 everywhere. Where the derivative itself
  // cancels near a turn ((1-cos(x))/x^2 at 0), the sign shows farther out.
  bool SignStandsAboveRounding(PlaneFn fn, float second, float x, const SideSign& side,
                               float limit) {
    const double span = std::fabs(double(limit) - double(x));
    for (double distance = std::fabs(double(side.decidedBy) - double(x));
         distance > 0 && distance <= span; distance *= 2) {
      const float position = PositionToward(x, distance, limit);
      const std::optional<double> v = f_.Evaluate(fn, position, second);
      if (!v || *v == 0 || RoundingNoise(fn, position, second)) continue;
      return (*v > 0 ? 1 : -1) == side.sign;
    }
    return false;
  }

  // Whether the sign of fn's value there is lost in its rounding: its bounds hold 0, or the
  // work to bound it is spent.
  bool RoundingNoise(PlaneFn fn, float position, float second) {
    const std::optional<Interval> bounds = f_.Enclose(fn, position, position, second);
    if (f_.RanOutOfWork()) return true;
    return bounds && bounds->lo <= 0 && bounds->hi >= 0;
  }

  struct Turn {
    float x = 0;
    int before = 0, after = 0;
    float value = 0;
  };
  std::optional<Turn> TurnAt(const Crossing& c, PlaneFn fn, float second, float lo, float hi) {
    const double reach = c.segmentWidth / 2;
    Turn turn;
    turn.x = MiddleOfZeroRun(Along(fn, c.y), c.x, lo, hi);
    const UnroundedFunction derivative = Unrounded(fn, c.y);
    const UnroundedFunction lower = Unrounded(Lower(fn), c.y);
    const double scale = SizeAbout(lower, turn.x, lo, hi, reach);
    const SideSign before = SignBeside(derivative, lower, turn.x, lo, reach, scale);
    const SideSign after = SignBeside(derivative, lower, turn.x, hi, reach, scale);
    turn.before = before.sign;
    turn.after = after.sign;
    if (turn.before == 0 || turn.after == 0 || turn.before == turn.after) return std::nullopt;
    if (!SignStandsAboveRounding(fn, c.y, turn.x, before, lo) ||
        !SignStandsAboveRounding(fn, c.y, turn.x, after, hi))
      return std::nullopt;
    const std::optional<ValueAtPoint> value =
        ValueClosedOn(Unrounded(PlaneFn::ExpressZ, second), turn.x, lo, hi, reach);
    if (!value) return std::nullopt;
    // Digits the computation can stand behind: the zero lies within the float step or the
    // stretch where the derivative's sign is noise, and the value within the sides'
    // uncertainty, its spread over the neighbouring floats and the slope times the abscissa's.
    const UnroundedFunction function = Unrounded(PlaneFn::ExpressZ, second);
    const double xUncertainty =
        std::fmax(FloatStep(turn.x), std::fmax(before.unsettled, after.unsettled));
    double yUncertainty = value->uncertainty;
    if (!value->fromTheSides) {  // at a hole the point's own value and slope are not the curve's
      const std::optional<double> slope = f_.Evaluate(PlaneFn::D1z, turn.x, second);
      yUncertainty += SpreadAround(function, turn.x, lo, hi) +
                      (slope ? std::fabs(*slope) * xUncertainty : 0);
    }
    turn.x = static_cast<float>(ZeroWithin(turn.x, xUncertainty));
    turn.value = static_cast<float>(ZeroWithin(value->value, yUncertainty));
    return turn;
  }

  // A maximum where the first derivative goes from positive to negative across the crossing,
  // a minimum from negative to positive, each where the function is continuous.
  void Extrema() {
    const auto crossings =
        AxisCrossings(o_.dev1, o_.boxMinX, o_.boxMaxX, OnTheDerivative(PlaneFn::D1z));
    float lo = 0, hi = 0;
    SampledRange(o_.dev1, lo, hi);
    ListedOnce listed(o_.boxMinX, o_.boxMaxX);
    for (const Crossing& c : crossings) {
      const std::optional<Turn> turn = TurnAt(c, PlaneFn::D1z, c.y, lo, hi);
      if (f_.RanOutOfWork()) break;  // a turn examined in part is not listed
      if (!turn || !listed.IsNew(turn->x)) continue;
      if (o_.showMax && turn->before > 0) {
        ops_.push_back(MarkerOp(turn->x, turn->value, o_.maxLook));
        r_.Maximum(turn->x, turn->value);
      }
      if (o_.showMin && turn->before < 0) {
        ops_.push_back(MarkerOp(turn->x, turn->value, o_.minLook));
        r_.Minimum(turn->x, turn->value);
      }
    }
    r_.EmptyLine();
  }

  void ArcLength() {
    const auto length = f_.ArcLength(o_.lenFrom, o_.lenTo);
    if (length) {
      r_.ArcLength(o_.lenFrom, o_.lenTo, *length);
    } else {
      r_.ArcLengthFailed(o_.lenFrom, o_.lenTo);
    }
    r_.EmptyLine();
  }

  std::optional<TangentData> TangentAt(float p) {
    TangentData t;
    if (polar_) {
      const auto dr = f_.Evaluate(PlaneFn::D1z, p, 0);
      const auto a = f_.Evaluate(PlaneFn::ExpressY, p, 0);
      const auto r = f_.Evaluate(PlaneFn::ExpressZ, p, 0);
      if (!dr || !a || !r) return std::nullopt;
      t.a = static_cast<float>(*a);
      t.r = static_cast<float>(*r);
      const double ca = std::cos(*a), sa = std::sin(*a);
      t.x0 = static_cast<float>(*r * ca);
      t.y0 = static_cast<float>(*r * sa);
      t.dx = *dr * ca - *r * sa;
      t.dy = *dr * sa + *r * ca;
    } else if (!parametric_) {
      const std::optional<ExplicitPoint> e = ExplicitAt(p);
      if (!e) return std::nullopt;
      t.x0 = static_cast<float>(e->x);
      t.y0 = static_cast<float>(e->y);
      t.dx = e->vertical ? 0 : 1;
      t.dy = e->vertical ? 1 : e->slope;
    } else {
      const auto dx = f_.Evaluate(PlaneFn::D1y, p, 0);
      const auto dy = f_.Evaluate(PlaneFn::D1z, p, 0);
      const auto x0 = f_.Evaluate(PlaneFn::ExpressY, p, 0);
      const auto y0 = f_.Evaluate(PlaneFn::ExpressZ, p, 0);
      if (!dx || !dy || !x0 || !y0) return std::nullopt;
      t.x0 = static_cast<float>(*x0);
      t.y0 = static_cast<float>(*y0);
      t.dx = *dx;
      t.dy = *dy;
    }
    if (!Finite(t.x0) || !Finite(t.y0) || !Finite(t.dx) || !Finite(t.dy)) return std::nullopt;
    if (t.dx == 0 && t.dy == 0) return std::nullopt;  // no direction: no tangent
    return t;
  }

  // A position of an explicit Cartesian curve as the report gives it: the point, its slope
  // and second derivative, each the value its sides close on at a hole and 0 where it lies
  // within its uncertainty of 0; vertical where the slope runs off (the derivative's own
  // division by zero, divided by 0.00001, would make it finite). Nothing where the curve
  // has no value there, runs off (a pole) or jumps, or the slope has no value.
  struct ExplicitPoint {
    double x = 0, y = 0, slope = 0;
    bool vertical = false;
  };
  std::optional<ExplicitPoint> ExplicitAt(float p) {
    const double reach = PositionReach(p);
    const std::optional<double> x = f_.Evaluate(PlaneFn::ExpressY, p, 0);
    const std::optional<double> dx = f_.Evaluate(PlaneFn::D1y, p, 0);
    if (!x || !dx || *dx == 0) return std::nullopt;
    const AtPosition y = ExamineAt(Unrounded(PlaneFn::ExpressZ, 0), p, rangeLo_, rangeHi_, reach);
    if (y.kind != AtPosition::Kind::Value) return std::nullopt;
    const AtPosition slope = ExamineAt(Unrounded(PlaneFn::D1z, 0), p, rangeLo_, rangeHi_, reach);
    if (slope.kind == AtPosition::Kind::None) return std::nullopt;
    ExplicitPoint e;
    e.x = *x;
    e.y = ZeroWithin(y.value, y.uncertainty);
    e.vertical = slope.kind == AtPosition::Kind::RunsOff;
    if (!e.vertical) e.slope = ZeroWithin(slope.value, slope.uncertainty) / *dx;
    return e;
  }

  // The second derivative at an explicit position: the sides' value at a hole, and 0 where it
  // lies within its noise of 0: within its uncertainty, or too small to turn the slope over
  // the reach by more than the rounding of a double (an identity's second derivative is
  // rounding noise, which need not settle).
  std::optional<double> SecondDerivativeAt(float p, double slope) {
    const double reach = PositionReach(p);
    const double noise = kDoubleNoise * std::fabs(slope) / reach;
    const AtPosition d2 = ExamineAt(Unrounded(PlaneFn::D2z, 0), p, rangeLo_, rangeHi_, reach);
    if (d2.kind == AtPosition::Kind::Value) {
      return ZeroWithin(d2.value, std::fmax(d2.uncertainty, noise));
    }
    const std::optional<double> at = f_.Evaluate(PlaneFn::D2z, p, 0);
    if (d2.kind == AtPosition::Kind::None && at && std::fabs(*at) <= noise) return 0.0;
    return std::nullopt;
  }

  // The slope dy/dx as the report keeps it; nothing for a vertical tangent.
  static std::optional<float> SlopeOf(const TangentData& t) {
    if (t.dx == 0) return std::nullopt;
    const float m = static_cast<float>(t.dy / t.dx);
    if (!Finite(m)) return std::nullopt;
    return m;
  }

  void PointLine(const TangentData& t, bool normal) {
    if (parametric_) return;
    if (polar_) {
      normal ? r_.NormalPointA(t.a, t.r) : r_.TangentPointA(t.a, t.r);
    } else {
      normal ? r_.NormalPointX(t.x0, t.y0) : r_.TangentPointX(t.x0, t.y0);
    }
  }

  void Tangents() {
    r_.TangentHeading();
    for (float p : o_.qieX) {
      const auto t = TangentAt(p);
      if (!t) continue;
      PointLine(*t, false);
      const auto m = SlopeOf(*t);
      double angle = kPi / 2;
      if (m) {
        r_.Slope(*m);
        angle = std::atan(double(*m));
      } else {
        r_.SlopeInfinite();
      }
      const double c = 0.8 * std::cos(angle), s = 0.8 * std::sin(angle);
      ops_.push_back(LineOp(t->x0 - c, t->y0 - s, t->x0 + c, t->y0 + s, o_.qieLook));
    }
    r_.EmptyLine();
  }

  void Normals() {
    r_.NormalHeading();
    for (float p : o_.nmlX) {
      const auto t = TangentAt(p);
      if (!t) continue;
      PointLine(*t, true);
      auto m = SlopeOf(*t);
      double angle = 0;
      if (m) {
        if (*m == 0) m = 0.0000001f;
        const float n = static_cast<float>(-1.0 / double(*m));
        if (std::isfinite(n)) {
          r_.Slope(n);
          angle = std::atan(double(n));
        } else {
          // A slope so near 0 (exp(-x^2) at 10) that the normal's is beyond a float: vertical.
          r_.SlopeInfinite();
          angle = std::acos(0.0);
        }
      } else {
        r_.Slope(0.0f);  // a vertical tangent has a horizontal normal
      }
      const double c = 0.5 * std::cos(angle), s = 0.5 * std::sin(angle);
      ops_.push_back(LineOp(t->x0 + c, t->y0 + s, t->x0 - c, t->y0 - s, o_.nmlLook));
    }
    r_.EmptyLine();
  }

  // An inflection point where the second derivative changes sign across the crossing and
  // the function is continuous.
  void Inflections() {
    const auto crossings =
        AxisCrossings(o_.dev2, o_.boxMinX, o_.boxMaxX, OnTheDerivative(PlaneFn::D2z));
    float lo = 0, hi = 0;
    SampledRange(o_.dev2, lo, hi);
    ListedOnce listed(o_.boxMinX, o_.boxMaxX);
    for (const Crossing& c : crossings) {
      const std::optional<Turn> turn = TurnAt(c, PlaneFn::D2z, 0, lo, hi);
      if (f_.RanOutOfWork()) break;  // a turn examined in part is not listed
      if (!turn || !listed.IsNew(turn->x)) continue;
      ops_.push_back(MarkerOp(turn->x, turn->value, o_.guaiLook));
      r_.Inflection(turn->x, turn->value);
    }
    r_.EmptyLine();
  }

  // The curvature circle at each position, combined in double precision from the engine's
  // double values: none where the tangent is vertical; a zero second derivative takes the
  // specified 0.0001.
  void Curvature() {
    r_.CurvatureHeading();
    for (float p : o_.curvX) {
      double x0 = 0, y0 = 0, s = 0, c = 0;
      if (parametric_) {
        const auto d1 = f_.Evaluate(PlaneFn::D1z, p, 0);
        const auto d2 = f_.Evaluate(PlaneFn::Dq, p, 0);
        const auto dx = f_.Evaluate(PlaneFn::D1y, p, 0);
        const auto x = f_.Evaluate(PlaneFn::ExpressY, p, 0);
        const auto y = f_.Evaluate(PlaneFn::ExpressZ, p, 0);
        if (!d1 || !d2 || !dx || !x || !y) continue;
        x0 = *x;
        y0 = *y;
        s = *d1 / *dx;
        c = *d2 / *dx;
      } else {
        const std::optional<ExplicitPoint> e = ExplicitAt(p);
        if (!e || e->vertical) continue;
        const std::optional<double> d2 = SecondDerivativeAt(p, e->slope);
        const std::optional<double> dx = f_.Evaluate(PlaneFn::D1y, p, 0);
        if (!d2 || !dx) continue;
        x0 = e->x;
        y0 = e->y;
        s = e->slope;
        c = *d2 / *dx;
      }
      if (c == 0) c = 0.0001;
      const double q = s * s + 1.0;
      const double shiftX = s * q / c, shiftY = q / c;
      const double cx = ZeroWithin(x0 - shiftX, kPrintedRounding * (std::fabs(x0) + std::fabs(shiftX)));
      const double cy = ZeroWithin(y0 + shiftY, kPrintedRounding * (std::fabs(y0) + std::fabs(shiftY)));
      const double k = std::fabs(c) / std::pow(q, 1.5);
      const double radius = 1.0 / k;
      if (!Finite(s) || !Finite(c) || !Finite(cx) || !Finite(cy) || !Finite(k) ||
          !Finite(radius) || !Finite(static_cast<float>(radius)) ||
          !Finite(static_cast<float>(cx)) || !Finite(static_cast<float>(cy))) {
        continue;
      }
      r_.CurvaturePosition(static_cast<float>(x0), static_cast<float>(y0));
      r_.Curvature(static_cast<float>(k));
      r_.CurvatureRadius(static_cast<float>(radius));
      r_.CurvatureCentre(static_cast<float>(cx), static_cast<float>(cy));
      float px[41], py[41];
      for (int i = 0; i <= 40; ++i) {
        const double angle = i * 15708.0 / 100000.0;
        px[i] = static_cast<float>(radius * std::cos(angle) + cx);
        py[i] = static_cast<float>(radius * std::sin(angle) + cy);
      }
      for (int i = 0; i < 40; ++i) {
        ops_.push_back(LineOp(px[i], py[i], px[i + 1], py[i + 1], o_.curvLook));
      }
      ops_.push_back(LineOp(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(cx),
                            static_cast<float>(cy), o_.curvLook));
    }
  }

  // The value rounded to single precision, as the curve is drawn.
  std::optional<float> Rounded(PlaneFn fn, float position, float second) {
    const std::optional<double> v = f_.Evaluate(fn, position, second);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
  }

  const PlaneAnalysisOptions& o_;
  PlaneAnalysisFunctions& f_;
  ReportBuilder& r_;
  std::vector<PlaneDrawOp>& ops_;
  bool polar_;
  bool parametric_;
  float rangeLo_ = 0, rangeHi_ = 0;  // positions are examined within it
};

}  // namespace

AnalysisSections SectionsFor(int32_t graphType, int32_t funForm, int32_t coordType) {
  AnalysisSections s;
  const bool explicitForm = funForm == FormKind::Explicit;
  const bool parametric = funForm == FormKind::Parametric;
  const bool cartesian = coordType == CoordKind::Plane, polar = coordType == CoordKind::Polar;
  if (explicitForm && cartesian) {
    s.extrema = graphType == GraphKind::Function2D;
    s.arcLength = s.tangents = s.curvature = true;
  } else if (explicitForm && polar) {
    s.arcLength = s.tangents = true;
  } else if (parametric && cartesian) {
    s.arcLength = s.tangents = s.curvature = true;
  }
  return s;
}

void RunPlaneAnalysis(const PlaneAnalysisOptions& options, PlaneAnalysisFunctions& fns,
                      ReportBuilder& report, std::vector<PlaneDrawOp>& ops) {
  Analysis(options, fns, report, ops).Run();
}

}  // namespace curvanta
