"""The main menu's look: its colours, the ids its parts are bound by, and the widgets it is built
from (rounded cards with a soft shadow, pill and round icon buttons, icons, labels).

Frames are nine-slice pictures from assets/ui/ (tools/make_images.py), tinted by the widget's
colour, so one rounded shape serves buttons and panels of every size.
"""

from .blocks import comp, obj, rect, ref, rgb

INK = rgb(0.06, 0.08, 0.12)
PANEL = rgb(0.11, 0.14, 0.2, 0.97)
ROW = rgb(0.17, 0.21, 0.29)
BAR = rgb(0.04, 0.06, 0.1, 0.9)
DIM = rgb(0.02, 0.03, 0.06, 0.62)
AMBER = rgb(1.0, 0.73, 0.18)
GREEN = rgb(0.24, 0.74, 0.36)
BLUE = rgb(0.2, 0.52, 0.92)
ORANGE = rgb(0.95, 0.5, 0.16)
RED = rgb(0.86, 0.26, 0.24)
SLATE = rgb(0.3, 0.35, 0.45)
WHITE = rgb(1, 1, 1)
MUTED = rgb(0.72, 0.77, 0.86)
CLEAR = rgb(0, 0, 0, 0)

# The adaptive banner that the ads show over the top of every menu page is about 165 canvas units
# tall; the pages keep their controls below it, from TOP down.
BANNER_ROOM = 165
TOP = 540 - BANNER_ROOM

# Everything the menu's components are bound to, by id.
IDS = {
    "menu": "menu", "garage": "garage", "music": "menu-music", "sound": "menu-sound",
    "main": "menu-main", "modes": "menu-modes", "levels1": "menu-levels1",
    "levels2": "menu-levels2", "levelselection": "menu-levelselection",
    "garagepage": "menu-garagepage", "topbar": "menu-topbar", "loading": "menu-loading",
    "bar": "menu-bar", "truck": "menu-truckimage", "cancel": "menu-cancel",
    "settings": "menu-settings", "rateus": "menu-rateus", "privacy": "menu-privacy",
    "moregames": "menu-moregames", "notenough": "menu-notenough", "reward": "menu-reward",
    "addcoins": "menu-addcoins", "cointext": "menu-cointext", "cointext1": "menu-cointext1",
    "musicslider": "menu-music-slider", "soundslider": "menu-sound-slider",
    "t_main": "menu-title-main", "t_garage": "menu-title-garage", "t_mode": "menu-title-mode",
    "t_levels": "menu-title-levels", "t_levels2": "menu-title-levels2",
    "scroll1": "menu-scroll1", "scroll2": "menu-scroll2", "content1": "menu-content1",
    "content2": "menu-content2", "musicbtn": "menu-musicbtn", "musicstop": "menu-musicstop",
    "notice": "no-internet-panel",
}


def ui(name):
    return "ui/" + name + ".png"


def picture(name, pos, size, texture, color=WHITE, *, id=None, active=None, children=None,
            blocks=False, fill=None, slice=0, slice_scale=1.0):
    fields = {"color": color, "texture": ui(texture), "raycastTarget": blocks}
    if slice:
        fields["sliceBorder"] = slice
        fields["sliceScale"] = slice_scale
    if fill is not None:
        fields["fillMethod"] = "Horizontal"
        fields["fillAmount"] = fill
    return obj(name, [rect(pos, size), comp("Image", fields)], children, id=id, active=active)


def icon(name, pos, size, texture, color=WHITE, **kw):
    return picture(name, pos, (size, size), texture, color, **kw)


def label(name, pos, size, value, *, font=40, color=WHITE, align="Center", id=None,
          active=None):
    return obj(name, [rect(pos, size), comp("Text", {"text": value, "fontSize": font,
                                                     "color": color, "alignment": align,
                                                     "wrap": True})], id=id, active=active)


def frame_image(color, *, blocks=True, radius=1.0):
    return comp("Image", {"color": color, "texture": ui("rounded"), "sliceBorder": 32,
                          "sliceScale": radius, "raycastTarget": blocks})


def shadow(size, radius=1.0):
    return picture("Shadow", (0, -10), (size[0] + 56, size[1] + 56), "shadow",
                   rgb(1, 1, 1, 0.9), slice=32, slice_scale=radius * 1.4)


def card(name, pos, size, color, children, *, id=None, active=None, radius=1.0, lifted=True,
         face_id=None, blocks=True):
    """A rounded card with a soft shadow under it. The named object places the card (show and
    hide it); its face holds the children. `blocks`: the card stops touches reaching what lies
    under it (a panel, a lock cover); a badge on a button lets them through."""
    face = obj("Face", [rect(stretch=True, size=(0, 0)),
                        frame_image(color, radius=radius, blocks=blocks)], children, id=face_id)
    parts = ([shadow(size, radius)] if lifted else []) + [face]
    return obj(name, [rect(pos, size)], parts, id=id, active=active)


def toggles(show=(), hide=()):
    """What a button shows and hides when clicked, before its own operation runs."""
    fields = {}
    if show:
        fields["show"] = [ref(x) for x in show]
    if hide:
        fields["hide"] = [ref(x) for x in hide]
    return comp("ShowHideOnClick", fields)


def binding(target, target_type, method, argument=""):
    fields = {}
    if target:
        fields = {"target": ref(target), "targetType": target_type, "method": method}
    if argument != "":
        fields["argument"] = str(argument)
    return comp("Button", fields)


def pill_button(name, pos, size, text, call, *, color=GREEN, text_color=WHITE, font=48,
                icon_name=None, icon_color=None, show=(), hide=(), id=None, active=None,
                lifted=True, radius=1.0, content=None):
    """A rounded button with a label and an optional icon before it, or with `content` of its
    own. `call` is (target id, component type, operation[, argument]), or None for a button that
    only shows and hides."""
    target, kind, method, arg = (tuple(call) + ("",))[:4] if call else (None, "", "", "")
    comps = [rect(stretch=True, size=(0, 0)), frame_image(color, radius=radius),
             binding(target, kind, method, arg)]
    if show or hide:
        comps.append(toggles(show, hide))
    inner = []
    w, h = size
    if content is not None:
        inner = content
    elif icon_name:
        isz = min(h * 0.5, 72)
        inner.append(icon("Icon", (-w / 2 + h * 0.55, 0), isz, icon_name,
                          icon_color or text_color))
        inner.append(label("Label", (h * 0.3, 0), (w - h * 1.1, h), text, font=font,
                           color=text_color))
    else:
        inner.append(label("Label", (0, 0), (w - 24, h), text, font=font, color=text_color))
    face = obj("Face", comps, inner)
    parts = ([shadow(size, radius)] if lifted else []) + [face]
    return obj(name, [rect(pos, size)], parts, id=id, active=active)


def round_button(name, pos, diameter, icon_name, call, *, color=SLATE, icon_color=WHITE,
                 caption=None, show=(), hide=(), id=None, active=None, face_id=None, extra=()):
    """A round icon button, with a caption under it when given. `extra` components go on the
    button's own object (its face, `face_id`), for a button that carries its own behaviour."""
    target, kind, method, arg = (tuple(call) + ("",))[:4] if call else (None, "", "", "")
    comps = [rect(stretch=True, size=(0, 0)),
             comp("Image", {"color": color, "texture": ui("disc"), "raycastTarget": True}),
             binding(target, kind, method, arg)]
    if show or hide:
        comps.append(toggles(show, hide))
    comps += list(extra)
    face = obj("Face", comps, [icon("Icon", (0, 0), diameter * 0.52, icon_name, icon_color)],
               id=face_id)
    parts = [icon("Shadow", (0, -6), diameter + 18, "disc", rgb(0, 0, 0, 0.35)), face]
    if caption:
        parts.append(label("Caption", (0, -diameter / 2 - 26), (diameter + 120, 40), caption,
                           font=28, color=MUTED))
    return obj(name, [rect(pos, (diameter, diameter))], parts, id=id, active=active)


def dim(name, children, *, id=None, active=False, color=DIM):
    """A full-screen layer that darkens what lies below and takes its touches."""
    return obj(name, [rect(stretch=True, size=(0, 0)),
                      comp("Image", {"color": color, "raycastTarget": True})], children, id=id,
               active=active)


def modal(name, size, title, children, *, id, accent=AMBER, icon_name=None, icon_color=INK,
          active=False):
    """A dialog over a dimmed screen: a card with an icon badge and a title."""
    w, h = size
    head = []
    if icon_name:
        head.append(icon("Badge", (0, h / 2 - 10), 150, "disc", accent))
        head.append(icon("BadgeIcon", (0, h / 2 - 10), 84, icon_name, icon_color))
    head.append(label("Title", (0, h / 2 - 130), (w - 80, 80), title, font=60, color=WHITE))
    return dim(name, [card("Window", (0, -20), size, PANEL, head + children)], id=id,
               active=active)
