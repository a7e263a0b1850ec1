// Maxima, minima, arc length, tangents, normals, inflection points and curvature circles of
// a 2D function curve.
#include "draw/plane_analysis.h"

#include <cfloat>
#include <cmath>

#include "draw/bounded_number.h"
#include "draw/side_limit.h"
#include "draw/turning_points.h"
#include "graph/graph_item.h"

namespace curvanta {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The slope a horizontal tangent's normal is taken at: -1/0.0000001.
constexpr float kFlatSlope = 0.0000001f;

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

PlaneDrawOp MarkerOp(double x, double y, const MarkerLook& look) {
  PlaneDrawOp op;
  op.kind = PlaneDrawOp::Kind::Marker;
  op.x1 = static_cast<float>(x);
  op.y1 = static_cast<float>(y);
  op.color = look.color;
  op.widthOrSize = look.size;
  op.symbol = look.symbol;
  return op;
}

// How far around a position chosen by the user its sides are examined where no bounds on a
// value can be had there: far enough out that a hole's cancelling terms (whose scatter grows
// towards it) are first seen to converge.
double PositionReach(double p) { return std::ldexp(std::fmax(1.0, std::fabs(p)), -5); }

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

  // The sampled range: no evaluation of the analysis goes beyond it.
  static void SampledRange(const std::vector<PlanePoint>& samples, double& lo, double& hi) {
    lo = hi = samples.empty() ? 0.0 : samples.front().x;
    for (const PlanePoint& p : samples) {
      lo = std::fmin(lo, double(p.x));
      hi = std::fmax(hi, double(p.x));
    }
  }

  std::vector<TurningPoint> Turns(PlaneFn derivative, const std::vector<PlanePoint>& samples) {
    return FindTurningPoints(f_, derivative, samples, o_.boxMinX, o_.boxMaxX);
  }

  // A maximum where the first derivative goes from positive to negative, a minimum from
  // negative to positive, each where the function is continuous.
  void Extrema() {
    for (const TurningPoint& turn : Turns(PlaneFn::D1z, o_.dev1)) {
      const bool maximum = turn.before > 0;
      if (maximum ? !o_.showMax : !o_.showMin) continue;
      if (!turn.decided) {
        maximum ? r_.UndecidedMaximum(turn.x) : r_.UndecidedMinimum(turn.x);
        continue;
      }
      ops_.push_back(MarkerOp(turn.x.value, turn.y.value, maximum ? o_.maxLook : o_.minLook));
      maximum ? r_.Maximum(turn.x, turn.y) : r_.Minimum(turn.x, turn.y);
    }
    r_.EmptyLine();
  }

  // An inflection point where the second derivative changes sign and the function is
  // continuous.
  void Inflections() {
    for (const TurningPoint& turn : Turns(PlaneFn::D2z, o_.dev2)) {
      if (!turn.decided) {
        r_.UndecidedInflection(turn.x);
        continue;
      }
      ops_.push_back(MarkerOp(turn.x.value, turn.y.value, o_.guaiLook));
      r_.Inflection(turn.x, turn.y);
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

  // What a text is at a position the user chose: its value with bounds where bounds can be
  // had; otherwise what its values about the position show (ExamineAt): the value its sides
  // close on at a hole, or that it runs off (a vertical tangent's slope), or nothing.
  struct AtPositionOf {
    AtPosition::Kind kind = AtPosition::Kind::None;
    Bounded number;
  };
  AtPositionOf ValueAt(PlaneFn fn, double p) {
    AtPositionOf out;
    const std::optional<double> value = f_.Evaluate(fn, p, 0);
    const std::optional<Interval> bounds = f_.Enclose(fn, p, p, 0);
    if (value && bounds) {
      out.kind = AtPosition::Kind::Value;
      out.number = Bounded{*value, Interval{std::fmin(bounds->lo, *value), std::fmax(bounds->hi, *value)}};
      return out;
    }
    const ValueFunction function = [this, fn](double x) { return f_.Evaluate(fn, x, 0); };
    const AtPosition examined = ExamineAt(function, p, rangeLo_, rangeHi_, PositionReach(p));
    out.kind = examined.kind;
    if (examined.kind == AtPosition::Kind::Value) {
      out.number = Bounded{examined.value, Interval{examined.value - examined.uncertainty,
                                                     examined.value + examined.uncertainty}};
    }
    return out;
  }
  std::optional<Bounded> Value(PlaneFn fn, double p) {
    const AtPositionOf at = ValueAt(fn, p);
    if (at.kind != AtPosition::Kind::Value) return std::nullopt;
    return at.number;
  }

  // A tangent at a position: the curve's point (and, for a polar curve, its angle and radius)
  // and the tangent's slope, nothing for a vertical tangent.
  struct Tangent {
    Bounded x, y;     // the curve point
    Bounded a, r;     // polar: angle and radius
    std::optional<Bounded> slope;
  };

  // The slope dy/dx of a direction whose components are bounded: vertical where dx is 0 to
  // its bounds; nothing where both are (no direction).
  static std::optional<Tangent> WithDirection(Tangent t, const Bounded& dx, const Bounded& dy) {
    if (dx.HoldsZero()) {
      if (dy.HoldsZero()) return std::nullopt;
      t.slope.reset();
      return t;
    }
    t.slope = Quotient(dy, dx);
    if (!t.slope) return std::nullopt;
    return t;
  }

  std::optional<Tangent> TangentAt(double p) {
    if (!parametric_ && !polar_) return ExplicitAt(p);
    Tangent t;
    if (polar_) {
      const std::optional<Bounded> a = Value(PlaneFn::ExpressY, p), r = Value(PlaneFn::ExpressZ, p),
                                   dr = Value(PlaneFn::D1z, p);
      if (!a || !r || !dr) return std::nullopt;
      t.a = *a;
      t.r = *r;
      const Bounded c{std::cos(a->value), EncloseCosine(a->bounds)};
      const Bounded s{std::sin(a->value), EncloseSine(a->bounds)};
      const std::optional<Bounded> x = Product(*r, c), y = Product(*r, s);
      const std::optional<Bounded> drc = Product(*dr, c), drs = Product(*dr, s);
      if (!x || !y || !drc || !drs) return std::nullopt;
      const std::optional<Bounded> dx = Difference(*drc, *y), dy = Sum(*drs, *x);
      if (!dx || !dy) return std::nullopt;
      t.x = *x;
      t.y = *y;
      return WithDirection(t, *dx, *dy);
    }
    const std::optional<Bounded> x = Value(PlaneFn::ExpressY, p), y = Value(PlaneFn::ExpressZ, p),
                                 dx = Value(PlaneFn::D1y, p), dy = Value(PlaneFn::D1z, p);
    if (!x || !y || !dx || !dy) return std::nullopt;
    t.x = *x;
    t.y = *y;
    return WithDirection(t, *dx, *dy);
  }

  // A position of an explicit Cartesian curve as the report gives it: the point and its
  // slope, each the value its sides close on at a hole; vertical where the slope runs off
  // (the derivative's own division by zero, divided by 0.00001, would make it finite).
  // Nothing where the curve has no value there, runs off (a pole) or jumps, or the slope has
  // no value.
  std::optional<Tangent> ExplicitAt(double p) {
    const std::optional<Bounded> x = Value(PlaneFn::ExpressY, p), dx = Value(PlaneFn::D1y, p);
    if (!x || !dx || dx->HoldsZero()) return std::nullopt;
    const std::optional<Bounded> y = Value(PlaneFn::ExpressZ, p);
    if (!y) return std::nullopt;
    const AtPositionOf slope = ValueAt(PlaneFn::D1z, p);
    if (slope.kind == AtPosition::Kind::None) return std::nullopt;
    Tangent t;
    t.x = *x;
    t.y = *y;
    if (slope.kind == AtPosition::Kind::Value) {
      t.slope = Quotient(slope.number, *dx);
      if (!t.slope) return std::nullopt;
    }
    return t;
  }

  void PointLine(const Tangent& t, bool normal) {
    if (parametric_) return;
    if (polar_) {
      normal ? r_.NormalPointA(t.a.Reported(), t.r.Reported())
             : r_.TangentPointA(t.a.Reported(), t.r.Reported());
    } else {
      normal ? r_.NormalPointX(t.x.Reported(), t.y.Reported())
             : r_.TangentPointX(t.x.Reported(), t.y.Reported());
    }
  }

  void Tangents() {
    r_.TangentHeading();
    for (const float p : o_.qieX) {
      const std::optional<Tangent> t = TangentAt(p);
      if (!t) continue;
      PointLine(*t, false);
      double angle = kPi / 2;
      if (t->slope) {
        r_.Slope(t->slope->Reported());
        angle = std::atan(t->slope->value);
      } else {
        r_.SlopeInfinite();
      }
      const double c = 0.8 * std::cos(angle), s = 0.8 * std::sin(angle);
      const double x0 = t->x.value, y0 = t->y.value;
      ops_.push_back(LineOp(x0 - c, y0 - s, x0 + c, y0 + s, o_.qieLook));
    }
    r_.EmptyLine();
  }

  void Normals() {
    r_.NormalHeading();
    for (const float p : o_.nmlX) {
      const std::optional<Tangent> t = TangentAt(p);
      if (!t) continue;
      PointLine(*t, true);
      double angle = 0;
      if (!t->slope) {
        r_.Slope(ReportedNumber::Exact(0));  // a vertical tangent has a horizontal normal
      } else {
        // A tangent horizontal to its bounds takes the slope 0.0000001.
        const Bounded m = t->slope->HoldsZero() ? Exactly(kFlatSlope) : *t->slope;
        const std::optional<Bounded> n = Quotient(Exactly(-1), m);
        if (n && std::fabs(n->value) <= FLT_MAX) {
          r_.Slope(n->Reported());
          angle = std::atan(n->value);
        } else {
          // A slope so near 0 (exp(-x^2) at 10) that the normal's is beyond a float: vertical.
          r_.SlopeInfinite();
          angle = kPi / 2;
        }
      }
      const double c = 0.5 * std::cos(angle), s = 0.5 * std::sin(angle);
      const double x0 = t->x.value, y0 = t->y.value;
      ops_.push_back(LineOp(x0 + c, y0 + s, x0 - c, y0 - s, o_.nmlLook));
    }
    r_.EmptyLine();
  }

  // The second derivative d²y/dx² at a position: Dq/dx for a parametric curve, D2z/dx for an
  // explicit one (its sides' value at a hole).
  std::optional<Bounded> CurvatureAt(double p, const Bounded& dx) {
    const std::optional<Bounded> d2 = Value(parametric_ ? PlaneFn::Dq : PlaneFn::D2z, p);
    if (!d2) return std::nullopt;
    return Quotient(*d2, dx);
  }

  // The curvature circle at each position, combined from the texts' values with bounds: none
  // where the tangent is vertical; a zero second derivative takes 0.0001 in its place.
  void Curvature() {
    r_.CurvatureHeading();
    for (const float p : o_.curvX) {
      const std::optional<Tangent> t = TangentAt(p);
      if (!t || !t->slope) continue;
      const std::optional<Bounded> dx = Value(PlaneFn::D1y, p);
      if (!dx || dx->HoldsZero()) continue;
      std::optional<Bounded> c = CurvatureAt(p, *dx);
      if (!c) continue;
      // 0 to its bounds (a second derivative within its rounding of 0, as an identity's).
      if (c->HoldsZero()) c = Exactly(0.0001);
      const Bounded& s = *t->slope;
      const std::optional<Bounded> s2 = Product(s, s);
      const std::optional<Bounded> q = s2 ? Sum(Exactly(1), *s2) : std::nullopt;
      const std::optional<Bounded> root = q ? Applied(Function::SQR, std::sqrt, *q) : std::nullopt;
      const std::optional<Bounded> q15 = root ? Product(*q, *root) : std::nullopt;
      const std::optional<Bounded> size = Applied(Function::ABS, std::fabs, *c);
      const std::optional<Bounded> k = q15 && size ? Quotient(*size, *q15) : std::nullopt;
      const std::optional<Bounded> radius = k ? Quotient(Exactly(1), *k) : std::nullopt;
      const std::optional<Bounded> sq = q ? Product(s, *q) : std::nullopt;
      const std::optional<Bounded> shiftX = sq ? Quotient(*sq, *c) : std::nullopt;
      const std::optional<Bounded> shiftY = q ? Quotient(*q, *c) : std::nullopt;
      const std::optional<Bounded> cx = shiftX ? Difference(t->x, *shiftX) : std::nullopt;
      const std::optional<Bounded> cy = shiftY ? Sum(t->y, *shiftY) : std::nullopt;
      if (!k || !radius || !cx || !cy || !(std::fabs(radius->value) <= FLT_MAX) ||
          !(std::fabs(cx->value) <= FLT_MAX) || !(std::fabs(cy->value) <= FLT_MAX))
        continue;
      r_.CurvaturePosition(t->x.Reported(), t->y.Reported());
      r_.Curvature(k->Reported());
      r_.CurvatureRadius(radius->Reported());
      r_.CurvatureCentre(cx->Reported(), cy->Reported());
      float px[41], py[41];
      for (int i = 0; i <= 40; ++i) {
        const double angle = i * 15708.0 / 100000.0;
        px[i] = static_cast<float>(radius->value * std::cos(angle) + cx->value);
        py[i] = static_cast<float>(radius->value * std::sin(angle) + cy->value);
      }
      for (int i = 0; i < 40; ++i) {
        ops_.push_back(LineOp(px[i], py[i], px[i + 1], py[i + 1], o_.curvLook));
      }
      ops_.push_back(LineOp(static_cast<float>(t->x.value), static_cast<float>(t->y.value),
                            static_cast<float>(cx->value), static_cast<float>(cy->value),
                            o_.curvLook));
    }
  }

  const PlaneAnalysisOptions& o_;
  PlaneAnalysisFunctions& f_;
  ReportBuilder& r_;
  std::vector<PlaneDrawOp>& ops_;
  bool polar_;
  bool parametric_;
  double rangeLo_ = 0, rangeHi_ = 0;  // positions are examined within it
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
