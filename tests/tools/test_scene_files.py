"""The generator's output: the same files on every run whatever the hash seed, and fixture
levels with everything the game's unit tests reach for."""

import filecmp
import json
import os
import subprocess
import sys

import pytest

from conftest import TOOLS

MAKE_SCENES = os.path.join(TOOLS, "make_scenes.py")


def generate(folder, seed):
    env = dict(os.environ, PYTHONHASHSEED=str(seed), PYTHONDONTWRITEBYTECODE="1")
    subprocess.run([sys.executable, MAKE_SCENES, "--out", str(folder)], check=True, env=env)


def tree(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder)
                  for d, _, files in os.walk(folder) for f in files)


@pytest.fixture(scope="module")
def made(tmp_path_factory):
    folder = tmp_path_factory.mktemp("made")
    generate(folder, 1)
    return folder


def test_two_runs_with_different_hash_seeds_write_the_same_bytes(made, tmp_path):
    generate(tmp_path, 2)
    assert tree(made) == tree(tmp_path)
    files = tree(made)
    _, mismatch, errors = filecmp.cmpfiles(made, tmp_path, files, shallow=False)
    assert mismatch == [] and errors == []


def load(made, path):
    with open(os.path.join(made, "tests", "fixtures", "scenes", path), encoding="utf-8") as f:
        return json.load(f)


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def components(o):
    return {c["type"]: c for c in o.get("components", [])}


@pytest.mark.parametrize("mode, levels, finish_tag", [(1, 15, "Finish"), (2, 10, "Finish2")])
def test_a_fixture_level_scene_has_the_shipped_parts_and_every_level(
        made, mode, levels, finish_tag):
    doc = load(made, "mode%d.json" % mode)
    by_type = {}
    for o in walk(doc["objects"]):
        for t in components(o):
            by_type.setdefault(t, []).append(o)
    for part in ("GameManager", "UIController", "TruckController", "TruckPlay", "sparkController"):
        assert part in by_type, part
    assert len(by_type["TruckController"]) == 2
    manager = components(by_type["GameManager"][0])["GameManager"]["fields"]
    assert len(manager["levels"]) == len(manager["startlevelpostion"]) == levels
    includes = [o["include"] for o in walk(doc["objects"]) if "include" in o]
    assert len(includes) == levels

    starts = set()
    for path in includes:
        (root,) = load(made, path)["objects"]
        assert root["active"] is False
        parts = list(walk([root]))
        tags = {o.get("tag") for o in parts}
        assert {"water", "Plane", finish_tag} <= tags, path
        assert ("environment" in tags) == (mode == 2), path
        checkpoint = [o for o in parts if "checkPoint" in components(o)]
        assert len(checkpoint) == 1 and components(checkpoint[0])["BoxCollider"]["fields"][
            "isTrigger"], path
        (start,) = [o for o in parts if o["name"] == "StartPoint"]
        starts.add((tuple(start["position"]), tuple(start["rotation"])))
    # Each level starts at a spot and heading of its own.
    assert len(starts) == levels
