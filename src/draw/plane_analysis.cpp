// Maxima, minima, arc length, tangents, normals, inflection points and curvature circles of
// a 2D function curve.
#include "draw/plane_analysis.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "draw/position_geometry.h"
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

// The terms a position's expansions start with, and the most they are raised to where a
// quotient's cancelling terms leave too few.
constexpr int kFirstTerms = 4;
constexpr int kMostTerms = 32;

class Analysis {
 public:
  Analysis(const PlaneAnalysisOptions& o, PlaneAnalysisFunctions& f, ReportBuilder& r,
           std::vector<PlaneDrawOp>& ops)
      : o_(o), f_(f), r_(r), ops_(ops), polar_(o.coordType == CoordKind::Polar),
        parametric_(o.funForm == FormKind::Parametric) {}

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

  std::vector<TurningPoint> Turns(PlaneFn derivative) { return FindTurningPoints(f_, derivative, o_.samples); }

  // A maximum where the first derivative goes from positive to negative, a minimum from
  // negative to positive, each where the function is continuous.
  void Extrema() {
    for (const TurningPoint& turn : Turns(PlaneFn::D1z)) {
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
    for (const TurningPoint& turn : Turns(PlaneFn::D2z)) {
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

  CurveForm Form() const {
    if (polar_) return CurveForm::Polar;
    return parametric_ ? CurveForm::Parametric : CurveForm::Explicit;
  }

  // The numbers a section prints at a position, from the curve's geometry there: computed at
  // rising precision (and, where the expansions cannot be had, with more terms) until each
  // fixes its seven digits, or, at the last precision, as they stand. `numbers` gives them,
  // or nothing where the position gets no lines; it may ask for a higher precision by
  // setting `more` (a decision that a ball holding 0 leaves open).
  struct Certified {
    PositionGeometry geometry;
    std::vector<Ball> numbers;
    std::vector<ReportedNumber> reported;  // the numbers as printed
  };
  template <typename Numbers>
  std::optional<Certified> CertifiedAt(double p, bool second, const Numbers& numbers) {
    int terms = kFirstTerms;
    for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 2) {
      const bool last = prec == kLastPrecision;
      const std::optional<PositionGeometry> g = GeometryAt(f_, Form(), p, ExpansionSettings{terms, prec}, second);
      if (f_.RanOutOfWork()) return std::nullopt;
      if (!g) {
        terms = std::min(2 * terms, kMostTerms);
        continue;
      }
      bool more = false;
      std::optional<std::vector<Ball>> out = numbers(*g, prec, last, more);
      if (more && !last) {
        // A decision left open may also need the expansions' further terms.
        terms = std::min(2 * terms, kMostTerms);
        continue;
      }
      if (!out) return std::nullopt;
      bool settled = true;
      std::vector<ReportedNumber> reported;
      for (const Ball& b : *out) {
        bool fixed = false;
        reported.push_back(ReportedNumber::Checked(b, fixed));
        if (!fixed) {
          settled = false;
          if (!last) break;
        }
      }
      if (settled || last) return Certified{*g, std::move(*out), std::move(reported)};
    }
    return std::nullopt;
  }

  // The point line's two numbers, for explicit and polar curves.
  void PointNumbers(const PositionGeometry& g, std::vector<Ball>& out) const {
    if (parametric_) return;
    out.push_back(polar_ ? g.a : g.x);
    out.push_back(polar_ ? g.r : g.y);
  }
  void PointLine(const std::vector<ReportedNumber>& n, bool normal) {
    if (parametric_) return;
    if (polar_) {
      normal ? r_.NormalPointA(n[0], n[1]) : r_.TangentPointA(n[0], n[1]);
    } else {
      normal ? r_.NormalPointX(n[0], n[1]) : r_.TangentPointX(n[0], n[1]);
    }
  }

  void Tangents() {
    r_.TangentHeading();
    for (const float p : o_.qieX) {
      const auto c = CertifiedAt(p, false, [this](const PositionGeometry& g, slong, bool, bool&) {
        std::vector<Ball> n;
        PointNumbers(g, n);
        if (!g.vertical) n.push_back(g.slope);
        return std::optional<std::vector<Ball>>(std::move(n));
      });
      if (OutOfWorkNow() || !c) continue;
      PointLine(c->reported, false);
      double angle = kPi / 2;
      if (!c->geometry.vertical) {
        r_.Slope(c->reported.back());
        angle = std::atan(c->geometry.slope.Mid());
      } else {
        r_.SlopeInfinite();
      }
      const double cs = 0.8 * std::cos(angle), sn = 0.8 * std::sin(angle);
      const double x0 = c->geometry.x.Mid(), y0 = c->geometry.y.Mid();
      ops_.push_back(LineOp(x0 - cs, y0 - sn, x0 + cs, y0 + sn, o_.qieLook));
    }
    r_.EmptyLine();
  }

  // The slope a horizontal tangent's normal is taken against.
  static Ball FlatSlope() { return Ball(double(kFlatSlope)); }

  void Normals() {
    r_.NormalHeading();
    for (const float p : o_.nmlX) {
      bool verticalNormal = false;
      const auto c = CertifiedAt(p, false, [&](const PositionGeometry& g, slong prec, bool last, bool& more) {
        std::vector<Ball> n;
        PointNumbers(g, n);
        verticalNormal = false;
        if (g.vertical) {
          n.push_back(Ball(0.0));  // a vertical tangent has a horizontal normal
          return std::optional<std::vector<Ball>>(std::move(n));
        }
        // A tangent horizontal to the last precision takes the slope 0.0000001.
        Ball m = g.slope;
        if (m.HoldsZero()) {
          if (!m.IsExactZero() && !last) {
            more = true;
            return std::optional<std::vector<Ball>>();
          }
          m = FlatSlope();
        }
        Ball normal;
        arb_inv(normal.get(), m.get(), prec);
        arb_neg(normal.get(), normal.get());
        // A slope so near 0 (exp(-x^2) at 10) that the normal's is beyond a float: vertical.
        if (!(std::fabs(normal.Mid()) <= FLT_MAX)) verticalNormal = true;
        n.push_back(normal);
        return std::optional<std::vector<Ball>>(std::move(n));
      });
      if (OutOfWorkNow() || !c) continue;
      PointLine(c->reported, true);
      double angle = 0;
      if (verticalNormal) {
        r_.SlopeInfinite();
        angle = kPi / 2;
      } else {
        r_.Slope(c->reported.back());
        angle = std::atan(c->numbers.back().Mid());
      }
      const double cs = 0.5 * std::cos(angle), sn = 0.5 * std::sin(angle);
      const double x0 = c->geometry.x.Mid(), y0 = c->geometry.y.Mid();
      ops_.push_back(LineOp(x0 + cs, y0 + sn, x0 - cs, y0 - sn, o_.nmlLook));
    }
    r_.EmptyLine();
  }

  // The curvature circle at each position: none where the tangent is vertical or the second
  // derivative is unbounded there; a second derivative of 0 (to the last precision) takes
  // 0.0001 in its place. Printed: the point, the curvature, the radius and the centre.
  void Curvature() {
    r_.CurvatureHeading();
    for (const float p : o_.curvX) {
      const auto c = CertifiedAt(p, true, [&](const PositionGeometry& g, slong prec, bool last, bool& more) {
        using Numbers = std::optional<std::vector<Ball>>;
        if (g.vertical) return Numbers();
        if (!g.hasSecond) {
          more = g.secondUnknown;  // more terms may tell it
          return Numbers();
        }
        Ball second = g.second;
        if (second.HoldsZero()) {
          if (!second.IsExactZero() && !last) {
            more = true;
            return Numbers();
          }
          second = Ball(0.0001);
        }
        // q = 1 + m², k = |y''| / q^1.5, radius 1/k, centre (x - m q / y'', y + q / y'').
        Ball q, root, k, radius, shiftX, shiftY, cx, cy;
        arb_sqr(q.get(), g.slope.get(), prec);
        arb_add_ui(q.get(), q.get(), 1, prec);
        arb_sqrt(root.get(), q.get(), prec);
        arb_mul(root.get(), root.get(), q.get(), prec);
        arb_abs(k.get(), second.get());
        arb_div(k.get(), k.get(), root.get(), prec);
        arb_inv(radius.get(), k.get(), prec);
        arb_div(shiftY.get(), q.get(), second.get(), prec);
        arb_mul(shiftX.get(), g.slope.get(), shiftY.get(), prec);
        arb_sub(cx.get(), g.x.get(), shiftX.get(), prec);
        arb_add(cy.get(), g.y.get(), shiftY.get(), prec);
        for (const Ball* b : {&k, &radius, &cx, &cy})
          if (!b->IsFinite() || !(std::fabs(b->Mid()) <= FLT_MAX)) return Numbers();
        return Numbers(std::vector<Ball>{g.x, g.y, k, radius, cx, cy});
      });
      if (OutOfWorkNow() || !c) continue;
      const std::vector<Ball>& n = c->numbers;
      const std::vector<ReportedNumber>& text = c->reported;
      r_.CurvaturePosition(text[0], text[1]);
      r_.Curvature(text[2]);
      r_.CurvatureRadius(text[3]);
      r_.CurvatureCentre(text[4], text[5]);
      const double radius = n[3].Mid(), cx = n[4].Mid(), cy = n[5].Mid();
      float px[41], py[41];
      for (int i = 0; i <= 40; ++i) {
        const double angle = i * 15708.0 / 100000.0;
        px[i] = static_cast<float>(radius * std::cos(angle) + cx);
        py[i] = static_cast<float>(radius * std::sin(angle) + cy);
      }
      for (int i = 0; i < 40; ++i) {
        ops_.push_back(LineOp(px[i], py[i], px[i + 1], py[i + 1], o_.curvLook));
      }
      ops_.push_back(LineOp(static_cast<float>(n[0].Mid()), static_cast<float>(n[1].Mid()),
                            static_cast<float>(cx), static_cast<float>(cy), o_.curvLook));
    }
  }

  // Whether the work ran out while a position was examined: it is then not listed.
  bool OutOfWorkNow() const { return f_.RanOutOfWork(); }

  const PlaneAnalysisOptions& o_;
  PlaneAnalysisFunctions& f_;
  ReportBuilder& r_;
  std::vector<PlaneDrawOp>& ops_;
  bool polar_;
  bool parametric_;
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
