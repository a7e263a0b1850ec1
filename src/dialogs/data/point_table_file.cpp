// Writing and reading point table files.
#include "dialogs/data/point_table_file.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/number_text.h"
#include "common/program_texts.h"
#include "file_saving/user_file_writer.h"

namespace curvanta {

namespace {

// Every exported line ends with CR LF, including the final empty line.
const char* const kCrLf = "\r\n";
constexpr char kFileTooLarge[] = "文件太大，无法导入";

// Tokens and AsToken use this same set of separators, so an exported cell always reads back as
// exactly one token.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The cell text as one token: without blanks, Tabs and line breaks.
std::string AsToken(const std::string& text) {
  // Removes separators instead of replacing them, so "1 2\t3" becomes "123".
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsSeparator(c)) out.push_back(c);
  return out;
}

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes) {
  // Byte values C0, C1, F5 to FF, and any continuation byte (80 to BF) found where a lead byte is
  // expected, all reach the else branch and fail.
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails; for example, a lone E2 as the last byte
    // needs i+2 < n.
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(bytes[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Rejects three-byte forms below 0x800, UTF-16 surrogates, and four-byte forms outside 0x10000
    // to 0x10FFFF. Two-byte overlong forms are already excluded by the C2 lower bound.
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

// Each byte of 80 or above becomes two bytes; for example, E9 becomes C3 A9 (3 joined with C0,
// then 29 joined with 80).
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The tokens of a text, at most `limit` of them. Every blank, Tab or line end (CR LF, CR or
// LF) ends one token, and the last line ends as if it had a line end.
class Tokens {
 public:
  // Consecutive separators produce empty tokens, so "a  b" (two blanks) gives "a", "", "b" and an
  // empty cell keeps its place. The limit stops the scan once enough tokens are stored.
  Tokens(std::string_view text, size_t limit) {
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n && tokens_.size() < limit) {
      const size_t start = pos;
      while (pos < n && !IsSeparator(text[pos])) ++pos;
      tokens_.push_back(text.substr(start, pos - start));
      if (pos == n) break;  // the missing line end ends this token
      const char sep = text[pos];
      // CR LF counts as one separator; a lone CR or LF is also one.
      pos += (sep == '\r' && pos + 1 < n && text[pos + 1] == '\n') ? 2 : 1;
      // A text ending in a blank or Tab still has its last line's end to come.
      if (pos == n && (sep == ' ' || sep == '\t') && tokens_.size() < limit) tokens_.push_back({});
    }
  }
  // Token `i`, or "" past the last one.
  std::string_view operator[](size_t i) const { return i < tokens_.size() ? tokens_[i] : std::string_view(); }

 private:
  // The views point into the text passed to the constructor, so that text must outlive the Tokens.
  std::vector<std::string_view> tokens_;
};

// A count token: its leading number rounded half to even, or -1 when outside 0..201.
int32_t CountOf(std::string_view token) {
  // The negated test also turns NaN into -1. Rounding gives 2.5 → 2, 3.5 → 4, and 201.5 → 202,
  // which is out of range and so gives -1.
  const double v = RoundHalfEven(LeadingNumber(token));
  if (!(v >= 0.0 && v <= kTableCountLimit)) return -1;
  return static_cast<int32_t>(v);
}

Message Error(std::string text) {
  return Message{std::move(text), texts::kErrorTitle, MsgIcon::Error};
}

}  // namespace

const char* PointTableHeader(PointTableKind kind) {
  switch (kind) {
    case PointTableKind::Table2D:
      return "D2";
    case PointTableKind::Table25D:
      return "D25";
    case PointTableKind::Table3D:
      return "D3";
  }
  // Reached only for a value outside the enumeration.
  return "";
}

int32_t ValuesPerPoint(PointTableKind kind) { return kind == PointTableKind::Table3D ? 3 : 2; }

// For a 2D table with 3 columns, this writes "D2 3", then three lines "x y", then one empty line.
// Cells are read with a 1-based point index p+1 and value index v.
std::string PointTableText(PointTableKind kind, const PointTableGrid& grid, TableSize size) {
  const bool solid = kind == PointTableKind::Table3D;
  const int32_t columns = std::clamp(size.columns, 0, kTableCountLimit);
  const int32_t rows = solid ? std::clamp(size.rows, 0, kTableCountLimit) : 1;
  const char* sep = solid ? "\t" : " ";
  std::string out = PointTableHeader(kind);
  if (solid) out += sep + std::to_string(rows);
  out += sep + std::to_string(columns) + kCrLf;
  // Both counts are clamped, so at most 201 × 201 = 40401 points are written.
  const int32_t points = rows * columns;
  const int32_t values = ValuesPerPoint(kind);
  for (int32_t p = 0; p < points; ++p) {
    for (int32_t v = 1; v <= values; ++v) {
      if (v > 1) out += sep;
      out += AsToken(grid.text(p + 1, v));
    }
    out += kCrLf;
  }
  out += kCrLf;
  return out;
}

PointTableImport ReadPointTableText(PointTableKind kind, std::string_view bytes) {
  PointTableImport result;
  // The size is checked before the BOM is removed or any conversion happens.
  if (bytes.size() > kPointTableFileLimit) {
    result.outcome = PointTableImport::Outcome::Refused;
    result.refusal = Error(kFileTooLarge);
    return result;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::string converted;
  // The whole text is treated either as UTF-8 or, byte by byte, as Latin-1; the two are never
  // mixed.
  if (!IsUtf8(bytes)) {
    converted = Latin1ToUtf8(bytes);
    bytes = converted;
  }
  const bool solid = kind == PointTableKind::Table3D;
  const size_t firstValue = solid ? 3 : 2;
  // Reads only the header and the counts here; the full token pass happens once the counts are
  // known.
  const Tokens head(bytes, firstValue);
  // An exact, case-sensitive mismatch (for example, a "D25" file opened in a 2D dialog) returns
  // Ignored with no message.
  if (head[0] != PointTableHeader(kind)) return result;

  TableSize size;
  if (solid) {
    size.rows = CountOf(head[1]);
    size.columns = CountOf(head[2]);
  } else {
    size.rows = 1;
    size.columns = CountOf(head[1]);
  }
  if (size.rows < 0 || size.columns < 0) {
    result.outcome = PointTableImport::Outcome::Refused;
    result.refusal = Error("文件中的点数超出范围");
    return result;
  }
  // Both counts are at most 201, so the product cannot overflow, and it also caps how many tokens
  // are stored.
  const size_t points = size_t(size.rows) * size_t(size.columns);
  const size_t values = size_t(ValuesPerPoint(kind));
  const Tokens tokens(bytes, firstValue + points * values);
  result.outcome = PointTableImport::Outcome::Loaded;
  result.size = size;
  result.values.resize(points);
  // Tokens past the end come back empty. For example, "D2 2\r\n1 2\r\n3" loads the points (1, 2)
  // and (3, "").
  for (size_t p = 0; p < points; ++p)
    for (size_t v = 0; v < values; ++v)
      result.values[p].emplace_back(tokens[firstValue + p * values + v]);
  return result;
}

PointTableFileBytes ReadPointTableFile(const std::string& path) {
  PointTableFileBytes result;
  // The same message covers an empty path, a missing or non-regular file, a failed open and a read
  // error.
  const Message unreadable = Error("无法打开文件：\n" + path);
  std::error_code error;
  const std::filesystem::path file(path);
  // The error_code overloads report failures through `error` instead of throwing; a directory is
  // refused here.
  if (path.empty() || !std::filesystem::is_regular_file(file, error)) {
    result.refusal = unreadable;
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.refusal = unreadable;
    return result;
  }
  // Read at most one byte past the limit, whatever size the file reports.
  const uintmax_t reported = std::filesystem::file_size(file, error);
  if (!error && reported > kPointTableFileLimit) {
    result.refusal = Error(kFileTooLarge);
    return result;
  }
  // When file_size fails, the buffer is sized for the limit. Reading one byte more than expected
  // lets the check after the read catch a file that is over the limit, even when its reported size
  // was wrong.
  const uintmax_t expected = error ? kPointTableFileLimit : std::min<uintmax_t>(reported, kPointTableFileLimit);
  result.bytes.resize(size_t(expected) + 1);
  // A short read sets eof and fail but not bad, so only bad() counts as a failure, and gcount
  // gives the number of bytes actually read.
  in.read(result.bytes.data(), std::streamsize(result.bytes.size()));
  if (in.bad()) {
    result.bytes.clear();
    result.refusal = unreadable;
    return result;
  }
  result.bytes.resize(size_t(in.gcount()));
  if (result.bytes.size() > kPointTableFileLimit) {
    result.bytes.clear();
    result.refusal = Error(kFileTooLarge);
  }
  return result;
}

std::optional<Message> WritePointTableFile(const std::string& path, const std::string& text) {
  const WriteOutcome outcome = ReplaceOrWriteInPlace(path, text);
  // A WriteOutcome that converts to true means the write succeeded, so no message is returned.
  if (outcome) return std::nullopt;
  return Error(WriteFailureText(path, outcome));
}

}  // namespace curvanta
