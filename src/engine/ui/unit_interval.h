// A float that scene data and code can only ever set within 0..1 (fill amounts and the like).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/data/type_builder.h"

namespace engine {

struct UnitInterval {
  float value = 1;

  static float clamp(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
};

template <>
struct FieldTraits<UnitInterval> {
  static FieldType type() { return {FieldKind::Float, {}, nullptr}; }
  static FieldValue get(const UnitInterval& v) { return FieldValue(static_cast<double>(v.value)); }
  static std::string set(UnitInterval& out, const FieldValue& in) {
    double d;
    if (in.is<bool>() || !numericValue(in, d)) return "expected a number";
    out.value = UnitInterval::clamp(static_cast<float>(d));
    return {};
  }
};

}  // namespace engine
