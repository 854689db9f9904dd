"""Writing the scene files: stable JSON, laid out for reading in a diff."""

import json
import os

from .names import check_document


# This package lives in tools/scenegen/; the scenes go to the repository's assets/scenes/.
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")
# The small scenes the game's unit tests load in place of the shipped level scenes.
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "scenes")


def dumps(value, indent=0):
    """JSON with one key per line but short lists of numbers, and small objects such as
    references, kept on one line, so a placement reads as a placement."""
    pad = " " * indent
    inner = " " * (indent + 1)
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or len(flat) <= 60 and (
            isinstance(value, dict) and len(value) == 1 or
            isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value)):
        return flat
    if isinstance(value, list):
        if not value:
            return "[]"
        return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    if not value:
        return "{}"
    items = [inner + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def tidy(value):
    if isinstance(value, float):
        return round(value, 4) + 0.0
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def set_output(folder):
    """Writes everything under `folder` instead of the repository (the generator's tests)."""
    global SCENES, FIXTURES
    SCENES = os.path.join(folder, "assets", "scenes")
    FIXTURES = os.path.join(folder, "tests", "fixtures", "scenes")


def write(path, doc, fixture=False):
    """Checks the document's names against the engine's registrations, then writes it under
    the scenes, or under the fixture scenes."""
    check_document(doc.get("name", path), doc)
    full = os.path.join(FIXTURES if fixture else SCENES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(dumps(tidy(doc)) + "\n")
