"""The controls page of the menu's settings (every action with its two keys and its controller
control, each a button that waits for a new one; reset to the defaults; done), and the settings'
ghost switch. The rows are filled in by the game from its bindings: ROWS must be at least the
number of actions it has."""

from .blocks import comp, obj, rect, ref, rgb
from .menu_style import AMBER, IDS, MUTED, SLATE, binding, frame_image, label, modal, pill_button
from .pad import way_back

ROWS = 9
PAGE = "menu-controls"
GHOST = "menu-ghost-toggle"
ROW_TOP = 232
ROW_STEP = 62
COLUMNS = {"caption": (-380, 330), "key1": (-40, 210), "key2": (190, 210), "pad": (450, 270)}


def bind_button(name, x, width, y, method, row, label_id):
    return obj(name, [rect((x, y), (width, 54)), frame_image(SLATE, radius=0.5),
                      binding(PAGE, "ControlsPage", method, row)],
               [label("Label", (0, 0), (width - 10, 54), "-", font=28, id=label_id)])


def action_row(i):
    y = ROW_TOP - i * ROW_STEP
    ids = {k: "%s-%s-%d" % (PAGE, k, i) for k in ("row", "caption", "key1", "key2", "pad")}
    cx, cw = COLUMNS["caption"]
    return obj("ActionRow%02d" % (i + 1), [rect((0, 0), (0, 0))], [
        label("Caption", (cx, y), (cw, 54), "", font=30, align="Left", id=ids["caption"]),
        bind_button("Key1", COLUMNS["key1"][0], COLUMNS["key1"][1], y, "BindKey1", i, ids["key1"]),
        bind_button("Key2", COLUMNS["key2"][0], COLUMNS["key2"][1], y, "BindKey2", i, ids["key2"]),
        bind_button("Pad", COLUMNS["pad"][0], COLUMNS["pad"][1], y, "BindPad", i, ids["pad"]),
    ], id=ids["row"])


def controls_panel():
    heads = [label("Head" + k.title(), (x, ROW_TOP + 58), (w, 44), text, font=26, color=MUTED,
                   align="Left" if k == "caption" else "Center")
             for k, text in (("caption", "ACTION"), ("key1", "KEY"), ("key2", "OTHER KEY"),
                             ("pad", "CONTROLLER"))
             for x, w in [COLUMNS[k]]]
    rows = [action_row(i) for i in range(ROWS)]
    panel = modal("ControlsPanel", (1300, 1000), "CONTROLS", heads + rows + [
        label("Status", (0, -330), (1200, 60), "", font=30, color=AMBER, id=PAGE + "-status"),
        pill_button("ResetControls", (-250, -420), (360, 90), "RESET TO DEFAULTS",
                    (PAGE, "ControlsPage", "ResetControls"), color=SLATE, font=34, lifted=False),
        way_back(pill_button("ControlsDone", (250, -420), (300, 90), "DONE",
                             (PAGE, "ControlsPage", "Close"), font=40, lifted=False,
                             show=(IDS["settings"],), hide=(PAGE,))),
    ], id=PAGE, icon_name="gear")
    panel["components"].append(comp("ControlsPage", {
        "rows": [ref("%s-row-%d" % (PAGE, i)) for i in range(ROWS)],
        "captions": [ref("%s-caption-%d" % (PAGE, i)) for i in range(ROWS)],
        "key1Labels": [ref("%s-key1-%d" % (PAGE, i)) for i in range(ROWS)],
        "key2Labels": [ref("%s-key2-%d" % (PAGE, i)) for i in range(ROWS)],
        "padLabels": [ref("%s-pad-%d" % (PAGE, i)) for i in range(ROWS)],
        "status": ref(PAGE + "-status"),
    }))
    return panel


def controls_button(pos):
    """The settings' way to the controls page."""
    return pill_button("Controls", pos, (300, 100), "CONTROLS", (PAGE, "ControlsPage", "Open"),
                       color=SLATE, font=40, lifted=False, show=(PAGE,),
                       hide=(IDS["settings"],))


def ghost_button(pos):
    """Whether the best run of a level rides along as a ghost; the label says which."""
    b = pill_button("GhostToggle", pos, (300, 100), "GHOST: ON", (GHOST, "GhostToggle", "Toggle"),
                    color=rgb(0.42, 0.46, 0.75), font=36, lifted=False, id=GHOST)
    b["components"].append(comp("GhostToggle", {"label": ref(GHOST + "-label")}))
    face = b["children"][-1]
    face["children"][0]["id"] = GHOST + "-label"
    return b
