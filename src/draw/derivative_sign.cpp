// Signs of a derivative beside a position, from its bounds, its balls and its expansions.
#include "draw/derivative_sign.h"

#include <optional>

namespace curvanta {

namespace {

// The settings the expansions are tried with in turn: more terms where a quotient's cancelling
// terms leave too few, a higher precision where a leading coefficient holds 0.
constexpr ExpansionSettings kExpansionLadder[] = {
    {4, kFirstPrecision}, {8, 4 * kFirstPrecision}, {16, 16 * kFirstPrecision}, {32, kLastPrecision}};

int SeriesSign(const OneSidedSeries& series) {
  if (series.kind == OneSidedSeries::Kind::RunsOff) return series.runsOffSign;
  if (series.kind == OneSidedSeries::Kind::Flat) return series.flatSign;
  if (!series.HasLeading()) return 0;
  return series.Leading().Sign();
}

}  // namespace

SignsBeside DerivativeSigns::FromExpansions(double p) {
  SignsBeside s;
  bool anySide = false;
  for (const int side : {-1, 1}) {
    int sign = 0;
    for (const ExpansionSettings& settings : kExpansionLadder) {
      const std::optional<OneSidedSeries> series = f_.Expand(fn_, p, side, settings);
      if (f_.RanOutOfWork()) return s;
      if (!series) continue;
      anySide = true;
      sign = SeriesSign(*series);
      if (sign != 0 || series->kind == OneSidedSeries::Kind::Flat) break;
    }
    (side < 0 ? s.below : s.above) = sign;
  }
  s.broken = !anySide;
  return s;
}

SignsBeside DerivativeSigns::AtSample(double p) {
  const std::optional<Ball> b = f_.EvaluateBall(fn_, Ball(p), kFirstPrecision);
  if (b && b->Sign() != 0) return SignsBeside::Same(b->Sign());
  if (b) {
    SignsBeside s;
    s.zeroHere = b && b->IsExactZero();
    return s;
  }
  return FromExpansions(p);
}

SignsBeside DerivativeSigns::AtPoint(double p) {
  for (slong prec = kFirstPrecision; prec <= kLastPrecision; prec *= 2) {
    const std::optional<Ball> b = f_.EvaluateBall(fn_, Ball(p), prec);
    if (f_.RanOutOfWork()) return SignsBeside{};
    if (!b) continue;
    if (b->Sign() != 0) {
      SignsBeside s = SignsBeside::Same(b->Sign());
      s.value = b->Mid();
      return s;
    }
    if (b->IsExactZero()) break;
  }
  SignsBeside s = FromExpansions(p);
  return s;
}

}  // namespace curvanta
