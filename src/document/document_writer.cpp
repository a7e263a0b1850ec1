// Document text, container, and the save through the writer of the user's files.
#include "document/document_writer.h"

#include "file_saving/user_file_writer.h"
#include "common/gbk_codec.h"
#include "common/globals.h"
#include "common/message_service.h"
#include "document/records.h"
#include "document/unsavable_character.h"
#include "graph/list_lines.h"
#include "scene/scene_globals.h"

namespace curvanta {

// The kind digit is graphMode clamped to 1..3 plus 3, matching the loader's mapping of 4, 5, 6.
// For example, graph mode 2 with 3 records starts "S45 3 ", followed by the records and the axes
// record.
std::string DocumentText(int32_t graphMode, const Scene& scene, const AxesSettings& axes) {
  const int32_t digit = std::clamp(graphMode, 1, 3) + 3;
  return "S4" + std::to_string(digit) + " " + std::to_string(RecordCount(scene)) + " " +
         Save(scene) + Save(axes);
}

// The header is the bytes 8 and 0, then the GBK length low byte first. A 300-byte text gives 8, 0,
// 0x2C, 0x01. A length over 65535 cannot fit in two bytes, so it is refused as TooLarge.
std::variant<std::string, EncodeRefusal> EncodeDocument(const std::string& text) {
  std::optional<std::string> gbk = Utf8ToGbk(text);
  if (!gbk) return EncodeRefusal::UnencodableCharacter;
  if (gbk->size() > 0xFFFF) return EncodeRefusal::TooLarge;
  const size_t n = gbk->size();
  std::string bytes;
  bytes.reserve(4 + n);
  bytes += char(8);
  bytes += char(0);
  bytes += char(n & 0xFF);
  bytes += char((n >> 8) & 0xFF);
  bytes += *gbk;
  return bytes;
}

namespace {

// The line naming the part of the document that holds a character GBK lacks.
std::string UnsavablePartLine(const UnsavableCharacter& found, const DocumentHost* graphList) {
  if (found.graphPosition == 0) return kCoordinateSystemPart;
  const int line = found.graphPosition - 1;
  if (graphList && line < graphList->lineCount()) return graphList->lineText(line);
  // Used without a list, or when the list has fewer lines.
  return LoaderLineTextOrFallback(ListLineFieldsOf(*DocScene.FunSurfs.Item(found.graphPosition)), GraphMode);
}

}  // namespace

// The whole text is encoded before anything is written, so a refusal leaves the file untouched.
bool SaveDocumentFile(const std::string& path, const DocumentHost* graphList) {
  auto encoded = EncodeDocument(DocumentText(GraphMode, DocScene, DocAxes()));
  if (auto* refusal = std::get_if<EncodeRefusal>(&encoded)) {
    std::string text = "文档太大，无法保存";
    if (*refusal == EncodeRefusal::UnencodableCharacter) {
      // The search runs only for an unencodable character. If it finds nothing, the general
      // message is shown.
      const std::optional<UnsavableCharacter> found = FindUnsavableCharacter(DocScene, DocAxes());
      text = found ? UnsavableCharacterText(UnsavablePartLine(*found, graphList), found->character)
                   : "文档中有无法保存的字符";
    }
    ShowMessage(text, "出错", MsgIcon::Error);
    return false;
  }
  if (const WriteOutcome outcome = ReplaceOrWriteInPlace(path, std::get<std::string>(encoded)); !outcome) {
    ShowMessage(WriteFailureText(path, outcome), "出错", MsgIcon::Error);
    return false;
  }
  return true;
}

}  // namespace curvanta
