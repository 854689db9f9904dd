"""The building blocks of scene files: objects, components, references, meshes and widgets."""


def obj(name, comps=None, children=None, *, id=None, tag=None, active=None, pos=None,
        rot=None, scale=None):
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(float(v), 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_name, fields=None, *, id=None, enabled=None):
    c = {"type": type_name}
    if id:
        c["id"] = id
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def ref(target):
    return {"ref": target}


def clip(name):
    return "audio/" + name + ".wav"


def rgb(r, g, b, a=1.0):
    return [r, g, b, a]


def sound(name, clip_name, *, id, loop=False, volume=1.0, play_on_awake=False):
    return obj(name, [comp("AudioSource", {"clip": clip(clip_name), "volume": volume,
                                           "loop": loop, "playOnAwake": play_on_awake},
                           id=id)])


def mesh(name, pos, size, color, *, shape="box", rot=None, emissive=None, active=None, id=None,
         tag=None, collider=False, trigger=False, children=None, sink=False, look=None):
    """A drawn unit shape; the object's scale is its size, so a unit box collider matches it.
    `sink`: ray casts, a truck's suspension rays among them, pass through the collider, so a
    truck sinks into it (water) instead of rolling over it. `look`: more of the MeshRenderer's
    fields (a texture, a surface, a model; see materials.py), and "ground", the kind of ground
    the wheels feel there."""
    fields = {"shape": shape, "color": color}
    if emissive:
        fields["emissive"] = emissive
    look = dict(look or {})
    ground = look.pop("ground", None)
    fields.update(look)
    comps = [comp("MeshRenderer", fields)]
    if ground:
        comps.append(comp("GroundSurface", {"kind": ground}))
    if collider or trigger:
        box = {"isTrigger": True} if trigger else {}
        if sink:
            box["raycastTarget"] = False
        comps.append(comp("BoxCollider", box or None))
    return obj(name, comps, children, id=id, tag=tag, active=active, pos=pos, rot=rot,
               scale=size)


# ---------------------------------------------------------------------------------------------
# Widgets (canvas units: origin at the centre, 1920 x 1080, y up)


def rect(pos=(0, 0), size=(100, 100), *, stretch=False, anchor=None):
    if stretch:
        return comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [size[0], size[1]],
                                      "anchoredPosition": [pos[0], pos[1]]})
    fields = {"anchoredPosition": [pos[0], pos[1]], "sizeDelta": [size[0], size[1]]}
    if anchor:
        fields["anchorMin"] = list(anchor)
        fields["anchorMax"] = list(anchor)
    return comp("RectTransform", fields)


def canvas(name, children, *, sort=0, id=None):
    return obj(name, [comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080,
                                      "sortOrder": sort})], children, id=id)


def group(name, pos, size, children, *, id=None, active=None):
    """A widget rectangle that only places its children."""
    return obj(name, [rect(pos, size)], children, id=id, active=active)


def panel(name, children, *, id=None, active=None, color=rgb(0, 0, 0, 0.6), pos=(0, 0),
          size=None):
    r = rect(pos, size) if size else rect(stretch=True, size=(0, 0))
    return obj(name, [r, comp("Image", {"color": color})], children, id=id, active=active)


def image(name, pos, size, color, *, id=None, active=None, children=None, fill=None,
          blocks=False, picture=None):
    """`picture`: a PNG under assets/ui/ drawn in the rectangle, tinted by `color`."""
    fields = {"color": color, "raycastTarget": blocks}
    if picture:
        fields["texture"] = picture
    if fill is not None:
        fields["fillMethod"] = "Horizontal"
        fields["fillAmount"] = fill
    return obj(name, [rect(pos, size), comp("Image", fields)], children, id=id, active=active)


def text(name, pos, size, value, *, font=40, color=rgb(1, 1, 1), align="Center", id=None,
         active=None, shadow=None):
    """`shadow`: the colour of a drop shadow that keeps the text readable over the world."""
    fields = {"text": value, "fontSize": font, "color": color, "alignment": align}
    if shadow:
        fields["shadowColor"] = shadow
    return obj(name, [rect(pos, size), comp("Text", fields)], id=id, active=active)


def button(name, pos, size, label, target, target_type, method, *, argument="", font=38,
           color=rgb(0.95, 0.62, 0.12), id=None, active=None, button_id=None):
    fields = {"target": ref(target), "targetType": target_type, "method": method}
    if argument != "":
        fields["argument"] = str(argument)
    return obj(name, [rect(pos, size), comp("Image", {"color": color}),
                      comp("Button", fields, id=button_id),
                      comp("Text", {"text": label, "fontSize": font, "alignment": "Center",
                                    "color": rgb(0.08, 0.08, 0.1)})], id=id, active=active)


def icon_button(name, pos, size, picture, target, target_type, method, *, id=None,
                button_id=None, active=None):
    """A button that is a picture only (assets/ui/...), with no caption."""
    return obj(name, [rect(pos, size), comp("Image", {"color": rgb(1, 1, 1),
                                                      "texture": picture}),
                      comp("Button", {"target": ref(target), "targetType": target_type,
                                      "method": method}, id=button_id)], id=id, active=active)


def slider(name, pos, size, target, target_type, method, *, id, value=0.5):
    return obj(name, [rect(pos, size), comp("Slider", {
        "minValue": 0, "maxValue": 1, "value": value, "target": ref(target),
        "targetType": target_type, "method": method}, id=id)])


def truck_icon(name, pos, *, id):
    """The little truck that rides along a loading bar, drawn from plain rectangles."""
    dark = rgb(0.1, 0.1, 0.12)
    clear = comp("Image", {"color": rgb(0, 0, 0, 0), "raycastTarget": False})
    return obj(name, [rect(pos, (160, 100)), clear], [
        image("Box", (-18, 8), (104, 56), rgb(0.95, 0.78, 0.2)),
        image("Cab", (54, 0), (44, 40), rgb(0.85, 0.2, 0.15)),
        image("WheelRear", (-44, -34), (26, 26), dark),
        image("WheelFront", (50, -34), (26, 26), dark),
    ], id=id)


def loading_panel(truck_start, *, title, id_panel, id_bar, id_truck, active=False,
                  bar_fill=0.0):
    """Full-screen loading panel. The bar and the truck sit in a track whose origin is offset so
    that the truck's start and end points (anchored positions near -800 and -80) come out centred
    on the screen."""
    track = obj("Track", [rect((460, -300), (0, 0))], [
        image("BarBack", (-460, 40), (900, 40), rgb(0.15, 0.15, 0.18)),
        image("Bar", (-460, 40), (890, 30), rgb(0.2, 0.8, 0.3), fill=bar_fill, id=id_bar),
        truck_icon("TruckImage", truck_start, id=id_truck),
    ])
    return panel("LoadingPanel", [
        text("Title", (0, 200), (1400, 160), "RIGWAY", font=140, color=rgb(0.95, 0.7, 0.2)),
        text("Caption", (0, 40), (1400, 80), title, font=48),
        track,
    ], id=id_panel, active=active, color=rgb(0.07, 0.09, 0.13, 1.0))


def backdrop(color=rgb(0.07, 0.09, 0.13, 1.0)):
    """The title and tagline behind the splash and the menu."""
    return panel("Backdrop", [
        text("Title", (0, 330), (1600, 200), "RIGWAY", font=180, color=rgb(0.95, 0.7, 0.2)),
        text("Tagline", (0, 200), (1600, 80), "Trucks, water and a ticking clock", font=44),
    ], color=color)
