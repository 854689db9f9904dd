/*
 * Words a field's expected type for messages and reads loosely typed values as numbers.
 */
#include "engine/core/field_value.h"

namespace engine {

std::string FieldType::describe() const {
  switch (kind) {
    case FieldKind::Int:
      return "an integer";
    case FieldKind::Float:
      return "a number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vec2:
      return "a list of 2 numbers";
    case FieldKind::Vec3:
      return "a list of 3 numbers";
    case FieldKind::Quat:
      return "a rotation (3 Euler angles in degrees or 4 quaternion numbers)";
    case FieldKind::Color:
      return "a colour (3 or 4 numbers from 0 to 1)";
    case FieldKind::Object:
      return "an object reference {\"ref\": id}";
    case FieldKind::Component:
      return "a reference {\"ref\": id} to an object with a " + componentType;
    case FieldKind::Clip:
      return "an audio clip path";
    case FieldKind::List:
      // Describes the element type in turn, so a list of Vec3 reads "a list of a list of 3
      // numbers"; without an element type it ends in "?".
      return "a list of " + (element ? element->describe() : std::string("?"));
  }
  return "?";
}

// Integers, floats and booleans count as numbers, with true as 1. Anything else gives false and
// leaves `out` untouched. Integers beyond 2^53 may be rounded, as a double cannot hold them all.
bool numericValue(const FieldValue& value, double& out) {
  if (value.is<int64_t>()) {
    out = static_cast<double>(value.as<int64_t>());
  } else if (value.is<double>()) {
    out = value.as<double>();
  } else if (value.is<bool>()) {
    out = value.as<bool>() ? 1.0 : 0.0;
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
