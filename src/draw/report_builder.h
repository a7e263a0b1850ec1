// Builds the analysis report of a 2D function item line by line, each line ended by
// CrLfText, every number in the general single text with the digits its bounds fix.
#pragma once

#include <optional>
#include <string>

#include "expr/ball.h"

namespace curvanta {

// A number the report prints: its value and bounds that hold the true number. It is printed
// as the seven significant digits the bounds fix, as 0 where they hold 0 and do not fix them
// (FormatSevenDigitsWithin); the caller narrows the bounds until they fix seven.
struct ReportedNumber {
  double value = 0, lo = 0, hi = 0;

  // A number known exactly (a position the user typed, a range's end).
  static ReportedNumber Exact(double v) { return {v, v, v, {}}; }
  // A number known to lie in [lo, hi], v the best estimate (taken into the bounds).
  static ReportedNumber In(double v, double lo, double hi) { return {v, lo < v ? lo : v, hi > v ? hi : v, {}}; }
  // A number known to lie in a ball.
  static ReportedNumber Of(const Ball& b) { return In(b.Mid(), b.Lower(), b.Upper()); }
  // A number known to lie in a ball, and whether the ball fixes the seven digits it prints
  // (SevenDigitsOfBall); their text is then made once, here.
  static ReportedNumber Checked(const Ball& b, bool& fixed);
  std::string Text() const;

  // The text of the fixed seven digits, where Checked made it.
  std::string fixedText;
};

class ReportBuilder {
 public:
  explicit ReportBuilder(std::string& out) : out_(out) {}

  void Heading(const std::string& expressZ);
  void EmptyLine();
  void Maximum(const ReportedNumber& x, const ReportedNumber& y);
  void Minimum(const ReportedNumber& x, const ReportedNumber& y);
  void Inflection(const ReportedNumber& x, const ReportedNumber& y);
  // A change of sign of the derivative (a maximum's, a minimum's or an inflection point's)
  // where it cannot be told whether the function is continuous.
  void UndecidedMaximum(const ReportedNumber& x);
  void UndecidedMinimum(const ReportedNumber& x);
  void UndecidedInflection(const ReportedNumber& x);
  // The length is written from its double value, to seven digits.
  void ArcLength(float from, float to, double length);
  void ArcLengthFailed(float from, float to);
  void TangentHeading();
  void TangentPointX(const ReportedNumber& x, const ReportedNumber& y);
  void TangentPointA(const ReportedNumber& a, const ReportedNumber& r);
  void Slope(const ReportedNumber& m);
  void SlopeInfinite();
  void NormalHeading();
  void NormalPointX(const ReportedNumber& x, const ReportedNumber& y);
  void NormalPointA(const ReportedNumber& a, const ReportedNumber& r);
  void CurvatureHeading();
  void CurvaturePosition(const ReportedNumber& x, const ReportedNumber& y);
  void Curvature(const ReportedNumber& k);
  void CurvatureRadius(const ReportedNumber& r);
  void CurvatureCentre(const ReportedNumber& cx, const ReportedNumber& cy);
  // The analysis stopped here: the work it is allowed beside the drawing is spent.
  void WorkRanOut();

  const std::string& text() const { return out_; }

 private:
  void Line(const std::string& line);
  std::string& out_;
};

}  // namespace curvanta
