"""The level HUD: panels, buttons and the on-screen driving controls of each scheme."""

from .blocks import (
    button, canvas, comp, group, icon_button, image, loading_panel, obj, panel, rect, ref, rgb,
    slider, text)
from .pad import driving_only, first_focus, way_back
from .replay_ui import replay_row


HUD = {
    "uic": "uic", "gameover": "hud-gameover", "complete": "hud-complete",
    "comtext": "hud-comtext", "failtext": "hud-failtext", "pause": "hud-pause",
    "loading": "hud-loading", "bar": "hud-bar", "truck": "hud-truckimage",
    "music": "hud-music-slider", "drive": "hud-drivebtn", "timer": "hud-timer",
    "levelno": "hud-levelno", "instr_panel": "hud-instruction-panel",
    "instr_text": "hud-instruction-text", "cutscene": "hud-cutscene",
    "countdown": "hud-countdown", "pause_button": "hud-pause-button",
    "resume_button": "hud-resume-button", "record_time": "hud-record-time",
    "record_best": "hud-record-best", "record_new": "hud-record-new",
}
DIM = rgb(0, 0, 0, 0.55)
WINDOW = rgb(0.1, 0.12, 0.17, 0.96)
RED = rgb(0.85, 0.22, 0.18)
GREEN = rgb(0.25, 0.8, 0.35)
SHADOW = rgb(0, 0, 0, 0.75)


def picture(name):
    return "ui/hud/%s.png" % name


def hud_button(name, pos, label, method, *, size=(480, 100), color=rgb(0.95, 0.62, 0.12),
               button_id=None):
    return button(name, pos, size, label, HUD["uic"], "UIController", method, color=color,
                  button_id=button_id)


def caption(name, value, color, id):
    return text(name, (0, 270), (1400, 150), value, font=110, color=color, id=id, active=False,
                shadow=SHADOW)


def top_bar():
    return group("TopBar", (0, 0), (1920, 1080), [
        image("ClockBack", (0, 480), (300, 96), rgb(0, 0, 0, 0.5)),
        text("timerText", (0, 480), (300, 96), "000", font=72, id=HUD["timer"], shadow=SHADOW),
        image("LevelBack", (-725, 480), (390, 84), rgb(0, 0, 0, 0.45)),
        text("Levelno", (-700, 480), (440, 90), "Level 1", font=56, align="Left",
             id=HUD["levelno"], shadow=SHADOW),
        driving_only(icon_button("Pause", (870, 470), (124, 124), picture("pause"), HUD["uic"],
                                 "UIController", "Pause", button_id=HUD["pause_button"])),
        speedometer(),
    ])


def speedometer():
    """Top right, under the pause button: clear of the road, which runs up the middle."""
    return obj("Speedometer", [rect((735, 255), (300, 300)),
                               comp("Image", {"color": rgb(1, 1, 1), "texture":
                                              picture("speedometer"), "raycastTarget": False}),
                               comp("Speedometer", {"needle": ref("hud-speedo-needle"),
                                                    "speedText": ref("hud-speedo-text"),
                                                    "topSpeed": 140, "sweep": 135})], [
        image("Needle", (0, 0), (19, 300), rgb(1, 1, 1), picture=picture("needle"),
              id="hud-speedo-needle"),
        image("Hub", (0, 0), (30, 30), rgb(1, 1, 1), picture=picture("hub")),
        text("Speed", (0, -78), (160, 56), "0", font=44, id="hud-speedo-text", shadow=SHADOW),
        text("Unit", (0, -118), (160, 30), "km/h", font=22, color=rgb(0.8, 0.82, 0.86)),
    ])


def drive_buttons():
    return group("SelectDrivebtn", (0, 0), (1920, 1080), [
        driving_only(icon_button("LowLight", (-862, 95), (112, 112), picture("light_low"),
                                 HUD["uic"], "UIController", "LowLight")),
        driving_only(icon_button("HighLight", (-862, -30), (112, 112), picture("light_high"),
                                 HUD["uic"], "UIController", "HighLight")),
        driving_controls(),
        obj("SmallBannerRight", [comp("SmallBannerRight")]),
    ], id=HUD["drive"], active=False)


# ---------------------------------------------------------------------------------------------
# On-screen driving controls: one group per control scheme, the pedals shared by the wheel and
# tilt schemes. OnScreenControls shows the chosen scheme's groups and feeds the truck.

CONTROL_IDS = {
    "wheel_group": "hud-ctl-wheel-group", "tilt_group": "hud-ctl-tilt-group",
    "buttons_group": "hud-ctl-buttons-group", "pedals_group": "hud-ctl-pedals-group",
    "wheel": "hud-ctl-wheel", "wheel_marker": "hud-ctl-wheel-marker", "tilt": "hud-ctl-tilt",
    "tilt_marker": "hud-ctl-tilt-marker",
}


def with_id(component, id):
    return dict(component, id=id)


def drive_button(name, pos, size, art, action, *, id):
    """A pedal or steering button: its picture darkens while a finger holds it."""
    return obj(name, [rect(pos, size), comp("Image", {"color": rgb(1, 1, 1),
                                                      "texture": picture(art)}),
                      comp("DriveButton", {"action": action}, id=id)])


def steering_wheel_group():
    c = CONTROL_IDS
    # The control's own rectangle takes the touches; the picture inside turns with the wheel.
    return group("SteeringWheelControls", (0, 0), (1920, 1080), [
        obj("SteeringWheel", [rect((-690, -345), (360, 360)),
                              comp("Image", {"color": rgb(0, 0, 0, 0)}),
                              comp("SteeringWheelControl", {"maxWheelAngle": 180,
                                                            "returnSpeed": 360,
                                                            "wheelImage": ref(c["wheel_marker"])},
                                   id=c["wheel"])], [
            image("WheelPicture", (0, 0), (360, 360), rgb(1, 1, 1), picture=picture("wheel"),
                  id=c["wheel_marker"]),
        ]),
    ], id=c["wheel_group"], active=False)


def tilt_group():
    c = CONTROL_IDS
    return group("TiltControls", (0, 0), (1920, 1080), [
        obj("TiltGauge", [rect((-600, -420), (460, 40)),
                          comp("Image", {"color": rgb(0.07, 0.08, 0.1, 0.72),
                                         "raycastTarget": False}),
                          comp("TiltSteerControl", {"fullTiltDegrees": 30,
                                                    "deadZoneDegrees": 3,
                                                    "marker": ref(c["tilt_marker"])},
                               id=c["tilt"])], [
            image("TiltCentre", (0, 0), (4, 40), rgb(1, 1, 1, 0.5)),
            obj("TiltMarker", [with_id(rect((0, 0), (34, 70)), c["tilt_marker"]),
                               comp("Image", {"color": rgb(0.98, 0.66, 0.14),
                                              "raycastTarget": False})]),
        ]),
        text("TiltLabel", (-600, -360), (460, 50), "TILT TO STEER", font=32, shadow=SHADOW),
    ], id=c["tilt_group"], active=False)


def driving_controls():
    c = CONTROL_IDS
    pedals = group("Pedals", (0, 0), (1920, 1080), [
        drive_button("BrakePedal", (455, -410), (180, 180), "pedal_brake", "Brake",
                     id="hud-ctl-brake"),
        drive_button("GasPedal", (650, -385), (160, 240), "pedal_gas", "Gas", id="hud-ctl-gas"),
    ], id=c["pedals_group"], active=False)
    touch = group("TouchButtons", (0, 0), (1920, 1080), [
        drive_button("LeftButton", (-720, -400), (200, 200), "steer_left", "Left",
                     id="hud-ctl-left"),
        drive_button("RightButton", (-490, -400), (200, 200), "steer_right", "Right",
                     id="hud-ctl-right"),
        drive_button("BrakeButton", (455, -410), (180, 180), "pedal_brake", "Brake",
                     id="hud-ctl-tbrake"),
        drive_button("GasButton", (650, -385), (160, 240), "pedal_gas", "Gas",
                     id="hud-ctl-tgas"),
    ], id=c["buttons_group"], active=False)
    buttons = ["hud-ctl-brake", "hud-ctl-gas", "hud-ctl-left", "hud-ctl-right",
               "hud-ctl-tbrake", "hud-ctl-tgas"]
    return obj("DrivingControls", [rect((0, 0), (1920, 1080)), comp("OnScreenControls", {
        "steeringWheelGroup": ref(c["wheel_group"]), "tiltGroup": ref(c["tilt_group"]),
        "touchButtonsGroup": ref(c["buttons_group"]), "pedalsGroup": ref(c["pedals_group"]),
        "wheel": ref(c["wheel"]), "tilt": ref(c["tilt"]),
        "buttons": [ref(b) for b in buttons],
    })], [steering_wheel_group(), tilt_group(), pedals, touch])


def instruction_panel():
    """Top left, under the level label: the road ahead runs up the middle of the picture and
    the mission must never hide it."""
    return panel("InstructionPanel", [
        image("Accent", (-386, 0), (8, 214), rgb(0.95, 0.7, 0.2)),
        text("Heading", (0, 72), (720, 50), "MISSION", font=34, color=rgb(0.95, 0.7, 0.2),
             align="Left"),
        text("instructionText", (0, -22), (720, 140), "", font=32, id=HUD["instr_text"],
             align="Left"),
        rect_banner_holder(),
    ], id=HUD["instr_panel"], active=False, color=WINDOW, pos=(-565, 315), size=(780, 214))


def rect_banner_holder():
    """The rectangle banner while the instruction shows, on a frame at the bottom left of the
    screen, where the ad settings place the rectangle. The holder has no rectangle of its own,
    so the frame is placed on the whole canvas."""
    frame = image("AdsBG", (-650, -280), (620, 520), rgb(0.1, 0.12, 0.17, 0.9))
    frame["components"].append(comp("AdsBG"))
    return obj("RectBanner", [comp("ShowRectBanner")], [frame])


def cutscene_panel():
    return panel("Cutscenepanel", [
        text("countdownText", (0, 0), (900, 420), "3", font=320,
             color=rgb(1, 0.85, 0.2), id=HUD["countdown"]),
        obj("SmallBanner", [comp("ShowSmallBanner")]),
    ], id=HUD["cutscene"], active=False, color=rgb(0, 0, 0, 0.35))


def gameover_panel():
    return panel("Gameover", [
        image("Window", (0, -20), (900, 700), WINDOW),
        text("Title", (0, 240), (860, 120), "GAME OVER", font=96, color=RED),
        text("Hint", (0, 140), (860, 60), "The load did not make it this time.", font=36),
        first_focus(hud_button("Restart", (0, 30), "RESTART", "Restart")),
        hud_button("MainMenufailed", (0, -90), "MAIN MENU", "MainMenufailed"),
        hud_button("Skiplevel", (0, -210), "SKIP LEVEL (VIDEO)", "Skiplevel",
                   color=rgb(0.35, 0.75, 0.95)),
        replay_row("hud-gameover", -315),
    ], id=HUD["gameover"], active=False, color=DIM)


def complete_panel():
    return panel("Gamecomplete", [
        image("Window", (0, -20), (900, 700), WINDOW),
        text("Title", (0, 250), (860, 120), "LEVEL COMPLETE!", font=90, color=GREEN),
        text("Reward", (0, 160), (860, 70), "+500 COINS", font=52, color=rgb(1, 0.85, 0.2)),
        text("TimeTaken", (-200, 70), (400, 70), "TIME 0:00.0", font=46, id=HUD["record_time"]),
        text("BestTime", (200, 70), (400, 70), "BEST 0:00.0", font=46,
             color=rgb(0.75, 0.9, 1.0), id=HUD["record_best"]),
        text("NewBest", (0, 10), (500, 50), "NEW BEST TIME!", font=36, color=rgb(1, 0.85, 0.2),
             id=HUD["record_new"], active=False),
        first_focus(hud_button("Next", (0, -90), "NEXT LEVEL", "Next", color=GREEN)),
        hud_button("MainMenuCom", (0, -210), "MAIN MENU", "MainMenuCom"),
        replay_row("hud-complete", -310),
    ], id=HUD["complete"], active=False, color=DIM)


def level_record():
    """Always on, so that it starts with the level; it fills the completion panel's times."""
    return obj("LevelRecord", [comp("LevelRecord", {
        "timeText": ref(HUD["record_time"]), "bestText": ref(HUD["record_best"]),
        "newBest": ref(HUD["record_new"])})])


def pause_panel():
    steer = [("SteeringControl", -310, "WHEEL"), ("TiltControl", 0, "TILT"),
             ("UIBtnsControl", 310, "BUTTONS")]
    return panel("Gamepause", [
        image("Window", (0, 0), (1000, 900), WINDOW),
        text("Title", (0, 370), (900, 110), "PAUSED", font=90),
        way_back(hud_button("Resume", (0, 250), "RESUME", "Resume", color=GREEN,
                            button_id=HUD["resume_button"]), first=True),
        hud_button("Restart", (0, 140), "RESTART", "Restart"),
        hud_button("MainMenufailed", (0, 30), "MAIN MENU", "MainMenufailed"),
        text("MusicLabel", (0, -70), (600, 50), "MUSIC", font=36),
        slider("MusicSlider", (0, -130), (600, 50), HUD["uic"], "UIController",
               "SetMusicVolume", id=HUD["music"]),
        text("SteeringLabel", (0, -220), (600, 50), "STEERING", font=36),
    ] + [hud_button(m, (x, -300), label, m, size=(280, 90), color=rgb(0.35, 0.75, 0.95))
         for m, x, label in steer], id=HUD["pause"], active=False, color=DIM)


def key_shortcuts():
    """The Pause action (Escape, a controller's Start, or whatever the player bound to it)
    pauses, and resumes while the pause panel is up; losing the window's focus pauses too.
    Each fires only while its button is the one a finger would reach, so one press never does
    both."""
    return obj("KeyShortcuts", None, [
        obj("PauseKey", [comp("KeyShortcut", {"key": "Escape", "action": "Pause",
                                              "button": ref(HUD["pause_button"])})]),
        obj("ResumeKey", [comp("KeyShortcut", {"key": "Escape", "action": "Pause",
                                               "button": ref(HUD["resume_button"])})]),
        # A player who looks away (another window, the window minimised) finds the level paused
        # as the pause button leaves it; coming back resumes nothing.
        obj("FocusPause", [comp("FocusLossShortcut", {"button": ref(HUD["pause_button"])})]),
    ])


def level_hud():
    return canvas("HUD", [
        key_shortcuts(),
        level_record(),
        top_bar(),
        drive_buttons(),
        instruction_panel(),
        caption("LevelFailText", "LEVEL FAILED", RED, HUD["failtext"]),
        caption("LevelcomText", "LEVEL COMPLETE", GREEN, HUD["comtext"]),
        cutscene_panel(),
        gameover_panel(),
        complete_panel(),
        pause_panel(),
        loading_panel((-837, 125), title="Loading...", id_panel=HUD["loading"],
                      id_bar=HUD["bar"], id_truck=HUD["truck"]),
    ], sort=0)


def ui_controller():
    h = HUD
    return obj("UIController", [comp("UIController", {
        "Gamepause": ref(h["pause"]), "Gameover": ref(h["gameover"]),
        "Gamecomplete": ref(h["complete"]), "loadingpanel": ref(h["loading"]),
        "LevelFailText": ref(h["failtext"]), "truckImage": ref(h["truck"]),
        "MusicSlider": ref(h["music"]), "SelectDrivebtn": ref(h["drive"]),
        "fillimage": ref(h["bar"]), "timerText": ref(h["timer"]),
        "Cutscenepanel": ref(h["cutscene"]), "countdownText": ref(h["countdown"]),
        "countdownDuration": 3.0, "Countdownsound": ref("snd-countdown"),
    })], id=h["uic"])
