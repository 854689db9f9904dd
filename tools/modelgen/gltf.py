"""Binary glTF 2.0 (.glb) files from meshes in the game's own frame.

The game's world is left-handed (+X right, +Y up, +Z forward) and its triangles have
cross(b - a, c - a) pointing out of the surface. glTF is right-handed with the model's front
along +Z; mirroring X takes one frame to the other, and each triangle is written with its last
two corners swapped so that its front stays its front. The game's loader does the reverse.

Output is deterministic: floats are packed as little-endian float32, the JSON has sorted keys.
"""

import json
import struct


def _pad(data, fill=b"\x00"):
    return data + fill * ((4 - len(data) % 4) % 4)


class Material:
    def __init__(self, name, color=(1, 1, 1, 1), emissive=(0, 0, 0), texture=None,
                 roughness=0.9, transparent=False):
        self.name = name
        self.color = tuple(float(c) for c in (tuple(color) + (1.0,))[:4])
        self.emissive = tuple(float(c) for c in emissive)
        self.texture = texture  # a path relative to the model file
        self.roughness = roughness
        self.transparent = transparent


def write_glb(path, parts, name="model"):
    """`parts`: (Material, Mesh) pairs; each Mesh has positions, normals, uvs and indices."""
    blob = bytearray()
    views, accessors, meshes, nodes, materials, textures, images = [], [], [], [], [], [], []
    material_index, image_index = {}, {}

    def add_view(data, target):
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data),
                      "target": target})
        blob.extend(_pad(data))
        return len(views) - 1

    def add_floats(values, width, kind, bounds):
        data = struct.pack("<%df" % len(values), *values)
        acc = {"bufferView": add_view(data, 34962), "componentType": 5126,
               "count": len(values) // width, "type": kind}
        if bounds:
            acc["min"] = [min(values[i::width]) for i in range(width)]
            acc["max"] = [max(values[i::width]) for i in range(width)]
        accessors.append(acc)
        return len(accessors) - 1

    def material_of(m):
        if m.name in material_index:
            return material_index[m.name]
        pbr = {"baseColorFactor": list(m.color), "metallicFactor": 0.0,
               "roughnessFactor": m.roughness}
        if m.texture:
            if m.texture not in image_index:
                images.append({"uri": m.texture})
                textures.append({"source": len(images) - 1})
                image_index[m.texture] = len(textures) - 1
            pbr["baseColorTexture"] = {"index": image_index[m.texture]}
        entry = {"name": m.name, "pbrMetallicRoughness": pbr}
        if any(m.emissive):
            entry["emissiveFactor"] = list(m.emissive)
        if m.transparent:
            entry["alphaMode"] = "BLEND"
        materials.append(entry)
        material_index[m.name] = len(materials) - 1
        return material_index[m.name]

    primitives = []
    for material, mesh in parts:
        if not mesh.indices:
            continue
        pos = []
        for x, y, z in mesh.positions:
            pos.extend((-x, y, z))
        nrm = []
        for x, y, z in mesh.normals:
            nrm.extend((-x, y, z))
        uv = [c for t in mesh.uvs for c in t]
        idx = []
        for i in range(0, len(mesh.indices), 3):
            a, b, c = mesh.indices[i:i + 3]
            idx.extend((a, c, b))
        wide = len(mesh.positions) > 65535
        data = struct.pack("<%d%s" % (len(idx), "I" if wide else "H"), *idx)
        accessors.append({"bufferView": add_view(data, 34963),
                          "componentType": 5125 if wide else 5123, "count": len(idx),
                          "type": "SCALAR"})
        index_acc = len(accessors) - 1
        primitives.append({"attributes": {"POSITION": add_floats(pos, 3, "VEC3", True),
                                          "NORMAL": add_floats(nrm, 3, "VEC3", False),
                                          "TEXCOORD_0": add_floats(uv, 2, "VEC2", False)},
                           "indices": index_acc, "material": material_of(material),
                           "mode": 4})
    meshes.append({"name": name, "primitives": primitives})
    nodes.append({"name": name, "mesh": 0})
    doc = {"asset": {"version": "2.0", "generator": "rigway tools/make_models.py"},
           "scene": 0, "scenes": [{"nodes": [0]}], "nodes": nodes, "meshes": meshes,
           "materials": materials, "accessors": accessors, "bufferViews": views,
           "buffers": [{"byteLength": len(blob)}]}
    if images:
        doc["images"] = images
        doc["textures"] = textures
    text = _pad(json.dumps(doc, sort_keys=True, separators=(",", ":")).encode(), b" ")
    body = _pad(bytes(blob))
    out = bytearray(b"glTF" + struct.pack("<II", 2, 12 + 8 + len(text) + 8 + len(body)))
    out += struct.pack("<I", len(text)) + b"JSON" + text
    out += struct.pack("<I", len(body)) + b"BIN\x00" + body
    with open(path, "wb") as f:
        f.write(out)
