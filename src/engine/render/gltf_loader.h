// Reads the game's models from glTF 2.0 files (binary .glb or text .gltf with embedded buffers)
// through tinygltf, into the world's frame. glTF is right-handed with +Z the model's front, the
// world is left-handed with +Z forward: mirroring X turns one into the other; each triangle's
// corners are then taken in the other order, so its front is still its front.
//
// A model is self-contained: its buffers are inside the file, its textures are PNG files named by
// a path relative to the model's own folder that stays inside the asset folder. Anything else, or
// data that does not add up (indices past the vertices, accessors past their buffers, strip or
// line primitives, missing normals), refuses the whole model with an error that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/model_data.h"

namespace engine {

class GltfLoader {
 public:
  // `file` is read from disk; `assetPath` is the model's name relative to the asset folder
  // ("models/truck.glb"), used in messages and to resolve its textures.
  static std::optional<ModelData> load(const std::filesystem::path& file,
                                       const std::string& assetPath, std::string& error);
  static std::optional<ModelData> parse(const std::vector<uint8_t>& bytes,
                                        const std::string& assetPath, std::string& error);
};

}  // namespace engine
