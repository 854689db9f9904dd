"""The generator's check of its names: each kind of slip stops it, naming the scene, the object
and the name; the names the shipped building blocks use pass."""

import pytest

from scenegen.blocks import button, comp, obj, ref, slider
from scenegen.names import Registry, SceneNameError, check_document

TYPES = Registry({"types": [
    {"name": "Lamp", "fields": [
        {"name": "brightness", "kind": "float"},
        {"name": "count", "kind": "int"},
        {"name": "on", "kind": "bool"},
        {"name": "tint", "kind": "color"},
        {"name": "partner", "kind": "component", "componentType": "Lamp"},
        {"name": "stops", "kind": "list", "element": {"kind": "object"}},
    ], "operations": [
        {"name": "Toggle", "argument": "none"},
        {"name": "Dim", "argument": "float"},
        {"name": "Pick", "argument": "int"},
    ]},
    {"name": "RectTransform", "fields": [
        {"name": "anchoredPosition", "kind": "vec2"}, {"name": "sizeDelta", "kind": "vec2"},
        {"name": "anchorMin", "kind": "vec2"}, {"name": "anchorMax", "kind": "vec2"}],
     "operations": []},
    {"name": "Image", "fields": [{"name": "color", "kind": "color"}], "operations": []},
    {"name": "Text", "fields": [
        {"name": "text", "kind": "string"}, {"name": "fontSize", "kind": "int"},
        {"name": "alignment", "kind": "string"}, {"name": "color", "kind": "color"}],
     "operations": []},
    {"name": "Button", "fields": [
        {"name": "target", "kind": "object"}, {"name": "targetType", "kind": "string"},
        {"name": "method", "kind": "string"}, {"name": "argument", "kind": "string"}],
     "operations": []},
    {"name": "Slider", "fields": [
        {"name": "minValue", "kind": "float"}, {"name": "maxValue", "kind": "float"},
        {"name": "value", "kind": "float"}, {"name": "target", "kind": "object"},
        {"name": "targetType", "kind": "string"}, {"name": "method", "kind": "string"}],
     "operations": []},
]})


def scene(*children):
    lamp = obj("Lamp", [comp("Lamp", {"brightness": 0.5})], id="lamp")
    return {"name": "test", "objects": [obj("Root", None, [lamp] + list(children))]}


def test_the_building_blocks_pass():
    check_document("test", scene(
        button("Switch", (0, 0), (10, 10), "ON", "lamp", "Lamp", "Toggle"),
        button("Third", (0, 0), (10, 10), "3", "lamp", "Lamp", "Pick", argument=3),
        slider("Dimmer", (0, 0), (10, 10), "lamp", "Lamp", "Dim", id="dimmer"),
        obj("Other", [comp("Lamp", {"count": 2, "on": True, "tint": [1, 1, 1],
                                    "partner": ref("lamp"), "stops": [ref("lamp"), None]})])),
        TYPES)


@pytest.mark.parametrize("child, says", [
    (obj("Bad", [comp("Lamb")]), "object 'Root/Bad': no component type 'Lamb'"),
    (obj("Bad", [comp("Lamp", {"brightnes": 1.0})]),
     "object 'Root/Bad': Lamp has no field 'brightnes'"),
    (obj("Bad", [comp("Lamp", {"count": 1.5})]), "Lamp.count: expected int"),
    (obj("Bad", [comp("Lamp", {"on": 1})]), "Lamp.on: expected bool"),
    (obj("Bad", [comp("Lamp", {"tint": [1, 1]})]), "Lamp.tint: expected color"),
    (obj("Bad", [comp("Lamp", {"partner": "lamp"})]), "Lamp.partner: expected component"),
    (obj("Bad", [comp("Lamp", {"stops": [ref("lamp"), 3]})]),
     "Lamp.stops: item 1: expected object"),
    (button("Bad", (0, 0), (1, 1), "X", "lamp", "Lamp", "Toggel"),
     "object 'Root/Bad': Button calls Lamp.Toggel: Lamp has no operation 'Toggel'"),
    (button("Bad", (0, 0), (1, 1), "X", "lamp", "Lanp", "Toggle"),
     "Button calls Lanp.Toggle: no component type 'Lanp'"),
    (button("Bad", (0, 0), (1, 1), "X", "lamp", "Lamp", "Pick", argument="two"),
     "Button calls Lamp.Pick, which takes int, not 'two'"),
    (button("Bad", (0, 0), (1, 1), "X", "lamp", "Lamp", "Toggle", argument=1),
     "Button calls Lamp.Toggle, which takes no argument"),
    (button("Bad", (0, 0), (1, 1), "X", "lamp", "Image", "Toggle"),
     "Button calls Image.Toggle: Image has no operation 'Toggle'"),
    (slider("Bad", (0, 0), (1, 1), "lamp", "Lamp", "Pick", id="s"),
     "Slider calls Lamp.Pick, which takes int"),
])
def test_each_slip_names_the_scene_the_object_and_the_name(child, says):
    with pytest.raises(SceneNameError) as raised:
        check_document("test", scene(child), TYPES)
    assert str(raised.value).startswith("scene 'test', object ")
    assert says in str(raised.value)


def test_a_button_aimed_at_an_object_without_the_type_is_caught():
    plain = obj("Plain", [comp("Image")], id="plain")
    with pytest.raises(SceneNameError, match="target 'plain' carries no Lamp"):
        check_document("test", scene(plain, button("B", (0, 0), (1, 1), "X", "plain", "Lamp",
                                                   "Toggle")), TYPES)


def test_included_files_and_references_into_them_are_left_to_their_own_check():
    check_document("test", scene({"include": "levels/one.json"},
                                 button("B", (0, 0), (1, 1), "X", "elsewhere", "Lamp", "Toggle")),
                   TYPES)
