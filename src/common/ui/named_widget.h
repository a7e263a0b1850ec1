// Making a widget together with the name it is found by (its objectName).
#pragma once

#include <QLatin1String>
#include <utility>

namespace curvanta {

// A new `Widget` made from `args`, named `name`.
template <class Widget, class... Args>
Widget* NewNamed(const char* name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace curvanta
