// Reading the analysis report in tests: the numbers on the lines that begin with a lead.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"

// The text after `lead` on each report line that has it, up to the line's end.
inline std::vector<std::string> TextsAfter(const std::string& text, const std::string& lead) {
  std::vector<std::string> found;
  for (size_t pos = text.find(lead); pos != std::string::npos; pos = text.find(lead, pos + 1)) {
    const size_t start = pos + lead.size();
    found.push_back(text.substr(start, text.find("\r\n", start) - start));
  }
  return found;
}

// The numbers of the report lines that contain `lead`: each value after "=" (pairs
// "x=..., y=..."), or the one number after the lead.
inline std::vector<std::vector<double>> Lines(const std::string& text, const std::string& lead) {
  std::vector<std::vector<double>> out;
  size_t pos = 0;
  while ((pos = text.find(lead, pos)) != std::string::npos) {
    const size_t end = text.find("\r\n", pos);
    const std::string line = text.substr(pos + lead.size(), end - pos - lead.size());
    std::vector<double> values;
    for (size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
      values.push_back(curvanta::LeadingNumber(std::string_view(line).substr(eq + 1)));
    }
    if (values.empty()) values.push_back(curvanta::LeadingNumber(line));
    out.push_back(values);
    pos = end;
  }
  return out;
}

// The report holds exactly one line containing `lead`, and its first number is `value`
// within `tolerance`.
inline void ExpectOneLine(const std::string& text, const std::string& lead, double value,
                          double tolerance) {
  const std::vector<std::vector<double>> lines = Lines(text, lead);
  ASSERT_EQ(lines.size(), 1u) << lead << "\n" << text;
  EXPECT_NEAR(lines[0][0], value, tolerance) << lead;
}
