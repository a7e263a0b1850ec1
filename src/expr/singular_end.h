// The end of an arc-length range where the curve's slope becomes infinite (a vertical
// tangent): the integrand grows like a power of the distance to the end, and the last small
// piece is integrated from that power law instead of from values no float can reach.
#pragma once

#include <cstdint>

#include "expr/kronrod_panel.h"

namespace curvanta {

struct SingularEnd {
  bool failed = false;     // a value failed: the integral cannot be taken
  bool powerLaw = false;   // the integrand grows like a power of the distance to the end
  bool integrable = true;  // false: it grows like 1/distance or faster, the integral is infinite
  float inner = 0;         // where the rest of the range begins (the end itself without a power law)
  double piece = 0;        // the integral over the piece between the end and `inner`
  int32_t evaluations = 0;
};

// Looks at the integrand near `end` of the range [end, other] (either order). Four values
// at distances d, d/4, d/16, d/64 from the end (d about 1024 floats, or a millionth of the
// range where floats are denser) are fitted by log f = log C + p log s + c s in the distance
// s. Where the first three fit and the fourth agrees with them to a millionth, and the
// integrand grows (p < -0.05), the integrand follows C s^p (1 + c s) on [0, d]: the piece is
// that integrated, and `inner` lies at distance d. A power p of -1 or below is not
// integrable (nor, as the fit cannot tell it from -1, one above -0.98). Anything else (a smooth end, a slower growth) leaves the end to the panels.
SingularEnd ExamineEnd(const FloatIntegrand& f, float end, float other);

}  // namespace curvanta
