"""The pieces of tools/make_scenes.py, one part of the scenes per module."""
