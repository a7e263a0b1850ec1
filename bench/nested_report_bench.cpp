// CPU cost of the analysis report against the drawing it comes with: sin nested 20, 30 and 50
// deep around sin(300*x) at 10,000 segments, sampled and drawn without the report and with
// its extrema and inflection points; plus the forming and parsing of its derivative texts.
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

// y = the nested sine on [0, 1] in 10,000 segments, the curve drawn and, with `report`, its
// maxima, minima and inflection points listed and marked.
std::shared_ptr<GraphItem> NestedItem(int depth, bool report) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, CoordKind::Plane, "0", "x",
                              NestedSine(depth), 1, 10000, 0, 1, 0, 1, 4, 0, 0, 255, 2, 4, 2, 2,
                              false, false, false, 0);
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
void BM_NestedSine(benchmark::State& state) {
  const int depth = int(state.range(0));
  const bool report = state.range(1) != 0;
  ResetGlobals();
  GraphMode = 1;
  auto item = NestedItem(depth, report);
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
BENCHMARK(BM_NestedSine)
    ->ArgsProduct({{20, 30, 50}, {0, 1}})
    ->ArgNames({"depth", "report"})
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
