// The graph dialog protocol after a dialog has built its item: add it to the document
// under a new ID, or copy it into the graph being edited, with sampling as the acceptance
// test. Shared by every graph dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/document_host.h"
#include "common/globals.h"
#include "common/message_service.h"
#include "graph/graph_item.h"

namespace curvanta {

// The text an edited graph's list line takes.
using EditLineText = std::function<std::string(const GraphItem&)>;

struct CommitOptions {
  // Tables of points: copied with TabEqualTo and never sampled.
  bool table = false;
  // The new text of an edited graph's list line.
  EditLineText editLine;
};

// Steps after the build. A new graph gets LastGraphID + 1 and joins both scenes only when
// its sampling succeeds (LastGraphID stays raised either way). An edit samples the new
// values first and changes nothing when that fails; otherwise the graph copies them in
// both scenes, is sampled, gets its new line, and the drawing is rebuilt. True on success:
// EditMode is then False and the main window repainted, and the dialog closes.
bool CommitGraph(const std::shared_ptr<GraphItem>& item, const CommitOptions& options,
                 DocumentHost& host);

// The end of a graph dialog's OK: shows the refusal, or hands the built graph to CommitGraph
// with the text its edited line takes. True when the dialog closes.
bool CommitAccepted(const std::optional<Message>& refusal, const std::shared_ptr<GraphItem>& item,
                    const EditLineText& editLine, DocumentHost& host);

// The same on the outcome of a dialog's own steps of OK, after enabling the playback entries
// when the outcome says they were.
template <class Outcome>
bool CommitOutcome(const Outcome& out, const EditLineText& editLine, DocumentHost& host) {
  if constexpr (requires { out.playbackEnabled; }) {
    if (out.playbackEnabled) host.enablePlayback();
  }
  return CommitAccepted(out.refusal, out.item, editLine, host);
}
// And for a dialog that sets the document's kind: first the document becomes `graphMode` when
// the outcome says GraphMode was set.
template <class Outcome>
bool CommitOutcome(const Outcome& out, int32_t graphMode, const EditLineText& editLine,
                   DocumentHost& host) {
  if (out.graphModeSet) GraphMode = graphMode;
  return CommitOutcome(out, editLine, host);
}

// GetPoints that never lets an exception out (an unexpected fault counts as a failure).
bool SampleSafely(GraphItem& item);

}  // namespace curvanta
