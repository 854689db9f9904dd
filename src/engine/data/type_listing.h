// Every registered component type with its fields (name, kind) and operations (name, argument
// kind), as JSON: what `rigway --dump-types` prints and the scene generator checks its names
// against (tools/scenegen/types.json).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class TypeRegistry;
struct FieldType;

// {"types": [{"name": "Camera", "fields": [{"name": "fieldOfView", "kind": "float"}, ...],
//             "operations": [{"name": "...", "argument": "none"}]}, ...]}, sorted by name.
// A field also carries "classWide": true when it is one, "componentType" for a component
// reference and "element" for a list.
nlohmann::ordered_json typeListing(const TypeRegistry& registry);
// The same, laid out for reading in a diff: one line per type name, field and operation.
std::string typeListingText(const TypeRegistry& registry);
nlohmann::ordered_json fieldTypeListing(const FieldType& type);

}  // namespace engine
