// Finding the first character of a document that GBK lacks, record by record.
#include "document/unsavable_character.h"

#include "common/gbk_codec.h"
#include "document/records.h"

namespace curvanta {

// Every item counts toward the position, even one of neither record kind, whose empty record finds
// nothing. This keeps position equal to the collection position. The axes record is checked last
// and reported as 0.
std::optional<UnsavableCharacter> FindUnsavableCharacter(const Scene& scene, const AxesSettings& axes) {
  int32_t position = 0;
  for (const auto& [key, item] : scene.FunSurfs) {
    ++position;
    std::string record;
    if (IsGraphRecordKind(item->GraphType))
      record = Save(*item);
    else if (IsTableRecordKind(item->GraphType))
      record = SaveTable(*item);
    if (auto character = FirstCharacterGbkLacks(record)) return UnsavableCharacter{position, *character};
  }
  if (auto character = FirstCharacterGbkLacks(Save(axes))) return UnsavableCharacter{0, *character};
  return std::nullopt;
}

std::string UnsavableCharacterText(const std::string& partLine, const std::string& character) {
  // The character is quoted in full-width quotes on its own line.
  return "文档中有无法保存的字符\n" + partLine + "\n“" + character + "”";
}

}  // namespace curvanta
