// CPU cost of the analysis report against the drawing it comes with: sin nested 20, 30 and 50
// deep around sin(300*x), and curves whose derivatives are rounding noise, at 10,000 segments,
// sampled and drawn without the report and with its extrema and inflection points; plus the
// forming and parsing of the nested sines' derivative texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/gl_api.h"
#include "common/globals.h"
#include "draw/graph_draw.h"
#include "draw/report_sink.h"
#include "expr/derivative_text.h"
#include "expr/expression_parser.h"
#include "graph/graph_item.h"

using namespace curvanta;

namespace {

std::string NestedSine(int depth) {
  std::string text = "sin(300*x)";
  for (int k = 0; k < depth; ++k) text = "sin(" + text + ")";
  return text;
}

// y = f(x) on [from, to] in 10,000 segments, the curve drawn and, with `report`, its maxima,
// minima and inflection points listed and marked.
std::shared_ptr<GraphItem> ReportedItem(const std::string& y, float from, float to, bool report) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x", y, 1,
                              10000, from, to, from, to, 4, 0, 0, 255, 2, 4, 2, 2, false, false,
                              false, 0);
  GraphItem& g = *item;
  g.FunForm = FormKind::Explicit;
  g.Show2DCurve = true;
  g.ShowMax = g.ShowMin = g.ShowGuai = report;
  g.MaxSize = g.MinSize = g.GuaiSize = 3;
  g.MaxSymbol = g.MinSymbol = g.GuaiSymbol = 1;
  return item;
}

// Sampling and drawing, as one drawing of the graph does them, with a GL layer that does
// nothing. The report's length is counted to show it was written.
void DrawRepeatedly(benchmark::State& state, const std::string& y, float from, float to) {
  const bool report = state.range(1) != 0;
  ResetGlobals();
  GraphMode = 1;
  auto item = ReportedItem(y, from, to, report);
  ScopedStringReport text;
  NullGl gl;
  ScopedGl guard(&gl);
  for (auto _ : state) {
    text.sink.text.clear();
    if (!item->GetPoints()) {
      state.SkipWithError("sampling failed");
      return;
    }
    DrawGraphItem(*item);
  }
  state.counters["report_chars"] = double(text.text().size());
}

void BM_NestedSine(benchmark::State& state) {
  DrawRepeatedly(state, NestedSine(int(state.range(0))), 0, 1);
}
BENCHMARK(BM_NestedSine)
    ->ArgsProduct({{20, 30, 50}, {0, 1}})
    ->ArgNames({"depth", "report"})
    ->Unit(benchmark::kMillisecond);

// Lines and identities whose derivatives are rounding noise: every sign change of the noise is
// examined before it is dismissed.
const struct {
  const char* y;
  float from, to;
} kNoiseCurves[] = {{"(x^2-9)/(x-3)", 0, 5}, {"sqr(x^2)", 0.5f, 3}, {"sin(2*x)-2*sin(x)*cos(x)", -5, 5}};

void BM_NoiseDerivative(benchmark::State& state) {
  const auto& curve = kNoiseCurves[state.range(0)];
  state.SetLabel(curve.y);
  DrawRepeatedly(state, curve.y, curve.from, curve.to);
}
BENCHMARK(BM_NoiseDerivative)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"curve", "report"})
    ->Unit(benchmark::kMillisecond);

// The first and second derivative texts formed and parsed, as a report with inflection
// points forms them.
void BM_NestedSineDerivativeTexts(benchmark::State& state) {
  const std::string text = NestedSine(int(state.range(0)));
  ExpressionEngine engine;
  size_t chars = 0;
  for (auto _ : state) {
    const std::string d1 = DerivativeText(text);
    const std::string d2 = DerivativeText(d1);
    std::string postfix;
    engine.InfixToPostfix(d1, postfix, kDerivedTextLimits);
    engine.InfixToPostfix(d2, postfix, kDerivedTextLimits);
    chars = d1.size() + d2.size();
    benchmark::DoNotOptimize(postfix);
  }
  state.counters["derivative_chars"] = double(chars);
}
BENCHMARK(BM_NestedSineDerivativeTexts)->Arg(20)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
