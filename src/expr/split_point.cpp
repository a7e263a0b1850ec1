// The shortest number of a stretch of the real line.
#include "expr/split_point.h"

#include <cstdint>
#include <cstring>

namespace curvanta {

double SimplestBetween(double lo, double hi) {
  if (lo <= 0 && hi >= 0) return 0;
  const bool negative = hi < 0;
  const double a = negative ? -hi : lo, b = negative ? -lo : hi;  // 0 < a < b
  uint64_t ua, ub;
  std::memcpy(&ua, &a, 8);
  std::memcpy(&ub, &b, 8);
  // Keep the leading bits of b that a shares; the first bit where they part is set in b.
  const uint64_t differ = ua ^ ub;
  if (differ == 0) return negative ? -b : b;
  const int bit = 63 - __builtin_clzll(differ);
  const uint64_t uc = ub & ~((uint64_t(1) << bit) - 1);
  double c;
  std::memcpy(&c, &uc, 8);
  if (!(c > a && c <= b)) c = b;
  return negative ? -c : c;
}

double SplitPoint(double lo, double hi) {
  const double whole = SimplestBetween(lo, hi);
  const double quarter = (hi - lo) / 4;
  if (whole > lo + quarter && whole < hi - quarter) return whole;
  const double m = SimplestBetween(lo + quarter, hi - quarter);
  if (m > lo && m < hi) return m;
  return lo + (hi - lo) / 2;
}

}  // namespace curvanta
