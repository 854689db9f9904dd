// Values that scene files, buttons and the scenario driver exchange with component fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Component;
class AudioClip;

struct FieldValue;
using FieldList = std::vector<FieldValue>;

struct FieldValue {
  using Variant =
      std::variant<std::monostate, int64_t, double, bool, std::string, Vec2, Vec3, Quat, Color,
                   GameObject*, Component*, std::shared_ptr<AudioClip>, FieldList>;
  Variant v;

  FieldValue() = default;
  // The constraint leaves copies and moves to the implicit constructors.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, FieldValue>) FieldValue(T&& value)
      : v(std::forward<T>(value)) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)

  template <class T>
  bool is() const {
    return std::holds_alternative<T>(v);
  }
  template <class T>
  const T& as() const {
    return std::get<T>(v);
  }
};

enum class FieldKind {
  Int,
  Float,
  Bool,
  String,
  Vec2,
  Vec3,
  Quat,
  Color,
  Object,
  Component,
  Clip,
  List
};

struct FieldType {
  FieldKind kind = FieldKind::Int;
  // For Component references: the type name that the scene files spell, e.g. "Text".
  std::string componentType;
  // For lists: the element type.
  std::shared_ptr<FieldType> element;

  std::string describe() const;
};

// Reads a number out of a field value (int, float or bool); false when it holds something else.
bool numericValue(const FieldValue& value, double& out);

}  // namespace engine
