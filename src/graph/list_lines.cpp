// Graph list line texts of the create commands, the loader and the data dialogs' edits.
#include "graph/list_lines.h"

namespace curvanta {

namespace {

// "x=" Y ", y=" Z and the like: the point texts shared by every builder.
std::string PointTail2D(const ListLineFields& g) {
  // The polar system uses the letters a and r. ExpressX is not read, because a plane point keeps
  // its two coordinates in ExpressY and ExpressZ. The create, loader and edit texts share this
  // tail, so a point reads the same in all of them.
  if (g.CoordType == CoordKind::Polar) return "a=" + g.ExpressY + ", r=" + g.ExpressZ;
  return "x=" + g.ExpressY + ", y=" + g.ExpressZ;
}

// Any CoordType other than cylindrical or spherical, including the plane ones, falls to the x, y,
// z letters. Example: cylindrical with ExpressX "t", ExpressY "1" and ExpressZ "t/2" gives "a=t,
// r=1, z=t/2".
std::string PointTail3D(const ListLineFields& g) {
  if (g.CoordType == CoordKind::Cylindrical)
    return "a=" + g.ExpressX + ", r=" + g.ExpressY + ", z=" + g.ExpressZ;
  if (g.CoordType == CoordKind::Spherical)
    return "a=" + g.ExpressX + ", b=" + g.ExpressY + ", r=" + g.ExpressZ;
  return "x=" + g.ExpressX + ", y=" + g.ExpressY + ", z=" + g.ExpressZ;
}

// Returns nullopt for every kind other than the four 3D curve and surface kinds. Loader3D relies
// on this to decide whether to try the 3D forms at all.
std::optional<std::string> Label3D(int32_t graphType) {
  switch (graphType) {
    case GraphKind::Curve3D: return std::string("三维曲线  ");
    case GraphKind::Surface3D: return std::string("三维曲面  ");
    case GraphKind::Curve3DAnim: return std::string("三维曲线动画  ");
    case GraphKind::Surface3DAnim: return std::string("三维曲面动画  ");
    default: return std::nullopt;
  }
}

// The form alone picks the text; `polar` changes the letters only for explicit and parametric
// curves, since implicit and inequality texts show ExpressZ alone. Any other form gives no text.
// For example, explicit polar with ExpressZ "1+cos(a)" gives the curve label followed by
// "r=1+cos(a)".
std::optional<std::string> Create2D(const ListLineFields& g, bool polar, bool animated) {
  const std::string curve = animated ? "二维曲线动画  " : "二维曲线  ";
  const std::string inequality = animated ? "二维不等式动画  " : "二维不等式  ";
  switch (g.FunForm) {
    case FormKind::Implicit: return curve + g.ExpressZ + "=0";
    case FormKind::Explicit: return curve + (polar ? "r=" : "y=") + g.ExpressZ;
    case FormKind::Parametric:
      return polar ? curve + "a=" + g.ExpressY + ", r=" + g.ExpressZ
                   : curve + "x=" + g.ExpressY + ", y=" + g.ExpressZ;
    case FormKind::Inequality: return inequality + g.ExpressZ + "<0";
    default: return std::nullopt;
  }
}

// Only explicit and parametric strips have a text; implicit, inequality and unknown forms give
// nullopt.
std::optional<std::string> Create25D(const ListLineFields& g, bool polar, bool animated) {
  const std::string label = animated ? "二维半条带动画  " : "二维半条带  ";
  if (g.FunForm == FormKind::Explicit) return label + (polar ? "r=" : "y=") + g.ExpressZ;
  if (g.FunForm == FormKind::Parametric) {
    if (polar) return label + "a=" + g.ExpressY + ", r=" + g.ExpressZ;
    // The still Cartesian strip has no blank after its comma, the animated one has.
    return label + "x=" + g.ExpressY + (animated ? ", y=" : ",y=") + g.ExpressZ;
  }
  return std::nullopt;
}

// coord: the command's coordinate system (Cartesian3D, Cylindrical or Spherical).
std::optional<std::string> Create3D(const ListLineFields& g, int coord, bool animated) {
  // The command's animation flag must agree with the item's kind, so a still command never labels
  // an animated item or the reverse; a mismatch gives no text.
  const bool kindOk =
      animated ? (g.GraphType == GraphKind::Curve3DAnim || g.GraphType == GraphKind::Surface3DAnim)
               : (g.GraphType == GraphKind::Curve3D || g.GraphType == GraphKind::Surface3D);
  if (!kindOk) return std::nullopt;
  // The dereference holds because kindOk admits only the four kinds Label3D names.
  const std::string label = *Label3D(g.GraphType);
  // Only the spherical command uses "r="; the Cartesian and cylindrical explicit texts both use
  // "z=".
  if (g.FunForm == FormKind::Explicit)
    return label + (coord == CoordKind::Spherical ? "r=" : "z=") + g.ExpressZ;
  if (g.FunForm == FormKind::Parametric) {
    if (coord == CoordKind::Cylindrical)
      return label + "a=" + g.ExpressX + ", r=" + g.ExpressY + ", z=" + g.ExpressZ;
    if (coord == CoordKind::Spherical)
      return label + "a=" + g.ExpressX + ", b=" + g.ExpressY + ", r=" + g.ExpressZ;
    return label + "x=" + g.ExpressX + ", y=" + g.ExpressY + ", z=" + g.ExpressZ;
  }
  return std::nullopt;
}

// Reads the item's own GraphType and CoordType rather than a command. A case that matches nothing
// breaks out of the switch so that points still reach the check below it.
std::optional<std::string> Loader2D(const ListLineFields& g) {
  const bool still = g.GraphType == GraphKind::Function2D;
  const bool anim = g.GraphType == GraphKind::Function2DAnim;
  const std::string curve = anim ? "二维曲线动画  " : "二维曲线  ";
  const bool cartOrPolar = g.CoordType == CoordKind::Plane || g.CoordType == CoordKind::Polar;
  switch (g.FunForm) {
    case FormKind::Implicit:
      if (cartOrPolar && (still || anim)) return curve + g.ExpressZ + "=0";
      break;
    case FormKind::Explicit:
      if (g.CoordType == CoordKind::Plane) {
        if (still || anim) return curve + "y=" + g.ExpressZ;
        // With both flags set, the combined label is used. With neither, nullopt leaves the line
        // to LoaderLineTextOrFallback.
        if (g.GraphType == GraphKind::StepStem) {
          if (g.ShowStep && g.ShowStem) return "Step & Stem  y=" + g.ExpressZ;
          if (g.ShowStep) return "阶梯图  y=" + g.ExpressZ;
          if (g.ShowStem) return "火柴杆图  y=" + g.ExpressZ;
          return std::nullopt;
        }
        // Two curves have a loader text only in the plane system; in polar they fall through to
        // nullopt.
        if (g.GraphType == GraphKind::TwoCurves)
          return "二维曲线求交  y=" + g.ExpressZ + ", y=" + g.Exp2;
      } else if (g.CoordType == CoordKind::Polar && (still || anim)) {
        return curve + "r=" + g.ExpressZ;
      }
      break;
    case FormKind::Parametric:
      if (still || anim) {
        // The loader's parametric 2D texts have no blank after the comma, whereas Create2D's have
        // one.
        if (g.CoordType == CoordKind::Plane) return curve + "x=" + g.ExpressY + ",y=" + g.ExpressZ;
        if (g.CoordType == CoordKind::Polar) return curve + "a=" + g.ExpressY + ",r=" + g.ExpressZ;
      }
      break;
    case FormKind::Inequality:
      if (cartOrPolar && (still || anim))
        return std::string(anim ? "二维不等式动画  " : "二维不等式  ") + g.ExpressZ + "<0";
      break;
    default:
      break;
  }
  // Points are checked after the switch, so a point item gets its text whatever its FunForm, but
  // only in the plane or polar system.
  if ((g.GraphType == GraphKind::Point || g.GraphType == GraphKind::PointAnim) && cartOrPolar)
    return std::string(g.GraphType == GraphKind::Point ? "点  " : "点动画  ") + PointTail2D(g);
  return std::nullopt;
}

std::optional<std::string> Loader25D(const ListLineFields& g) {
  const bool still = g.GraphType == GraphKind::Strip25D;
  const bool anim = g.GraphType == GraphKind::Strip25DAnim;
  const std::string label = anim ? "二维半条带动画  " : "二维半条带  ";
  if (still || anim) {
    if (g.FunForm == FormKind::Explicit) {
      if (g.CoordType == CoordKind::Plane) return label + "y=" + g.ExpressZ;
      if (g.CoordType == CoordKind::Polar) return label + "r=" + g.ExpressZ;
    } else if (g.FunForm == FormKind::Parametric) {
      // The loader's still Cartesian strip has the blank, its animated one has none.
      if (g.CoordType == CoordKind::Plane)
        return label + "x=" + g.ExpressY + (anim ? ",y=" : ", y=") + g.ExpressZ;
      // The polar parametric strip keeps the blank after its comma in both the still and the
      // animated label.
      if (g.CoordType == CoordKind::Polar) return label + "a=" + g.ExpressY + ", r=" + g.ExpressZ;
    }
  }
  const bool point = g.GraphType == GraphKind::Point || g.GraphType == GraphKind::PointAnim;
  if (point && (g.CoordType == CoordKind::Plane || g.CoordType == CoordKind::Polar))
    return std::string(g.GraphType == GraphKind::Point ? "点  " : "点动画  ") + PointTail2D(g);
  return std::nullopt;
}

// This test comes before any kind test, so in 3D mode any explicit item in the plane system gets
// the "旋转曲面" line, whatever its GraphType.
std::optional<std::string> Loader3D(const ListLineFields& g) {
  if (g.FunForm == FormKind::Explicit && g.CoordType == CoordKind::Plane)
    return "旋转曲面  y=" + g.ExpressZ;
  // Label3D gives a value only for the four 3D curve and surface kinds; every other kind skips
  // straight to the point check.
  if (auto label = Label3D(g.GraphType)) {
    if (g.FunForm == FormKind::Explicit) {
      if (g.CoordType == CoordKind::Cartesian3D || g.CoordType == CoordKind::Cylindrical)
        return *label + "z=" + g.ExpressZ;
      if (g.CoordType == CoordKind::Spherical) return *label + "r=" + g.ExpressZ;
    } else if (g.FunForm == FormKind::Parametric) {
      if (g.CoordType == CoordKind::Cartesian3D)
        return *label + "x=" + g.ExpressX + ",y=" + g.ExpressY + ",z=" + g.ExpressZ;
      if (g.CoordType == CoordKind::Cylindrical)
        return *label + "a=" + g.ExpressX + ",r=" + g.ExpressY + ",z=" + g.ExpressZ;
      if (g.CoordType == CoordKind::Spherical)
        return *label + "a=" + g.ExpressX + ",b=" + g.ExpressY + ",r=" + g.ExpressZ;
    }
  }
  const bool point = g.GraphType == GraphKind::Point || g.GraphType == GraphKind::PointAnim;
  // The range covers the codes from Cartesian3D to Spherical, so a plane or polar point yields
  // nothing here.
  if (point && g.CoordType >= CoordKind::Cartesian3D && g.CoordType <= CoordKind::Spherical)
    return std::string(g.GraphType == GraphKind::Point ? "点  " : "点动画  ") + PointTail3D(g);
  return std::nullopt;
}

}  // namespace

// Copies only the fields the line builders read, so the builders work on this small copy instead
// of a whole item.
ListLineFields ListLineFieldsOf(const GraphItem& g) {
  ListLineFields f;
  f.GraphType = g.GraphType;
  f.CoordType = g.CoordType;
  f.FunForm = g.FunForm;
  f.ExpressX = g.ExpressX;
  f.ExpressY = g.ExpressY;
  f.ExpressZ = g.ExpressZ;
  f.Exp2 = g.Exp2;
  f.NameS = g.NameS;
  f.ShowStep = g.ShowStep;
  f.ShowStem = g.ShowStem;
  return f;
}

// The command's kind, not the item's CoordType, selects the builder and the coordinate letters.
// graphMode 3 selects the 3D point text, and any other mode the 2D one.
std::optional<std::string> CreateLineText(CreateKind kind, const ListLineFields& g,
                                          int32_t graphMode) {
  switch (kind) {
    case CreateKind::Function2DCartesian: return Create2D(g, false, false);
    case CreateKind::Function2DPolar: return Create2D(g, true, false);
    case CreateKind::Animation2DCartesian: return Create2D(g, false, true);
    case CreateKind::Animation2DPolar: return Create2D(g, true, true);
    case CreateKind::Strip25DCartesian: return Create25D(g, false, false);
    case CreateKind::Strip25DPolar: return Create25D(g, true, false);
    case CreateKind::AnimationStrip25DCartesian: return Create25D(g, false, true);
    case CreateKind::AnimationStrip25DPolar: return Create25D(g, true, true);
    case CreateKind::Function3DCartesian: return Create3D(g, CoordKind::Cartesian3D, false);
    case CreateKind::Function3DCylindrical: return Create3D(g, CoordKind::Cylindrical, false);
    case CreateKind::Function3DSpherical: return Create3D(g, CoordKind::Spherical, false);
    case CreateKind::Animation3DCartesian: return Create3D(g, CoordKind::Cartesian3D, true);
    case CreateKind::Animation3DCylindrical: return Create3D(g, CoordKind::Cylindrical, true);
    case CreateKind::Animation3DSpherical: return Create3D(g, CoordKind::Spherical, true);
    case CreateKind::Point:
      return "点  " + (graphMode == 3 ? PointTail3D(g) : PointTail2D(g));
    case CreateKind::AnimatedPoint:
      return "点动画   " + (graphMode == 3 ? PointTail3D(g) : PointTail2D(g));
    case CreateKind::Step:
      if (g.FunForm == FormKind::Explicit) return "阶梯图  y=" + g.ExpressZ;
      return std::nullopt;
    case CreateKind::Stem:
      if (g.FunForm == FormKind::Explicit) return "火柴杆图  y=" + g.ExpressZ;
      return std::nullopt;
    // Create texts put two blanks before the table's name, whereas LoaderLineText puts a colon and
    // one blank.
    case CreateKind::Table2D: return "二维表数据图形  " + g.NameS;
    case CreateKind::Table25D: return "二维半表数据图形  " + g.NameS;
    case CreateKind::Table3D: return "三维表数据图形  " + g.NameS;
  }
  // Reached only for a CreateKind value that no case lists.
  return std::nullopt;
}

// Table kinds are answered first in any mode, because their line shows only NameS. After that,
// graphMode 1, 2 or 3 picks the builder, and any other mode gives nullopt.
std::optional<std::string> LoaderLineText(const ListLineFields& g, int32_t graphMode) {
  switch (g.GraphType) {
    case GraphKind::Table2D: return "二维表数据图形: " + g.NameS;
    case GraphKind::Table25D: return "二维半表数据图形: " + g.NameS;
    case GraphKind::Table3D: return "三维表数据图形: " + g.NameS;
    default: break;
  }
  switch (graphMode) {
    case 1: return Loader2D(g);
    case 2: return Loader25D(g);
    case 3: return Loader3D(g);
    default: return std::nullopt;
  }
}

// Always returns a line. It tries the given mode, then the kind's own mode, then the named field
// and step labels, and finally a generic label with NameS. Example: a Strip25D item loaded with
// graphMode 1 gets nullopt from Loader2D; its own mode is 2, and Loader25D then gives the strip
// text.
std::string LoaderLineTextOrFallback(const ListLineFields& g, int32_t graphMode) {
  if (auto text = LoaderLineText(g, graphMode)) return *text;
  int32_t natural = 0;
  switch (g.GraphType) {
    case GraphKind::Function2D:
    case GraphKind::Function2DAnim:
    case GraphKind::TwoCurves:
    case GraphKind::StepStem: natural = 1; break;
    case GraphKind::Strip25D:
    case GraphKind::Strip25DAnim: natural = 2; break;
    case GraphKind::Curve3D:
    case GraphKind::Surface3D:
    case GraphKind::Curve3DAnim:
    case GraphKind::Surface3DAnim:
    case GraphKind::RevolutionX:
    case GraphKind::RevolutionY: natural = 3; break;
    default: break;
  }
  // The retry is skipped when the kind has no mode of its own or its mode equals graphMode, since
  // it would repeat the same lookup.
  if (natural != 0 && natural != graphMode) {
    if (auto text = LoaderLineText(g, natural)) return *text;
  }
  // The colour map, contour and vector field lines show all three expressions with x, y, z letters
  // whatever the system.
  const std::string xyz = "x=" + g.ExpressX + ", y=" + g.ExpressY + ", z=" + g.ExpressZ;
  if (g.GraphType == GraphKind::ColorMap) return "色谱图  " + xyz;
  if (g.GraphType == GraphKind::ContourMap) return "等值线图  " + xyz;
  if (g.GraphType == GraphKind::VectorField) return "矢量图  " + xyz;
  // A step and stem item with neither flag set still gets the step label here, rather than the
  // generic one.
  if (g.GraphType == GraphKind::StepStem && !g.ShowStep && !g.ShowStem)
    return "阶梯图  y=" + g.ExpressZ;
  return "图形  " + g.NameS;
}

// Any kind other than the 2.5D and 3D tables gets the 2D table label, so a non-table item is never
// refused.
std::string TableEditLineText(const ListLineFields& g) {
  if (g.GraphType == GraphKind::Table25D) return "二维半表数据图形  " + g.NameS;
  if (g.GraphType == GraphKind::Table3D) return "三维表数据图形  " + g.NameS;
  return "二维表数据图形  " + g.NameS;
}

// Unlike the animated point below and CreateLineText's point, this never returns nullopt, and its
// label matches the create text exactly.
std::string PointEditLineText(const ListLineFields& g, int32_t graphMode) {
  return "点  " + (graphMode == 3 ? PointTail3D(g) : PointTail2D(g));
}

std::string AnimatedPointEditLineText(const ListLineFields& g, int32_t graphMode) {
  return "点动画  " + (graphMode == 3 ? PointTail3D(g) : PointTail2D(g));
}

// In the plane system the step flag wins when both flags are set. Otherwise the label is taken
// from the old line. Example: with no flags and an old line starting with the stem label, the stem
// label is kept and the new ExpressZ is appended.
std::string StepStemEditLineText(const ListLineFields& g, const std::string& oldLine) {
  if (g.CoordType == CoordKind::Plane && g.ShowStep) return "阶梯图  y=" + g.ExpressZ;
  if (g.CoordType == CoordKind::Plane && g.ShowStem) return "火柴杆图  y=" + g.ExpressZ;
  // No flag (or another system): the line keeps its label and is never left empty.
  const std::string stem = "火柴杆图  ";
  // compare returns 0 only when oldLine begins with the stem label; a shorter or different old
  // line falls to the step label.
  if (oldLine.compare(0, stem.size(), stem) == 0) return stem + "y=" + g.ExpressZ;
  return "阶梯图  y=" + g.ExpressZ;
}

}  // namespace curvanta
