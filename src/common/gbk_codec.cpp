// GBK conversion over glibc iconv ("CP936").
#include "common/gbk_codec.h"

#include <iconv.h>

#include <cerrno>

namespace curvanta {

namespace {

// One conversion descriptor per call: iconv keeps shift state, and calls are rare.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns false at the first byte it cannot convert, with
  // `in` left at that byte.
  bool run(std::string_view& in, std::string& out) {
    char buffer[4096];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t srcLeft = in.size();
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, size_t(dst - buffer));
      in = std::string_view(src, srcLeft);
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  Converter c("CP936", "UTF-8");
  if (!c.ok()) return std::nullopt;
  std::string out;
  out.reserve(utf8.size());
  if (!c.run(utf8, out)) return std::nullopt;
  return out;
}

std::optional<std::string> FirstCharacterGbkLacks(std::string_view utf8) {
  Converter c("CP936", "UTF-8");
  std::string out;
  if (!c.ok() || c.run(utf8, out)) return std::nullopt;
  // `utf8` now starts at the character the conversion stopped at.
  const unsigned char lead = static_cast<unsigned char>(utf8.front());
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > utf8.size()) return std::string("\xEF\xBF\xBD");  // U+FFFD
  return std::string(utf8.substr(0, length));
}

std::string GbkToUtf8(std::string_view gbk) {
  Converter c("UTF-8", "CP936");
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  if (!c.ok()) return out;
  while (!c.run(gbk, out)) {
    out += "\xEF\xBF\xBD";  // U+FFFD
    gbk.remove_prefix(1);
  }
  return out;
}

}  // namespace curvanta
