"""The replay row of the level's end panels: watch the run again, or save it as a scenario file,
with a line that says what happened (saved where, or why a replay cannot be shown)."""

from .blocks import button, comp, obj, ref, rgb, text

ROW_COLOR = rgb(0.55, 0.6, 0.95)


def replay_row(prefix, y):
    """The row for one panel, its buttons centred at height `y` of the panel; the status line
    sits just below them."""
    row_id = f"{prefix}-replay"
    status_id = f"{prefix}-replay-status"
    return obj("ReplayRow", [comp("ReplayPanel", {"status": ref(status_id)})], [
        button("WatchReplay", (-215, y), (400, 80), "WATCH REPLAY", row_id, "ReplayPanel",
               "WatchReplay", font=32, color=ROW_COLOR),
        button("SaveReplay", (215, y), (400, 80), "SAVE REPLAY", row_id, "ReplayPanel",
               "SaveReplay", font=32, color=ROW_COLOR),
        text("ReplayStatus", (0, y - 85), (1700, 50), "", font=28, id=status_id),
    ], id=row_id)
