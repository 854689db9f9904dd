"""The notice that tells the player their progress is not being saved, carried by every scene."""

from .blocks import button, comp, image, obj, panel, ref, text
from .hud import DIM, RED, WINDOW


def carried_by_every_scene():
    """What every scene carries, so it is there whichever scene a run starts in."""
    return [save_trouble_root()]


def save_trouble_root():
    """Its own root with its own canvas, above everything else: whichever scene a run starts
    in, its notice wakes first, moves itself into the persistent scene and stays for the run;
    the copies of later scenes stand down."""
    notice = panel("SaveTroubleNotice", [
        image("Window", (0, 0), (1100, 460), WINDOW, blocks=True),
        text("Title", (0, 150), (1040, 90), "PROGRESS NOT SAVED", font=68, color=RED),
        text("Message", (0, 20), (1000, 170), "", font=38, id="save-trouble-message"),
        button("Close", (0, -150), (360, 100), "OK", "save-trouble", "SaveTroubleNotice",
               "Close"),
    ], id="save-trouble-panel", active=False, color=DIM)
    return obj("SaveTroubleNotice", [
        comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080, "sortOrder": 110}),
        comp("SaveTroubleNotice", {"notice": ref("save-trouble-panel"),
                                   "message": ref("save-trouble-message")})], [notice],
        id="save-trouble")
