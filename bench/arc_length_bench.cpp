// Cost of one arc length in the analysis report, for each curve of the report's arc-length
// table (long oscillating ranges, ends with a vertical tangent, poles), and all of them in one
// run. Each figure is the time the report spends on that length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/globals.h"
#include "common/message_service.h"
#include "draw/item_plane_functions.h"
#include "expr/expression_parser.h"
#include "graph/graph_item.h"
#include "support/analysed_function.h"

using namespace curvanta;

namespace {

struct LengthCase {
  const char* name;
  const char* x;
  const char* y;
  int32_t form;
  int32_t coord;
  float from, to;
};

const LengthCase kCases[] = {
    {"sin_0_2pi", "x", "sin(x)", FormKind::Explicit, CoordKind::Plane, 0, 6.2831853f},
    {"cos_-pi_pi", "x", "cos(x)", FormKind::Explicit, CoordKind::Plane, -3.1415927f, 3.1415927f},
    {"sin_0_100", "x", "sin(x)", FormKind::Explicit, CoordKind::Plane, 0, 100},
    {"sin3x_0_188.5", "x", "sin(3*x)", FormKind::Explicit, CoordKind::Plane, 0, 188.5f},
    {"sqr_0_1", "x", "sqr(x)", FormKind::Explicit, CoordKind::Plane, 0, 1},
    {"half_circle", "x", "sqr(1-x^2)", FormKind::Explicit, CoordKind::Plane, -1, 1},
    {"1/x_pole", "x", "1/x", FormKind::Explicit, CoordKind::Plane, -1, 1},
    {"tan_pole", "x", "tan(x)", FormKind::Explicit, CoordKind::Plane, 0, 3},
    {"abs_-1_2", "x", "abs(x)", FormKind::Explicit, CoordKind::Plane, -1, 2},
    {"ellipse", "3*cos(u)", "2*sin(u)", FormKind::Parametric, CoordKind::Plane, 0, 6.2831853f},
    {"cardioid", "a", "1+cos(a)", FormKind::Explicit, CoordKind::Polar, 0, 6.2831853f},
    {"exp_0_1", "x", "exp(x)", FormKind::Explicit, CoordKind::Plane, 0, 1},
};

std::shared_ptr<GraphItem> Item(const LengthCase& c) {
  auto item = GraphItem::Init(1, "", GraphKind::Function2D, c.coord, "0", c.x, c.y, 1, 100, 0, 1,
                              c.from, c.to, 4, 0, 0, 255, 2, 4, 2, 2, false, false, false, 0);
  item->FunForm = c.form;
  return item;
}

// One length as the report takes it: the derivative texts formed and parsed, then integrated.
void Length(const LengthCase& c) {
  auto item = Item(c);
  ExpressionEngine evaluator;
  ItemPlaneFunctions functions(*item, evaluator, 0);
  if (!functions.PrepareFirst()) return;
  auto length = functions.ArcLength(c.from, c.to);
  benchmark::DoNotOptimize(length);
}

void BM_ArcLength(benchmark::State& state) {
  ResetGlobals();
  ScopedMessageRecorder messages;
  const LengthCase& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  for (auto _ : state) Length(c);
}
BENCHMARK(BM_ArcLength)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond);

void BM_ArcLengthTableTotal(benchmark::State& state) {
  ResetGlobals();
  ScopedMessageRecorder messages;
  for (auto _ : state)
    for (const LengthCase& c : kCases) Length(c);
}
BENCHMARK(BM_ArcLengthTableTotal)->Unit(benchmark::kMillisecond);

// The arc length the report of BM_AnalysedFunctionReport10000 (draw_lists_bench) takes: over
// the middle half of the drawn range of x*sin(x)+x^2/10 at 10,000 segments.
void BM_ArcLengthOfAnalysedFunction10000(benchmark::State& state) {
  ResetGlobals();
  ScopedMessageRecorder messages;
  auto item = AnalysedFunction(1, 10000, -10, 10, 50);
  for (auto _ : state) {
    ExpressionEngine evaluator;
    ItemPlaneFunctions functions(*item, evaluator, 0);
    if (!functions.PrepareFirst()) return;
    auto length = functions.ArcLength(item->LenFrom, item->LenTo);
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_ArcLengthOfAnalysedFunction10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
