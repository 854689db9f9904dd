"""The names the scenes use, checked against the engine's own registrations.

types.json beside this file is what `rigway --dump-types` prints: every registered component
type with its fields (name, kind) and operations (name, argument kind). It is committed, so the
scenes can be made on a fresh clone without building the game; `make types` rewrites it from a
build, and CI fails when the committed copy is not what the build prints.

Every document that output.write() writes is checked here first: each component's type, each
field it sets (and the shape of the value), and the operation each button and slider calls. A
misspelt name stops the generator with the scene, the object and the name.
"""

import json
import os

TYPES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "types.json")

# Components that call an operation of another component by name.
BINDINGS = ("Button", "Slider")
# Argument kinds a slider can pass: none, or its value.
SLIDER_ARGUMENTS = ("none", "float")


class SceneNameError(ValueError):
    """A name or value in a scene that the engine does not know."""


class Registry:
    def __init__(self, listing):
        self.types = {}
        for t in listing["types"]:
            self.types[t["name"]] = {
                "fields": {f["name"]: f for f in t["fields"]},
                "operations": {o["name"]: o["argument"] for o in t["operations"]},
            }

    @classmethod
    def load(cls, path=TYPES):
        try:
            with open(path, encoding="utf-8") as f:
                return cls(json.load(f))
        except FileNotFoundError:
            raise SceneNameError("%s is missing: build the game and run `make types`" % path)


_registry = None


def registry():
    global _registry
    if _registry is None:
        _registry = Registry.load()
    return _registry


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def numbers(v, counts):
    return isinstance(v, list) and len(v) in counts and all(is_number(x) for x in v)


def is_ref(v):
    return v is None or isinstance(v, dict) and set(v) == {"ref"} and isinstance(v["ref"], str)


SHAPES = {
    "int": lambda v: isinstance(v, int) and not isinstance(v, bool),
    "float": is_number,
    "bool": lambda v: isinstance(v, bool),
    "string": lambda v: isinstance(v, str),
    "clip": lambda v: isinstance(v, str),
    "vec2": lambda v: numbers(v, (2,)),
    "vec3": lambda v: numbers(v, (3,)),
    "quat": lambda v: numbers(v, (3, 4)),
    "color": lambda v: numbers(v, (3, 4)),
    "object": is_ref,
    "component": is_ref,
}


def shape_fault(kind, value):
    """What is wrong with a value for a field of this kind; None when it fits."""
    if kind["kind"] == "list":
        if not isinstance(value, list):
            return "expected a list"
        for i, item in enumerate(value):
            fault = shape_fault(kind["element"], item)
            if fault:
                return "item %d: %s" % (i, fault)
        return None
    fits = SHAPES.get(kind["kind"])
    return None if fits is None or fits(value) else "expected %s" % kind["kind"]


def argument_fault(kind, text):
    if kind == "none":
        return None if text == "" else "takes no argument"
    if kind == "string":
        return None
    try:
        (int if kind == "int" else float)(text)
        return None
    except ValueError:
        return "takes %s, not %r" % (kind, text)


class Checker:
    def __init__(self, scene, types):
        self.scene = scene
        self.types = types
        self.ids = {}

    def fail(self, path, message):
        raise SceneNameError("scene %r, object %r: %s" % (self.scene, path, message))

    def collect_ids(self, objects):
        for o in objects:
            if "include" in o:
                continue
            for c in o.get("components", []):
                if "id" in c:
                    self.ids[c["id"]] = o
            if "id" in o:
                self.ids[o["id"]] = o
            self.collect_ids(o.get("children", []))

    def check_objects(self, objects, parent=""):
        for o in objects:
            if "include" in o:
                continue
            path = parent + "/" + o.get("name", "?") if parent else o.get("name", "?")
            for c in o.get("components", []):
                self.check_component(path, c)
            self.check_objects(o.get("children", []), path)

    def check_component(self, path, c):
        name = c.get("type")
        known = self.types.get(name)
        if known is None:
            self.fail(path, "no component type %r" % name)
        for field, value in c.get("fields", {}).items():
            kind = known["fields"].get(field)
            if kind is None:
                self.fail(path, "%s has no field %r" % (name, field))
            fault = shape_fault(kind, value)
            if fault:
                self.fail(path, "%s.%s: %s" % (name, field, fault))
        if name in BINDINGS:
            self.check_binding(path, name, c.get("fields", {}))

    def check_binding(self, path, name, fields):
        target_type, method = fields.get("targetType", ""), fields.get("method", "")
        if not method:
            return
        target = self.types.get(target_type)
        if target is None:
            self.fail(path, "%s calls %s.%s: no component type %r" % (
                name, target_type, method, target_type))
        argument = target["operations"].get(method)
        if argument is None:
            self.fail(path, "%s calls %s.%s: %s has no operation %r" % (
                name, target_type, method, target_type, method))
        if name == "Slider":
            fault = None if argument in SLIDER_ARGUMENTS else "takes %s" % argument
        else:
            fault = argument_fault(argument, fields.get("argument", ""))
        if fault:
            self.fail(path, "%s calls %s.%s, which %s" % (name, target_type, method, fault))
        self.check_target(path, name, fields.get("target"), target_type)

    def check_target(self, path, name, target, target_type):
        obj = self.ids.get(target["ref"]) if is_ref(target) and target else None
        if obj is None:
            return  # a reference into another file of the scene
        if target_type not in [c.get("type") for c in obj.get("components", [])]:
            self.fail(path, "%s's target %r carries no %s" % (name, target["ref"], target_type))


def check_document(scene, doc, types=None):
    """Raises SceneNameError at the first name or value the engine does not know."""
    objects = doc.get("objects")
    if objects is None:
        return
    checker = Checker(scene, (types or registry()).types)
    checker.collect_ids(objects)
    checker.check_objects(objects)
