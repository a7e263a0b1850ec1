// The thirteen material presets and their application.
#include "scene/material.h"

#include <stdexcept>
#include <string>

#include "common/gl_api.h"

namespace curvanta {

namespace {

// One material's lighting terms, each colour as four floats in red, green, blue, alpha order as
// glMaterialfv takes them; only Glass gives a nonzero fourth component, and shininess is a single
// exponent handed to glMaterialf.
struct Preset {
  const char* name;
  std::array<float, 4> ambient, diffuse, specular, emission;
  float shininess;
};

// clang-format off
const Preset kPresets[curvanta::kMaterialCount] = {
  {"Artdeco", {0.936975f, 0.0923259f, 0.42843f, 0}, {0.536861f, 0.0529003f, 0.24549f, 0.832432f},
   {0.805292f, 0.765198f, 0.747416f, 0}, {0, 0, 0, 0}, 106.551296f},
  {"Autumn", {0.098983f, 0.0565609f, 0.0320604f, 0}, {0.395932f, 0.226244f, 0.128242f, 0},
   {1, 0.464407f, 0.4753f, 0}, {0, 0, 0, 0}, 127.30816f},
  {"Glass", {0.187004f, 0.0748842f, 0, 0.34747f}, {0.748016f, 0.299537f, 0, 0.34747f},
   {0.836364f, 0.836364f, 0.836364f, 0.34747f}, {0, 0, 0, 0.34747f}, 117.915136f},
  {"Metal", {0.133333f, 0.0925319f, 0, 0}, {0.49697f, 0.344891f, 0, 0},
   {1, 0.887978f, 0, 0}, {0, 0, 0, 0}, 118.690944f},
  {"Neon", {0, 0, 0, 0}, {0, 0, 0, 0},
   {0.622449f, 0.622449f, 0.622449f, 0}, {0.0188407f, 0.940276f, 1, 0}, 6.5306112f},
  {"Recoco", {0.187004f, 0.180659f, 0.0672271f, 0}, {0.748016f, 0.722635f, 0.268909f, 0},
   {0.412121f, 0.412121f, 0.412121f, 0}, {0, 0, 0, 0}, 103.175808f},
  {"Santefe", {0.20373f, 0.0832482f, 0.0832482f, 0}, {0.799639f, 0.326749f, 0.326749f, 0},
   {0.327377f, 0.135466f, 0, 0}, {0, 0, 0, 0}, 9.7959168f},
  {"Sheen", {0, 0.00107338f, 0.0785714f, 0}, {0, 0.00429352f, 0.314286f, 0},
   {0.364672f, 0.833805f, 0.909091f, 0}, {0, 0, 0, 0}, 81.454592f},
  {"Silky", {0.171143f, 0.170799f, 0.171534f, 0}, {0.684572f, 0.683198f, 0.686136f, 0},
   {0.693878f, 0.0335554f, 0.313623f, 0}, {0, 0, 0, 0}, 9.1428608f},
  {"Spring", {0.253968f, 0.228701f, 0.0798059f, 0}, {1, 0.900511f, 0.314236f, 0},
   {0.872449f, 0.247119f, 0.254214f, 0}, {0, 0, 0, 0}, 128},
  {"Summer", {0.098983f, 0.0565609f, 0.0320604f, 0}, {0.395932f, 0.226244f, 0.128242f, 0},
   {0.192616f, 0.110064f, 0.0623879f, 0}, {0, 0, 0, 0}, 3.459456f},
  {"Tropical", {0.226102f, 0.193685f, 0.0207668f, 0}, {0.904409f, 0.774741f, 0.0830671f, 0},
   {0.0955906f, 0.0955906f, 0.0955906f, 0}, {0, 0, 0, 0}, 10},
  {"Winter", {0.0486486f, 0.0486486f, 0.0486486f, 0}, {0.205405f, 0.205405f, 0.205405f, 0},
   {0.686486f, 0.676818f, 0.684159f, 0}, {0, 0, 0, 0}, 128},
};
// clang-format on

size_t Rgba(int32_t i) {
  // Turns a component index into an array position, accepting only 0 to 3; any other value throws
  // std::out_of_range naming it, so 4 throws "material index 4" instead of reading past the array.
  if (i < 0 || i > 3) throw std::out_of_range("material index " + std::to_string(i));
  return static_cast<size_t>(i);
}

}  // namespace

std::string MaterialName(int32_t material) {
  // Material numbers are one-based, so 1 gives kPresets[0] ("Artdeco"); 0, negatives and numbers
  // above kMaterialCount give an empty name instead of throwing.
  if (material < 1 || material > kMaterialCount) return "";
  return kPresets[material - 1].name;
}

// Every colour getter and setter below checks its index through Rgba, so a bad index throws before
// any read or write.
float Material::Emission(int32_t i) const { return emission_[Rgba(i)]; }
void Material::SetEmission(int32_t i, float v) { emission_[Rgba(i)] = v; }
// Shininess holds one value, so index 0 is its only valid index, unlike the four-component
// colours.
float Material::Shininess(int32_t i) const {
  if (i != 0) throw std::out_of_range("material index " + std::to_string(i));
  return shininess_;
}
void Material::SetShininess(int32_t i, float v) {
  if (i != 0) throw std::out_of_range("material index " + std::to_string(i));
  shininess_ = v;
}
float Material::Specular(int32_t i) const { return specular_[Rgba(i)]; }
void Material::SetSpecular(int32_t i, float v) { specular_[Rgba(i)] = v; }
float Material::Diffuse(int32_t i) const { return diffuse_[Rgba(i)]; }
void Material::SetDiffuse(int32_t i, float v) { diffuse_[Rgba(i)] = v; }
float Material::Ambient(int32_t i) const { return ambient_[Rgba(i)]; }
void Material::SetAmbient(int32_t i, float v) { ambient_[Rgba(i)] = v; }

// Applies the preset numbered materType, using the same one-based numbering as MaterialName, then
// sends the current values to OpenGL.
void Material::SetMaterial(int32_t materType) {
  // A number outside 1 to kMaterialCount loads no preset and keeps the current values, so
  // SetMaterial(0) sends values changed through the setters without resetting them.
  if (materType >= 1 && materType <= curvanta::kMaterialCount) {
    const Preset& p = kPresets[materType - 1];
    ambient_ = p.ambient;
    diffuse_ = p.diffuse;
    specular_ = p.specular;
    emission_ = p.emission;
    shininess_ = p.shininess;
  }
  // Every property goes to both front and back faces, so the two sides of a surface are lit alike.
  auto& gl = curvanta::Gl();
  gl.glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse_.data());
  gl.glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular_.data());
  gl.glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess_);
  gl.glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission_.data());
  gl.glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient_.data());
}

}  // namespace curvanta
