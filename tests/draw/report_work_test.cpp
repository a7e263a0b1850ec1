// The analysis report's work kept within its allowance beside the drawing: counted in
// instructions run (evaluations times program length), never by the clock; what the report
// shows when the allowance runs out, and ordinary reports left whole.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/message_service.h"
#include "common/number_text.h"
#include "draw/analysis_texts.h"
#include "draw/graph_draw.h"
#include "draw/item_plane_functions.h"
#include "draw/plane_analysis.h"
#include "draw/report_sink.h"
#include "expr/derivative_text.h"
#include "expr/expression_parser.h"
#include "graph/coordinate_mapping.h"
#include "graph/graph_item.h"
#include "graph/report_work.h"
#include "support/analysed_function.h"
#include "support/plane_drawing_test.h"

using namespace curvanta;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string NestedSine(int depth) {
  std::string text = "sin(300*x)";
  for (int k = 0; k < depth; ++k) text = "sin(" + text + ")";
  return text;
}

// The instructions one evaluation of the text runs.
uint64_t LengthOf(const std::string& text) {
  ExpressionEngine engine;
  std::string postfix;
  EXPECT_EQ(engine.InfixToPostfix(text, postfix, kDerivedTextLimits), 0) << text;
  return PostfixProgram::Compile(postfix).Length();
}

// Passes everything to the item's functions and counts the evaluations and enclosures of each
// text made before its budget ran out (the one that found it spent ran nothing).
class CountingFunctions : public PlaneAnalysisFunctions {
 public:
  explicit CountingFunctions(ItemPlaneFunctions& inner) : inner_(inner) {}
  bool PrepareFirst() override { return inner_.PrepareFirst(); }
  bool PrepareSecond() override { return inner_.PrepareSecond(); }
  bool RanOutOfWork() const override { return inner_.RanOutOfWork(); }
  std::optional<double> Evaluate(PlaneFn fn, double position, double second) override {
    const std::optional<double> v = inner_.Evaluate(fn, position, second);
    if (!inner_.RanOutOfWork()) ++count[size_t(fn)];
    return v;
  }
  std::optional<Ball> EvaluateBall(PlaneFn fn, const Ball& position, slong prec) override {
    std::optional<Ball> b = inner_.EvaluateBall(fn, position, prec);
    if (!inner_.RanOutOfWork()) balls[size_t(fn)] += Factor(prec);
    return b;
  }
  std::optional<OneSidedSeries> Expand(PlaneFn fn, double position, int side,
                                       const ExpansionSettings& settings) override {
    std::optional<OneSidedSeries> s = inner_.Expand(fn, position, side, settings);
    if (!inner_.RanOutOfWork()) balls[size_t(fn)] += Factor(settings.prec) * uint64_t(settings.terms);
    return s;
  }
  std::optional<double> ArcLength(double from, double to) override {
    return inner_.ArcLength(from, to);
  }
  // Evaluations and ball operations per instruction (ball evaluations count the precision's
  // multiple of the first, expansions that times their terms).
  std::array<uint64_t, 6> count{}, balls{};

 private:
  static uint64_t Factor(slong prec) { return uint64_t(std::max<slong>(1, prec / 128)); }

 public:

 private:
  ItemPlaneFunctions& inner_;
};

// Where the drawing samples the item.
std::vector<double> Positions(const GraphItem& item) {
  std::vector<double> out;
  const SampleSpacing spacing(item.MinV, item.MaxV, item.StepV);
  for (int32_t j = 0; j <= item.StepV; ++j) out.push_back(spacing.At(j));
  return out;
}

// The item's extrema and inflection points as its drawing finds them, from the samples its
// sampling left, within `work`; the instructions the evaluations ran.
struct Examined {
  std::string text;
  uint64_t work = 0;
};
Examined ExamineSampled(const GraphItem& item, uint64_t work) {
  PlaneAnalysisOptions o;
  o.samples = Positions(item);
  o.showMax = o.showMin = o.showGuai = true;
  ExpressionEngine engine;
  ItemPlaneFunctions inner(item, engine, 0, work);
  CountingFunctions counting(inner);
  Examined e;
  ReportBuilder report(e.text);
  std::vector<PlaneDrawOp> ops;
  RunPlaneAnalysis(o, counting, report, ops);
  const std::string d1 = DerivativeText(item.ExpressZ);
  const uint64_t lengths[6] = {LengthOf(item.ExpressY), LengthOf(item.ExpressZ),
                               LengthOf(DerivativeText(item.ExpressY)), LengthOf(d1),
                               LengthOf(DerivativeText(d1)), 0};
  for (size_t fn = 0; fn < 6; ++fn) {
    const uint64_t length = std::max<uint64_t>(lengths[fn], 1);
    e.work += counting.count[fn] * length + counting.balls[fn] * kBallWorkPerInstruction * length;
  }
  return e;
}

class ReportWorkTest : public PlaneDrawingTest {
 protected:
  std::string Draw(GraphItem& item) {
    EXPECT_TRUE(item.GetPoints());
    report.sink.text.clear();
    DrawGraphItem(item);
    return report.sink.text;
  }
  ScopedMessageRecorder messages;
  ScopedStringReport report;
};

// Sin nested 10 to 13, 20, 30 and 50 deep at 10,000 segments: every evaluation of the
// report runs at most twice the instructions of drawing the curve, plus the fixed allowance;
// without the bound they ran 250 to 1100 times the drawing's. From 20 deep the allowance runs
// out: what was not examined is not listed, and the report says where it stopped.
TEST_F(ReportWorkTest, NestedSinesStayWithinTheAllowance) {
  for (int depth : {10, 11, 12, 13, 20, 30, 50}) {
    SCOPED_TRACE(depth);
    auto item = TurningPointsFunction(NestedSine(depth), 0, 1, 10000);
    const std::string text = Draw(*item);
    const uint64_t samples = 10001;
    const uint64_t drawing = samples * LengthOf(item->ExpressZ);
    // No derivative row is sampled for the report: it evaluates its own texts.
    EXPECT_FALSE(item->VertDevGrid().Allocated());
    EXPECT_FALSE(item->VertDev2Grid().Allocated());
    const Examined searches = ExamineSampled(*item, item->ReportWorkLeft());
    EXPECT_LE(searches.work, 2 * drawing + kFixedReportWork);
    EXPECT_TRUE(messages.recorder.messages.empty());
    if (depth <= 13) continue;
    EXPECT_NE(text.find(std::string(report_text::kWorkRanOut) + "\r\n"), std::string::npos)
        << text;
    EXPECT_TRUE(messages.recorder.messages.empty());
  }
}

// Derivatives that are rounding noise at 10,000 segments: every sign change of the noise is
// examined and dismissed within the allowance, and none is listed (the walk beside one of
// them on [-5, 5] once never ended).
TEST_F(ReportWorkTest, NoiseDerivativesAreDismissedWithinTheAllowance) {
  const struct {
    const char* y;
    float from, to;
  } curves[] = {{"(x^2-9)/(x-3)", 0, 5}, {"sqr(x^2)", 0.5f, 3}, {"sin(2*x)-2*sin(x)*cos(x)", -5, 5}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.y);
    auto item = TurningPointsFunction(c.y, c.from, c.to, 10000);
    const std::string text = Draw(*item);
    EXPECT_EQ(text.find("极"), std::string::npos) << text;
    EXPECT_EQ(text.find("拐点："), std::string::npos) << text;
    const uint64_t drawing = 10001 * LengthOf(item->ExpressZ);
    const Examined searches = ExamineSampled(*item, item->ReportWorkLeft());
    EXPECT_LE(searches.work, 2 * drawing + kFixedReportWork);
    EXPECT_TRUE(messages.recorder.messages.empty());
  }
}

// Cut short anywhere, the report lists only points the whole run lists, none after the
// place the work ran out, and says so; with enough work it is the whole report.
TEST_F(ReportWorkTest, ACutReportListsOnlyWhatItExamined) {
  // cos(x) is cut in many places, inside the examinations of its inflection points too, whose
  // y prints 0 only once the spread of the function about them is known.
  const std::pair<const char*, uint64_t> curves[] = {{"sin(x)+x/10", 5}, {"cos(x)", 97}};
  for (const auto& [y, cuts] : curves) {
    SCOPED_TRACE(y);
    auto item = TurningPointsFunction(y, 0, 40, 2000);
    ASSERT_TRUE(item->GetPoints());
    item->GetBox();  // the axis the derivative samples cross spans the box, as drawn
    const Examined whole = ExamineSampled(*item, kUnlimitedWork);
    ASSERT_NE(whole.text.find("极"), std::string::npos) << whole.text;
    ASSERT_EQ(whole.text.find(report_text::kWorkRanOut), std::string::npos);
    EXPECT_EQ(ExamineSampled(*item, whole.work).text, whole.text);
    std::vector<uint64_t> parts = {0, whole.work - 1};
    for (uint64_t k = 1; k < cuts; ++k) parts.push_back(whole.work * k / cuts);
    for (const uint64_t part : parts) {
      SCOPED_TRACE(part);
      const std::string cut = ExamineSampled(*item, part).text;
      const std::string note = std::string(report_text::kWorkRanOut) + "\r\n";
      ASSERT_GE(cut.size(), note.size());
      EXPECT_EQ(cut.substr(cut.size() - note.size()), note) << cut;
      // Every listed line stands in the whole report, in the same order.
      size_t from = 0;
      for (size_t at = 0; at < cut.size() - note.size();) {
        const size_t end = cut.find("\r\n", at) + 2;
        const std::string line = cut.substr(at, end - at);
        if (line != "\r\n") {
          const size_t found = whole.text.find(line, from);
          EXPECT_NE(found, std::string::npos) << line;
          if (found != std::string::npos) from = found + line.size();
        }
        at = end;
      }
    }
  }
  EXPECT_TRUE(messages.recorder.messages.empty());
}

// Ordinary curves keep their whole report at 10,000 segments: every turn where mathematics
// puts it, and no word of the allowance.
TEST_F(ReportWorkTest, OrdinaryReportsAreWhole) {
  struct Case {
    const char* y;
    float lo, hi;
    std::vector<double> maxima, minima, inflections;
  };
  const double p = kPi;
  const Case cases[] = {
      {"x^3-3*x", -3, 3, {-1}, {1}, {0}},
      {"sin(x)", 0, 10, {p / 2, 5 * p / 2}, {3 * p / 2}, {p, 2 * p, 3 * p}},
      // Lines whose derivatives are rounding noise: each sign change is examined.
      {"(x^2-9)/(x-3)", 0, 5, {}, {}, {}},
      {"sqr(x^2)", 0.5f, 3, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    auto item = TurningPointsFunction(c.y, c.lo, c.hi, 10000);
    item->ShowQie = item->ShowNml = item->ShowCurv = true;
    item->QieNum = item->NmlNum = item->CurvNum = 1;
    item->SetQieX(1, 0.5f);
    item->SetNmlX(1, 0.5f);
    item->SetCurvX(1, 0.5f);
    const std::string text = Draw(*item);
    EXPECT_EQ(text.find(report_text::kWorkRanOut), std::string::npos) << text;
    auto abscissas = [&](const char* lead) {
      std::vector<double> xs;
      for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
        xs.push_back(LeadingNumber(std::string_view(text).substr(at + std::string(lead).size())));
      }
      return xs;
    };
    const auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
      if (got.size() != want.size()) return false;
      for (size_t k = 0; k < got.size(); ++k) {
        if (std::fabs(got[k] - want[k]) > 1e-5 * (1 + std::fabs(want[k]))) return false;
      }
      return true;
    };
    EXPECT_TRUE(near(abscissas(report_text::kMaximum), c.maxima)) << text;
    EXPECT_TRUE(near(abscissas(report_text::kMinimum), c.minima)) << text;
    EXPECT_TRUE(near(abscissas(report_text::kInflection), c.inflections)) << text;
    EXPECT_NE(text.find("曲率圆的半径"), std::string::npos) << text;
  }
  // The heaviest report: every section, fifty positions each.
  const std::string heaviest = Draw(*AnalysedFunction(1, 10000, -10, 10, 50));
  EXPECT_NE(heaviest.find(report_text::kInflection), std::string::npos) << heaviest;
  EXPECT_EQ(heaviest.find(report_text::kWorkRanOut), std::string::npos) << heaviest;
  // A length across int's steps is not defined: it reads 无法计算 at once, and the sections
  // after it are written within the allowance.
  for (const char* y : {"int(x)*sin(x)", "x+int(10*x)/1000"}) {
    auto stepped = AnalysedFunction(1, 10000, -5, 5, 50);
    stepped->ExpressZ = y;
    const std::string text = Draw(*stepped);
    EXPECT_NE(text.find("弧长： 从 -2.5 到 2.5 无法计算"), std::string::npos) << y << text;
    EXPECT_EQ(text.find(report_text::kWorkRanOut), std::string::npos) << y << text;
    EXPECT_NE(text.find("曲率圆的半径"), std::string::npos) << y << text;
  }
}

// An arc length's integrand values come out of the same budget: the length of sin nested
// 20 deep runs out of a million instructions (reading 无法计算, with no box), where the
// integrand alone runs several millions; an ordinary length within the allowance is printed.
TEST_F(ReportWorkTest, ArcLengthsSpendTheSameAllowance) {
  auto nested = TurningPointsFunction(NestedSine(20), 0, 1, 10000);
  nested->ShowMax = nested->ShowMin = nested->ShowGuai = false;
  ASSERT_TRUE(nested->GetPoints());
  ExpressionEngine engine;
  ItemPlaneFunctions fns(*nested, engine, 0, 1'000'000);
  ASSERT_TRUE(fns.PrepareFirst());
  EXPECT_FALSE(fns.ArcLength(0, 1));
  EXPECT_TRUE(fns.RanOutOfWork());
  EXPECT_TRUE(messages.recorder.messages.empty());

  auto ordinary = TurningPointsFunction("x^2", 0, 1, 10000);
  ASSERT_TRUE(ordinary->GetPoints());
  ItemPlaneFunctions plain(*ordinary, engine, 0, ordinary->ReportWorkLeft());
  ASSERT_TRUE(plain.PrepareFirst());
  const std::optional<double> length = plain.ArcLength(0, 1);
  ASSERT_TRUE(length);
  // sqr(5)/2 + asinh(2)/4
  EXPECT_NEAR(*length, std::sqrt(5.0) / 2 + std::asinh(2.0) / 4, 1e-7);
  EXPECT_FALSE(plain.RanOutOfWork());

  // A curve that turns 636 times with slopes up to 4000, whose certified length takes more
  // evaluations than the allowance holds: it reads nothing (无法计算) rather than a length that
  // is not certified, and stops there.
  for (int segments : {200, 10000}) {
    auto wiggly = TurningPointsFunction("x*sin(4*x)+x^2/10", 0, 1000, segments);
    ASSERT_TRUE(wiggly->GetPoints());
    ItemPlaneFunctions fns2(*wiggly, engine, 0, wiggly->ReportWorkLeft());
    ASSERT_TRUE(fns2.PrepareFirst());
    EXPECT_FALSE(fns2.ArcLength(0, 1000)) << segments;
    EXPECT_TRUE(fns2.RanOutOfWork()) << segments;
  }
  EXPECT_TRUE(messages.recorder.messages.empty());
}

}  // namespace
