// The pages "颜色", "材质" and "外观" of the strip and 3D function dialogs: fill options with
// their swatches, the material list, and the model and smoothness options, shown from and
// read back into a SurfaceLook.
#pragma once

#include "dialogs/common/surface_look.h"

// The controls of the colour, material and appearance pages of the strip and 3D function dialogs
// and of the 2.5D and 3D table dialogs: the names they are found by (their objectName), each under
// a name that says what the control is; nothing else spells them. The table dialogs leave the
// pages' labels unnamed.
namespace curvanta::surface_look_controls {

// Page "颜色": the fill and its colours.
inline constexpr char kFillLeftToRight[] = "Option1";
inline constexpr char kFillFrontToBack[] = "Option3";
inline constexpr char kFillTopToBottom[] = "Option2";
inline constexpr char kFillSingle[] = "Option4";
inline constexpr char kFirstColourLabel[] = "Label1";
inline constexpr char kFirstColour[] = "Picture2";
inline constexpr char kSecondColourLabel[] = "Label5";
inline constexpr char kSecondColour[] = "Picture3";
inline constexpr char kSingleColour[] = "Picture4";
// Page "材质".
inline constexpr char kMaterialLabel[] = "Label7";
inline constexpr char kMaterials[] = "List1";
// Page "外观": the model and the smoothness.
inline constexpr char kModelFrame[] = "Frame1";
inline constexpr char kModelVertices[] = "Option5";
inline constexpr char kModelWireframe[] = "Option6";
inline constexpr char kModelSurface[] = "Option7";
inline constexpr char kSmoothnessFrame[] = "Frame2";
inline constexpr char kFaceted[] = "Option8";
inline constexpr char kSmooth[] = "Option9";
inline constexpr char kSmoothest[] = "Option10";

}  // namespace curvanta::surface_look_controls

class QButtonGroup;
class QListWidget;
class QWidget;

namespace curvanta {

class Swatch;
class TwoRowTabs;

class SurfaceLookPages {
 public:
  // Adds the three pages to `tabs`; their widgets belong to the tab widget.
  explicit SurfaceLookPages(TwoRowTabs* tabs);

  void Show(const SurfaceLook& look);
  void Read(SurfaceLook& look) const;

 private:
  QWidget* ColourPage();
  QWidget* MaterialPage();
  QWidget* AppearancePage();

  QButtonGroup* fill_ = nullptr;
  QButtonGroup* model_ = nullptr;
  QButtonGroup* smoothness_ = nullptr;
  Swatch* first_ = nullptr;
  Swatch* second_ = nullptr;
  Swatch* single_ = nullptr;
  QListWidget* materials_ = nullptr;
};

}  // namespace curvanta
