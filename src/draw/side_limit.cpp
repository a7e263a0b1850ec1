// The value a function closes on beside a point, from its values at halving distances.
#include "draw/side_limit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/derivative_sign.h"

namespace curvanta {

namespace {

// Values that agree to this part of their size are settled: no halving more changes a digit
// the report prints, or its last digit's rounding.
constexpr double kSettled = 0x1p-44;
// Sides that close on values this close (relative) meet: far below the digits printed, and
// above the rounding of a double evaluation.
constexpr double kSidesMeet = 0x1p-40;
// Values at neighbouring doubles that agree to this much of their size: f is regular there and
// its own value stands.
constexpr double kAgree = 0x1p-30;
constexpr int kMaxHalvings = 64;
// How many changes in a row far below the digits printed settle the values.
constexpr size_t kTinyChangesThatSettle = 3;
// Values that grew this many times from the first distance to the last without settling run
// off towards the point.
constexpr double kRunsOff = 16;

}  // namespace

namespace {

struct Walked {
  double distance, value;
};

struct Extrapolated {
  double value, uncertainty;
};

// The parabola through three values at their distances, at distance 0.
double ParabolaAtZero(const Walked& a, const Walked& b, const Walked& c) {
  return a.value * (b.distance * c.distance) / ((a.distance - b.distance) * (a.distance - c.distance)) +
         b.value * (a.distance * c.distance) / ((b.distance - a.distance) * (b.distance - c.distance)) +
         c.value * (a.distance * b.distance) / ((c.distance - a.distance) * (c.distance - b.distance));
}

// Values of a smooth function at halving distances from a point, extrapolated to it: the
// parabola through each three in a row, at distance 0, leaves out only the third power of the
// distance. Neighbouring extrapolations differ by about that and by the scatter of the
// evaluation, and the differences shrink by a ratio r (1/8 a halving, where the function is
// smooth in the distance; nearer 1 where it is not, as a root of the distance): the changes still
// to come add up to at most the last difference times r / (1 - r). An extrapolation may be off
// by twice its difference from the one before and by those changes; the best is the one with the
// least of it. Differences that do not shrink give nothing.
std::optional<Extrapolated> ExtrapolatedToThePoint(const std::vector<Walked>& walked) {
  std::optional<Extrapolated> best;
  std::vector<double> run;  // the extrapolations in a row, up to one that is not finite
  for (size_t e = 2; e < walked.size(); ++e) {
    const double at = ParabolaAtZero(walked[e - 2], walked[e - 1], walked[e]);
    if (!std::isfinite(at)) {
      run.clear();
      continue;
    }
    run.push_back(at);
    if (run.size() < 3) continue;
    const size_t n = run.size();
    const double difference = std::fabs(run[n - 1] - run[n - 2]);
    const double before = std::fabs(run[n - 2] - run[n - 3]);
    if (!(difference < before)) continue;
    const double ratio = difference / before;
    const double uncertainty = 2 * difference + difference * ratio / (1 - ratio);
    if (!best || uncertainty < best->uncertainty) best = Extrapolated{at, uncertainty};
  }
  return best;
}

// Whether the last `count` changes of the walk are all far below the digits printed.
bool LastChangesTiny(const std::vector<Walked>& walked, size_t count) {
  if (walked.size() < count + 1) return false;
  for (size_t i = walked.size() - count; i < walked.size(); ++i) {
    const double size = std::max(std::fabs(walked[i].value), std::fabs(walked[i - 1].value));
    if (!(std::fabs(walked[i].value - walked[i - 1].value) <= kSettled * size)) return false;
  }
  return true;
}

// f at the distances reach, reach / 2, ... from x towards `limit`, as SideLimit describes.
std::vector<Walked> WalkTowards(const ValueFunction& f, double x, double limit, double reach,
                                double closest) {
  std::vector<Walked> walked;
  const double nearest = std::nextafter(x, limit);
  double distance = std::min(reach, std::fabs(limit - x));
  double previousPosition = limit;
  for (int k = 0; k <= kMaxHalvings; ++k, distance /= 2) {
    const bool nearestReached = k == kMaxHalvings || distance <= std::fabs(nearest - x);
    const bool closestReached = distance / 2 < closest;
    const double position = nearestReached && !closestReached ? nearest
                                                              : PositionToward(x, distance, limit);
    if (position != previousPosition && position != x) {
      previousPosition = position;
      if (const std::optional<double> v = f(position))
        walked.push_back(Walked{std::fabs(position - x), *v});
      // Values that keep agreeing to far below the digits printed: no halving more changes
      // them. (Two scattered values may agree by chance, three changes in a row do not.)
      if (LastChangesTiny(walked, kTinyChangesThatSettle)) break;
    }
    if (nearestReached || closestReached) break;
  }
  return walked;
}

}  // namespace

SideLimit ApproachFromOneSide(const ValueFunction& f, double x, double limit, double reach,
                              double closest) {
  SideLimit side;
  if (!std::isfinite(x) || !std::isfinite(limit) || x == limit || !(reach > 0)) return side;
  const std::vector<Walked> walked = WalkTowards(f, x, limit, reach, closest);
  if (walked.empty()) return side;
  side.value = walked.back().value;
  // The values converge while each change is no larger than the one before; where a change
  // grows again the evaluation's scatter has taken over (or the walk runs into a pole).
  auto change = [&walked](size_t i) { return std::fabs(walked[i].value - walked[i - 1].value); };
  size_t last = 0;  // the last value of the converging run
  if (walked.size() >= 2) {
    last = 1;
    while (last + 1 < walked.size() && change(last + 1) <= change(last)) ++last;
  }
  const double first = walked.size() >= 2 ? change(1) : 0;
  const double smallest = last >= 1 ? change(last) : 0;
  const bool agreed = LastChangesTiny(walked, kTinyChangesThatSettle);
  if (last == 0 || !(agreed || smallest <= first / 2)) {
    side.runsOff = std::fabs(walked.back().value) > kRunsOff * std::fabs(walked.front().value);
    return side;
  }
  // The changes still to come add up to at most smallest * r / (1 - r) where they keep
  // shrinking by the ratio r of the last two; the scatter of the evaluation is the larger of
  // the smallest change and the one after it (two scattered values may agree by chance).
  double ratio = last >= 2 && change(last - 1) > 0 ? smallest / change(last - 1) : 0.5;
  ratio = std::min(ratio, 0.9);
  const double scatter = last + 1 < walked.size() ? std::max(smallest, change(last + 1)) : smallest;
  side.settled = true;
  side.value = walked[last].value;
  side.uncertainty = smallest / (1 - ratio) + scatter;
  // Where the scatter stops the values short of the digits printed (a hole of cancelling
  // terms), their extrapolation to the point does better.
  const std::vector<Walked> converging(walked.begin(), walked.begin() + std::ptrdiff_t(last) + 1);
  if (const std::optional<Extrapolated> e = ExtrapolatedToThePoint(converging);
      e && e->uncertainty + scatter < side.uncertainty) {
    side.value = e->value;
    side.uncertainty = e->uncertainty + scatter;
  }
  return side;
}

double BothSides::Uncertainty() const {
  // Each side's value lies within its uncertainty of the limit, and so does their mean.
  return std::max(below.uncertainty, above.uncertainty);
}

BothSides ApproachFromBothSides(const ValueFunction& f, double x, double lo, double hi,
                                double reach, double closest) {
  return {ApproachFromOneSide(f, x, lo, reach, closest),
          ApproachFromOneSide(f, x, hi, reach, closest)};
}

// Whether the sides settle on values further apart than their uncertainties allow: a jump.
static bool Jump(const BothSides& sides) {
  const double gap = std::fabs(sides.below.value - sides.above.value);
  const double size = std::max(std::fabs(sides.below.value), std::fabs(sides.above.value));
  return gap > sides.below.uncertainty + sides.above.uncertainty + kSidesMeet * size;
}

// f's own value at the point where it agrees with the value both sides close on (to their
// uncertainty), the sides' value where it differs or fails (a removable hole).
static ValueAtPoint TheValueThere(const std::optional<double>& at, const BothSides& sides) {
  const double value = sides.Value(), uncertainty = sides.Uncertainty();
  if (at && std::fabs(*at - value) <= uncertainty + kSidesMeet * std::fabs(value))
    return ValueAtPoint{*at, uncertainty, false};
  return ValueAtPoint{value, uncertainty, true};
}

std::optional<ValueAtPoint> ValueClosedOn(const ValueFunction& f, double x, double lo, double hi,
                                          double reach, double closest, bool* breaks) {
  if (breaks) *breaks = false;
  const std::optional<double> at = f(x);
  const BothSides sides = ApproachFromBothSides(f, x, lo, hi, reach, closest);
  if (!sides.Settled()) {
    if (breaks) *breaks = sides.below.runsOff || sides.above.runsOff;
    return std::nullopt;
  }
  if (Jump(sides)) {
    if (breaks) *breaks = true;
    return std::nullopt;
  }
  return TheValueThere(at, sides);
}

AtPosition ExamineAt(const ValueFunction& f, double x, double lo, double hi, double reach) {
  AtPosition out;
  if (!std::isfinite(x)) return out;
  const std::optional<double> at = f(x);
  const bool inside = x >= lo && x <= hi;
  if (!inside) {
    if (!at) return out;
    out.kind = AtPosition::Kind::Value;
    out.value = *at;
    return out;
  }
  // The values next to x, within [lo, hi]: at the neighbouring doubles they must agree with
  // f(x), and 2^-10 of the reach away their mean must (the slope cancels there, so a regular
  // point passes and a hole, a jump or a run-off does not); at a limit, the one side within.
  const double near = std::ldexp(reach, -10);
  double spread = 0, size = at ? std::fabs(*at) : 0, sum = 0;
  bool agree = bool(at);
  int counted = 0;
  for (const double limit : {lo, hi}) {
    if (limit == x) continue;
    const std::optional<double> beside = f(std::nextafter(x, limit));
    const std::optional<double> farther = f(PositionToward(x, near, limit));
    if (!beside || !farther || !at) {
      agree = false;
      continue;
    }
    spread = std::max(spread, std::fabs(*beside - *at));
    size = std::max({size, std::fabs(*beside), std::fabs(*farther)});
    sum += *farther;
    ++counted;
  }
  const double meanOff =
      counted == 2 ? std::fabs(sum / 2 - *at) : counted == 1 ? std::fabs(sum - *at) : 0;
  if (agree && spread <= kAgree * size && meanOff <= kAgree * size) {
    out.kind = AtPosition::Kind::Value;
    out.value = *at;
    out.uncertainty = spread;
    return out;
  }
  const SideLimit below = ApproachFromOneSide(f, x, lo, reach);
  const SideLimit above = ApproachFromOneSide(f, x, hi, reach);
  if (below.runsOff || above.runsOff) {
    out.kind = AtPosition::Kind::RunsOff;
    return out;
  }
  // At a limit the one side within stands for both.
  const BothSides sides{x == lo ? above : below, x == hi ? below : above};
  if (!sides.Settled() || Jump(sides)) return out;
  const ValueAtPoint there = TheValueThere(at, sides);
  out.kind = AtPosition::Kind::Value;
  out.value = there.value;
  out.uncertainty = there.uncertainty;
  return out;
}

}  // namespace curvanta
