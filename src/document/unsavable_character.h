// Where a document holds a character that GBK, the encoding of documents, has no code for:
// the graph (or the coordinate system) whose record holds it first, and that character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scene/axes_settings.h"
#include "scene/scene.h"

namespace curvanta {

struct UnsavableCharacter {
  int32_t graphPosition = 0;  // the graph's position in the collection, from 1; 0: the coordinate system
  std::string character;      // as UTF-8
};

// The first character without a GBK code in the records of `scene` (in collection order),
// then in the coordinate-system record of `axes`; nothing when every character has one.
std::optional<UnsavableCharacter> FindUnsavableCharacter(const Scene& scene, const AxesSettings& axes);

// The name of the coordinate system in the refusal.
inline constexpr char kCoordinateSystemPart[] = "坐标系";

// The refusal of a save: "文档中有无法保存的字符", then a line naming the part that holds the
// character (`partLine`: the graph's line in the graph list, or kCoordinateSystemPart), then
// the character in quotes.
std::string UnsavableCharacterText(const std::string& partLine, const std::string& character);

}  // namespace curvanta
