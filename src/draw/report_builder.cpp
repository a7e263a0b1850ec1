// The lines of the analysis report.
#include "draw/report_builder.h"

#include "common/globals.h"
#include "common/number_text.h"
#include "draw/analysis_texts.h"
#include "expr/seven_digits_of_ball.h"

namespace curvanta {

namespace rt = report_text;

// Checked tries the cheaper looser bounds first and, where their seven digits hold, keeps those
// bounds and their text with fixed set. Otherwise it falls back to the ball's own bounds, and
// fixed then says whether SevenDigitsOfBall found digits; where it did not, the caller must narrow
// the ball and call again.
ReportedNumber ReportedNumber::Checked(const Ball& b, bool& fixed) {
  // Looser bounds that fix seven digits fix the ball's own to the same digits.
  double lo = 0, mid = 0, hi = 0;
  // Where LooseBounds gives no bounds, or they fix no digits, control falls through to the ball's
  // own check below.
  if (b.LooseBounds(lo, mid, hi)) {
    if (std::optional<std::string> text = SevenDigitsTextWithin(lo, hi)) {
      fixed = true;
      // In widens the bounds to take in mid, so mid 1.5 with lo 1.6 and hi 2 yields lo 1.5.
      ReportedNumber n = In(mid, lo, hi);
      n.fixedText = std::move(*text);
      return n;
    }
  }
  // fixedText stays empty unless the digits are fixed, and Text relies on that emptiness.
  ReportedNumber n = Of(b);
  std::optional<std::string> text = SevenDigitsOfBall(b);
  fixed = text.has_value();
  if (text) n.fixedText = std::move(*text);
  return n;
}

// An empty fixedText means Checked fixed no digits (or the number was built another way), so the
// text is formatted from value and bounds each time.
std::string ReportedNumber::Text() const {
  return fixedText.empty() ? FormatSevenDigitsWithin(value, lo, hi) : fixedText;
}

namespace {
// No separators are added, so any spacing must come from the text constants themselves.
std::string Pair(const char* lead, const ReportedNumber& a, const char* mid,
                 const ReportedNumber& b) {
  return std::string(lead) + a.Text() + mid + b.Text();
}
}  // namespace

// Lines build up in call order in the caller's string, which must outlive this builder since only
// a reference is held.
void ReportBuilder::Line(const std::string& line) {
  out_ += line;
  out_ += CrLfText;
}

void ReportBuilder::Heading(const std::string& expressZ) { Line(std::string(rt::kHeading) + expressZ); }
// An empty line is just CrLfText.
void ReportBuilder::EmptyLine() { Line(std::string()); }
void ReportBuilder::Maximum(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kMaximum, x, rt::kYPart, y));
}
void ReportBuilder::Minimum(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kMinimum, x, rt::kYPart, y));
}
void ReportBuilder::Inflection(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kInflection, x, rt::kYPart, y));
}
// Only the position is printed, since no value is reported for an undecided point.
void ReportBuilder::UndecidedMaximum(const ReportedNumber& x) {
  Line(std::string(rt::kUndecidedMaximum) + x.Text());
}
void ReportBuilder::UndecidedMinimum(const ReportedNumber& x) {
  Line(std::string(rt::kUndecidedMinimum) + x.Text());
}
void ReportBuilder::UndecidedInflection(const ReportedNumber& x) {
  Line(std::string(rt::kUndecidedInflection) + x.Text());
}

// The ends are printed as single-precision numbers; the length comes from a plain double, not from
// bounds.
void ReportBuilder::ArcLength(float from, float to, double length) {
  Line(std::string(rt::kArcFrom) + FormatSingle(from) + rt::kArcTo + FormatSingle(to) +
       rt::kArcLength + FormatSevenDigits(length));
}

// This uses the same lead as ArcLength, with the failure text in place of the length.
void ReportBuilder::ArcLengthFailed(float from, float to) {
  Line(std::string(rt::kArcFrom) + FormatSingle(from) + rt::kArcTo + FormatSingle(to) +
       rt::kArcFailed);
}

void ReportBuilder::TangentHeading() { Line(rt::kTangentHeading); }
void ReportBuilder::TangentPointX(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kTangentPointX, x, rt::kYPart, y));
}
void ReportBuilder::TangentPointA(const ReportedNumber& a, const ReportedNumber& r) {
  Line(Pair(rt::kTangentPointA, a, rt::kRPart, r));
}
void ReportBuilder::Slope(const ReportedNumber& m) { Line(std::string(rt::kSlope) + m.Text()); }
// A vertical tangent prints kInfinity where the number would go.
void ReportBuilder::SlopeInfinite() { Line(std::string(rt::kSlope) + rt::kInfinity); }
void ReportBuilder::NormalHeading() { Line(rt::kNormalHeading); }
void ReportBuilder::NormalPointX(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kNormalPointX, x, rt::kYPart, y));
}
void ReportBuilder::NormalPointA(const ReportedNumber& a, const ReportedNumber& r) {
  Line(Pair(rt::kNormalPointA, a, rt::kRPart, r));
}
void ReportBuilder::CurvatureHeading() { Line(rt::kCurvatureHeading); }
void ReportBuilder::CurvaturePosition(const ReportedNumber& x, const ReportedNumber& y) {
  Line(Pair(rt::kCurvaturePosition, x, rt::kYPart, y));
}
void ReportBuilder::Curvature(const ReportedNumber& k) {
  Line(std::string(rt::kCurvature) + k.Text());
}
void ReportBuilder::CurvatureRadius(const ReportedNumber& r) {
  Line(std::string(rt::kCurvatureRadius) + r.Text());
}
void ReportBuilder::CurvatureCentre(const ReportedNumber& cx, const ReportedNumber& cy) {
  Line(Pair(rt::kCurvatureCentre, cx, rt::kYPart, cy));
}

void ReportBuilder::WorkRanOut() { Line(rt::kWorkRanOut); }

}  // namespace curvanta
