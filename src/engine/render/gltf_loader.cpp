/*
 * Turns the bytes of a glTF file into a flat list of drawable parts in the world's frame. load()
 * reads the file and hands its bytes to parse(), which lets tinygltf build a document in memory
 * and gives it to a Builder. The Builder walks one scene's node tree, multiplying transforms on
 * the way down, and bakes each mesh it meets into vertices, indices and a material, so no node
 * hierarchy is left in the result. The first thing that does not add up stops the walk, and
 * parse() then throws the partial model away.
 */
#include "engine/render/gltf_loader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <tiny_gltf.h>

#include "engine/data/asset_path.h"
#include "engine/render/mat4.h"

namespace engine {

namespace {

// Root nodes sit at depth 0, so a node at depth 32 is still accepted and one at 33 is refused. The
// limit also bounds the recursion in walk().
constexpr int kMaxNodeDepth = 32;

// The loader never opens files by itself: buffers come from the bytes we hand it, and image
// names are kept as names, so nothing in a model file can make it read elsewhere on disk.
bool noFile(const std::string&, void*) {
  return false;
}
std::string samePath(const std::string& path, void*) {
  return path;
}
bool noRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err) *err += "external file '" + path + "' is not read; models carry their own buffers\n";
  return false;
}
// No pixels are decoded here. Answering true lets the document load, and material() later takes
// just the image's uri.
bool keepImageName(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                   const unsigned char*, int, void*) {
  return true;
}

// Holds references to the document and the path, so both must outlive it, and serves one build(),
// since error_ is not cleared. A step that finds a problem returns false after fail() has set
// error_, and its callers pass that on without going further.
class Builder {
 public:
  Builder(const tinygltf::Model& model, const std::string& assetPath)
      : model_(model), assetPath_(assetPath) {}

  bool build(ModelData& out, std::string& error);

 private:
  bool walk(int node, const Mat4& parent, int depth, ModelData& out);
  bool addMesh(const tinygltf::Mesh& mesh, const Mat4& world, ModelData& out);
  bool addPrimitive(const tinygltf::Primitive& prim, const Mat4& world, ModelPart& part);
  bool readFloats(int accessor, int type, std::size_t& count, std::vector<float>& out);
  bool readIndices(const tinygltf::Primitive& prim, std::size_t vertices,
                   std::vector<uint32_t>& out);
  bool viewOf(const tinygltf::Accessor& a, std::size_t elementSize, const uint8_t*& base,
              std::size_t& stride);
  bool material(int index, Material& out);
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  const tinygltf::Model& model_;
  const std::string& assetPath_;
  std::string error_;
};

// A full matrix wins over separate parts. Its sixteen numbers are copied in order, so Mat4 has to
// keep its elements column by column, as glTF does. Without one, translation, rotation and scale
// each keep their default when the node does not give them.
Mat4 nodeMatrix(const tinygltf::Node& n) {
  Mat4 m;
  if (n.matrix.size() == 16) {
    for (int i = 0; i < 16; ++i)
      m.m[static_cast<std::size_t>(i)] = static_cast<float>(n.matrix[static_cast<std::size_t>(i)]);
    return m;
  }
  Vec3 t, s{1, 1, 1};
  Quat r;
  if (n.translation.size() == 3)
    t = {float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
  if (n.scale.size() == 3) s = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
  if (n.rotation.size() == 4)
    r = Quat{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]),
             float(n.rotation[3])};
  return Mat4::trs(t, r, s);
}

// The determinant of the upper 3x3 part. Its sign is what the callers need: negative means the
// transform mirrors, as a scale of (-1, 1, 1) does with -1.
float det3(const Mat4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

// The inverse transpose up to a positive factor: enough for normals, which are renormalised.
Vec3 transformNormal(const Mat4& m, Vec3 n) {
  // A cofactor; taking the next two rows and columns in a cycle gives the right sign without a
  // separate factor. Cofactors equal the inverse transpose times the determinant, so nothing is
  // divided, even for a node flattened to zero scale. For scale (2, 1, 1) they are (1, 2, 2) on
  // the diagonal, and normal (1, 1, 0) goes to (1, 2, 0) before normalising.
  auto c = [&](int r, int k) {
    int r1 = (r + 1) % 3, r2 = (r + 2) % 3, k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    return m.at(r1, k1) * m.at(r2, k2) - m.at(r1, k2) * m.at(r2, k1);
  };
  Vec3 out{c(0, 0) * n.x + c(0, 1) * n.y + c(0, 2) * n.z,
           c(1, 0) * n.x + c(1, 1) * n.y + c(1, 2) * n.z,
           c(2, 0) * n.x + c(2, 1) * n.y + c(2, 2) * n.z};
  // The determinant's sign is still in the cofactors, so a mirroring transform would turn the
  // normals inwards without this.
  if (det3(m) < 0) out = -out;
  return out.normalized();
}

}  // namespace

bool Builder::build(ModelData& out, std::string& error) {
  std::vector<int> roots;
  if (!model_.scenes.empty()) {
    // A file that names no default scene gets its first one. Only nodes reached from that scene
    // are drawn; with no scenes at all there are no roots, and the build ends as having nothing to
    // draw.
    int s = model_.defaultScene >= 0 ? model_.defaultScene : 0;
    if (s >= static_cast<int>(model_.scenes.size())) return fail("the default scene is missing");
    roots = model_.scenes[static_cast<std::size_t>(s)].nodes;
  }
  bool ok = true;
  for (int n : roots)
    ok = ok && walk(n, Mat4::identity(), 0, out);
  if (ok && out.parts.empty()) ok = fail("the model has no triangles to draw");
  if (!ok) error = error_;
  out.updateBounds();
  return ok;
}

bool Builder::walk(int index, const Mat4& parent, int depth, ModelData& out) {
  if (index < 0 || index >= static_cast<int>(model_.nodes.size()))
    return fail("node " + std::to_string(index) + " does not exist");
  // Real node trees are shallow; a deep one is a loop in a damaged file.
  if (depth > kMaxNodeDepth) return fail("the node tree is deeper than 32 levels, or loops");
  const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
  // The parent stands on the left, so a point goes through the node's own transform first and then
  // through its ancestors'. A mesh named by two nodes is baked twice, once for each placement.
  Mat4 world = parent * nodeMatrix(node);
  if (node.mesh >= 0) {
    if (node.mesh >= static_cast<int>(model_.meshes.size()))
      return fail("node " + std::to_string(index) + " names a missing mesh");
    if (!addMesh(model_.meshes[static_cast<std::size_t>(node.mesh)], world, out)) return false;
  }
  for (int child : node.children)
    if (!walk(child, world, depth + 1, out)) return false;
  return true;
}

bool Builder::addMesh(const tinygltf::Mesh& mesh, const Mat4& world, ModelData& out) {
  for (const tinygltf::Primitive& prim : mesh.primitives) {
    ModelPart part;
    if (!addPrimitive(prim, world, part)) {
      error_ = "mesh '" + mesh.name + "': " + error_;
      return false;
    }
    if (!material(prim.material, part.material)) return false;
    out.parts.push_back(std::move(part));
  }
  return true;
}

bool Builder::addPrimitive(const tinygltf::Primitive& prim, const Mat4& world, ModelPart& part) {
  if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES)
    return fail("only triangle lists are drawn (primitive mode " + std::to_string(prim.mode) + ")");
  auto attr = [&](const char* name) {
    auto it = prim.attributes.find(name);
    return it == prim.attributes.end() ? -1 : it->second;
  };
  if (attr("POSITION") < 0) return fail("a primitive has no POSITION");
  if (attr("NORMAL") < 0) return fail("a primitive has no NORMAL");
  std::vector<float> pos, nrm, uv;
  std::size_t n = 0, nn = 0, nu = 0;
  if (!readFloats(attr("POSITION"), TINYGLTF_TYPE_VEC3, n, pos)) return false;
  if (!readFloats(attr("NORMAL"), TINYGLTF_TYPE_VEC3, nn, nrm)) return false;
  if (nn != n) return fail("NORMAL and POSITION differ in length");
  if (attr("TEXCOORD_0") >= 0) {
    if (!readFloats(attr("TEXCOORD_0"), TINYGLTF_TYPE_VEC2, nu, uv)) return false;
    if (nu != n) return fail("TEXCOORD_0 and POSITION differ in length");
  }
  if (!readIndices(prim, n, part.mesh.indices)) return false;
  part.mesh.vertices.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Vertices are brought through the node transforms first and only then mirrored, by negating x
    // in both position and normal. Point (1, 2, 3) under an identity node is stored as (-1, 2, 3).
    Vec3 p = world.transformPoint({pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]});
    Vec3 q = transformNormal(world, {nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]});
    MeshVertex& v = part.mesh.vertices[i];
    v.position = {-p.x, p.y, p.z};
    v.normal = {-q.x, q.y, q.z};
    if (!uv.empty()) v.uv = {uv[i * 2], uv[i * 2 + 1]};
  }
  // Mirroring into the world turns every triangle's corners round; put them back, unless a
  // mirroring node had already turned them.
  if (det3(world) >= 0)
    for (std::size_t i = 0; i + 2 < part.mesh.indices.size(); i += 3)
      std::swap(part.mesh.indices[i + 1], part.mesh.indices[i + 2]);
  return true;
}

// Finds where an accessor's elements start and how far apart they lie. base points into the
// document's own buffer, so it holds only while the document lives, and it is set only after the
// bounds checks pass.
bool Builder::viewOf(const tinygltf::Accessor& a, std::size_t elementSize, const uint8_t*& base,
                     std::size_t& stride) {
  if (a.sparse.isSparse) return fail("sparse accessors are not supported");
  if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model_.bufferViews.size()))
    return fail("an accessor has no buffer view");
  const tinygltf::BufferView& view = model_.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(model_.buffers.size()))
    return fail("a buffer view names a missing buffer");
  const std::vector<unsigned char>& data =
      model_.buffers[static_cast<std::size_t>(view.buffer)].data;
  stride = view.byteStride ? view.byteStride : elementSize;
  if (stride < elementSize) return fail("an accessor's elements overlap (byteStride too small)");
  // The last element needs only its own size, not a full stride. Four positions of 12 bytes at
  // stride 32 from offset 12 need 12 + 32 * 3 + 12 = 120 bytes. An empty accessor needs none;
  // without that case, count - 1 would wrap round.
  std::size_t need = a.count ? a.byteOffset + stride * (a.count - 1) + elementSize : 0;
  if (view.byteOffset + view.byteLength > data.size() || need > view.byteLength)
    return fail("an accessor reaches past the end of its buffer");
  base = data.data() + view.byteOffset + a.byteOffset;
  return true;
}

bool Builder::readFloats(int index, int type, std::size_t& count, std::vector<float>& out) {
  if (index < 0 || index >= static_cast<int>(model_.accessors.size()))
    return fail("an attribute names a missing accessor");
  const tinygltf::Accessor& a = model_.accessors[static_cast<std::size_t>(index)];
  int comps = type == TINYGLTF_TYPE_VEC2 ? 2 : 3;
  if (a.type != type || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
    return fail("an attribute is not made of float vectors of " + std::to_string(comps));
  const uint8_t* base = nullptr;
  std::size_t stride = 0;
  if (!viewOf(a, sizeof(float) * static_cast<std::size_t>(comps), base, stride)) return false;
  count = a.count;
  out.resize(count * static_cast<std::size_t>(comps));
  // Bytes are copied because the file's offsets need not suit a float's alignment, and with a
  // stride the elements may be interleaved with other data.
  for (std::size_t i = 0; i < count; ++i)
    std::memcpy(&out[i * static_cast<std::size_t>(comps)], base + i * stride,
                sizeof(float) * static_cast<std::size_t>(comps));
  for (float f : out)
    if (!std::isfinite(f)) return fail("an attribute holds a value that is not a number");
  return true;
}

bool Builder::readIndices(const tinygltf::Primitive& prim, std::size_t vertices,
                          std::vector<uint32_t>& out) {
  if (prim.indices < 0) {
    for (std::size_t i = 0; i < vertices; ++i)
      out.push_back(static_cast<uint32_t>(i));
  } else {
    if (prim.indices >= static_cast<int>(model_.accessors.size()))
      return fail("a primitive names a missing index accessor");
    const tinygltf::Accessor& a = model_.accessors[static_cast<std::size_t>(prim.indices)];
    std::size_t size = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                       : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                       : a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                                   : 0;
    if (size == 0 || a.type != TINYGLTF_TYPE_SCALAR)
      return fail("indices must be unsigned integers");
    const uint8_t* base = nullptr;
    std::size_t stride = 0;
    if (!viewOf(a, size, base, stride)) return false;
    for (std::size_t i = 0; i < a.count; ++i) {
      // v starts at zero because a one or two byte index fills only its low bytes. Bytes 05 01
      // read as 261.
      uint32_t v = 0;
      std::memcpy(&v, base + i * stride, size);  // little-endian, as glTF is
      if (v >= vertices) return fail("an index points past the vertices");
      out.push_back(v);
    }
  }
  if (out.size() % 3 != 0) return fail("the index count is not a whole number of triangles");
  return true;
}

bool Builder::material(int index, Material& out) {
  if (index < 0) return true;
  if (index >= static_cast<int>(model_.materials.size()))
    return fail("a primitive names a missing material");
  const tinygltf::Material& m = model_.materials[static_cast<std::size_t>(index)];
  const auto& pbr = m.pbrMetallicRoughness;
  out.name = m.name;
  if (pbr.baseColorFactor.size() == 4)
    out.baseColor = {float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                     float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3])};
  if (m.emissiveFactor.size() == 3)
    out.emissive = {float(m.emissiveFactor[0]), float(m.emissiveFactor[1]),
                    float(m.emissiveFactor[2]), 1};
  out.transparent = m.alphaMode == "BLEND";
  // Shininess is roughness turned round: 0.7 gives 0.3. A fully rough material gives 0, and the
  // world pass then draws it without its shiny variant.
  out.shininess = std::clamp(1.0f - float(pbr.roughnessFactor), 0.0f, 1.0f);
  int tex = pbr.baseColorTexture.index;
  if (tex < 0) return true;
  if (tex >= static_cast<int>(model_.textures.size()))
    return fail("a material names a missing texture");
  int src = model_.textures[static_cast<std::size_t>(tex)].source;
  if (src < 0 || src >= static_cast<int>(model_.images.size()))
    return fail("a texture names a missing image");
  const std::string& uri = model_.images[static_cast<std::size_t>(src)].uri;
  if (uri.empty() || uri.rfind("data:", 0) == 0)
    return fail("material '" + m.name + "': textures must be PNG files beside the models");
  std::string folder = std::filesystem::path(assetPath_).parent_path().generic_string();
  // The uri is resolved against the model's folder and normalised before the check, so that the
  // check sees where the path really ends. From models/truck.glb, ../textures/a.png becomes
  // textures/a.png, while ../../a.png keeps a leading .. for assetPathProblem() to see.
  std::string path = (std::filesystem::path(folder) / uri).lexically_normal().generic_string();
  if (auto why = assetPathProblem(path); !why.empty())
    return fail("material '" + m.name + "': " + why);
  out.texture = path;
  return true;
}

std::optional<ModelData> GltfLoader::parse(const std::vector<uint8_t>& bytes,
                                           const std::string& assetPath, std::string& error) {
  tinygltf::TinyGLTF reader;
  reader.SetFsCallbacks({&noFile, &samePath, &noRead, nullptr, nullptr});
  reader.SetImageLoader(&keepImageName, nullptr);
  tinygltf::Model model;
  std::string err, warn;
  // The first four bytes decide between the binary and the text form, not the file's extension.
  bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  bool ok = !bytes.empty() &&
            (binary ? reader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                                  static_cast<unsigned>(bytes.size()), "")
                    : reader.LoadASCIIFromString(&model, &err, &warn,
                                                 reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<unsigned>(bytes.size()), ""));
  if (!ok) {
    while (!err.empty() && err.back() == '\n')
      err.pop_back();
    error =
        "model " + assetPath + ": not a glTF file we can read" + (err.empty() ? "" : ": " + err);
    return std::nullopt;
  }
  ModelData out;
  if (!Builder(model, assetPath).build(out, error)) {
    error = "model " + assetPath + ": " + error;
    return std::nullopt;
  }
  return out;
}

std::optional<ModelData> GltfLoader::load(const std::filesystem::path& file,
                                          const std::string& assetPath, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "model " + assetPath + ": cannot open " + file.string();
    return std::nullopt;
  }
  // The extra brackets round the first argument keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return parse(bytes, assetPath, error);
}

}  // namespace engine
