// A ball: a midpoint and a radius that always hold the exact value of what was computed,
// the analysis's one kind of bounded number (an owning handle on the ball library's arb_t).
#pragma once

#include <arb.h>

#include <optional>

namespace curvanta {

// Working precisions, in bits, of the ball computations: a result is computed again at twice
// the precision until it is narrow enough for its use (Ziv's strategy), up to the last.
inline constexpr slong kFirstPrecision = 64;
inline constexpr slong kLastPrecision = 2048;

class Ball {
 public:
  Ball() { arb_init(b_); }
  explicit Ball(double v) {
    arb_init(b_);
    arb_set_d(b_, v);
  }
  // A ball that holds [lo, hi] (lo <= hi): from lo itself to hi or a little beyond (its
  // radius has fewer bits than a double); SpanningTo from a little below lo to hi itself.
  static Ball Spanning(double lo, double hi);
  static Ball SpanningTo(double lo, double hi);
  Ball(const Ball& o) {
    arb_init(b_);
    arb_set(b_, o.b_);
  }
  Ball(Ball&& o) noexcept {
    arb_init(b_);
    arb_swap(b_, o.b_);
  }
  Ball& operator=(const Ball& o) {
    if (this != &o) arb_set(b_, o.b_);
    return *this;
  }
  Ball& operator=(Ball&& o) noexcept {
    arb_swap(b_, o.b_);
    return *this;
  }
  ~Ball() { arb_clear(b_); }

  arb_ptr get() { return b_; }
  arb_srcptr get() const { return b_; }

  // The midpoint rounded to the nearest double; the lower and upper ends rounded outward.
  double Mid() const;
  double Lower() const;
  double Upper() const;
  // Bounds that hold the ball, made in doubles from the midpoint (Mid, into `mid`) and the
  // radius: a few units in their last place beyond Lower and Upper (a radius below 2^-1000
  // counts as 2^-1000), for less work; false where the ball is not finite or is beyond doubles.
  bool LooseBounds(double& lo, double& mid, double& hi) const;
  bool IsFinite() const { return arb_is_finite(b_) != 0; }
  bool HoldsZero() const { return arb_contains_zero(b_) != 0; }
  bool IsExactZero() const { return arb_is_zero(b_) != 0; }
  bool IsExact() const { return arb_is_exact(b_) != 0; }
  // +1 or -1 where the whole ball lies above or below 0; 0 where it holds 0 or is not finite.
  int Sign() const;
  // Whether the two balls share a point.
  bool Overlaps(const Ball& o) const { return arb_overlaps(b_, o.b_) != 0; }

 private:
  static Ball Spanning(double lo, double hi, bool toHi);
  arb_t b_;
};

}  // namespace curvanta
