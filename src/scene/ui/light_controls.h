// The controls of the light dialog: the names they are found by (their objectName), each under a
// name that says what the control is; nothing else spells them.
#pragma once

namespace curvanta::light_controls {

// The three check boxes come first, numbered 1 to 3; each frame after them pairs a label and a box
// with the same trailing number.
inline constexpr char kUseLight[] = "Check1";
inline constexpr char kTwoSided[] = "Check2";
inline constexpr char kGlobalAmbient[] = "Check3";
// Frame1 to Frame4 hold position, diffuse, ambient and specular, the order in which LightDialog's
// frame table lays them out.
inline constexpr char kPositionFrame[] = "Frame1";
inline constexpr char kPositionXLabel[] = "Label1";
inline constexpr char kPositionX[] = "Text1";
inline constexpr char kPositionYLabel[] = "Label2";
inline constexpr char kPositionY[] = "Text2";
inline constexpr char kPositionZLabel[] = "Label3";
inline constexpr char kPositionZ[] = "Text3";
// W's pair takes 16 rather than 4 because the other frames' pairs already run from 4 to 15; X, Y,
// Z use 1 to 3.
inline constexpr char kPositionWLabel[] = "Label16";
inline constexpr char kPositionW[] = "Text16";
inline constexpr char kDiffuseFrame[] = "Frame2";
inline constexpr char kDiffuseRLabel[] = "Label4";
inline constexpr char kDiffuseR[] = "Text4";
inline constexpr char kDiffuseGLabel[] = "Label5";
inline constexpr char kDiffuseG[] = "Text5";
inline constexpr char kDiffuseBLabel[] = "Label6";
inline constexpr char kDiffuseB[] = "Text6";
inline constexpr char kDiffuseALabel[] = "Label7";
inline constexpr char kDiffuseA[] = "Text7";
// Ambient sits between diffuse and specular, so its pairs are numbered 8 to 11.
inline constexpr char kAmbientFrame[] = "Frame3";
inline constexpr char kAmbientRLabel[] = "Label8";
inline constexpr char kAmbientR[] = "Text8";
inline constexpr char kAmbientGLabel[] = "Label9";
inline constexpr char kAmbientG[] = "Text9";
inline constexpr char kAmbientBLabel[] = "Label10";
inline constexpr char kAmbientB[] = "Text10";
inline constexpr char kAmbientALabel[] = "Label11";
inline constexpr char kAmbientA[] = "Text11";
inline constexpr char kSpecularFrame[] = "Frame4";
inline constexpr char kSpecularRLabel[] = "Label12";
inline constexpr char kSpecularR[] = "Text12";
inline constexpr char kSpecularGLabel[] = "Label13";
inline constexpr char kSpecularG[] = "Text13";
inline constexpr char kSpecularBLabel[] = "Label14";
inline constexpr char kSpecularB[] = "Text14";
inline constexpr char kSpecularALabel[] = "Label15";
inline constexpr char kSpecularA[] = "Text15";

}  // namespace curvanta::light_controls
