// The document writer: the document text of the current generation (header code, record
// count, records, coordinate-system record) in its ".pgp" container, saved through the writer
// of the user's files.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "common/document_host.h"
#include "scene/axes_settings.h"
#include "scene/scene.h"

namespace curvanta {

// "S4" + kind digit (graphMode + 3), the record count, the records and the axes record.
std::string DocumentText(int32_t graphMode, const Scene& scene, const AxesSettings& axes);

enum class EncodeRefusal { UnencodableCharacter, TooLarge };

// The container: tag 8 and the text length as 16-bit little-endian values, then the text
// in GBK. Refused when a character has no GBK code or the text exceeds 65535 bytes.
std::variant<std::string, EncodeRefusal> EncodeDocument(const std::string& text);

// Saves the document (DocScene, DocAxes, GraphMode) to `path` as ReplaceOrWriteInPlace
// (file_saving/user_file_writer.h) writes it: as a rule through a new file that replaces the
// old one once complete; where that new file could not come out as the old one, or finds no
// room, into the old file itself, as a plain write would. True after a complete write;
// otherwise its message was shown ("无法写入文件：", the path, why where it can say, and
// "原文件可能已不完整" where a write in place could not put the old bytes back) and the old
// file is as it was, but for that last case. A document with a character GBK lacks is
// refused with a message that names the graph holding it first by its line in `graphList`
// (without a list, by the line the loader would give it) or the coordinate system, and the
// character.
bool SaveDocumentFile(const std::string& path, const DocumentHost* graphList = nullptr);

}  // namespace curvanta
