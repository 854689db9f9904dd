#!/usr/bin/env python3
"""Writes the seed store files the store opener's fuzz target starts from: stores as the game
writes them, stores another program has been at, and files that are not stores at all.

Run it again after the store's table changes: fuzz/make_store_seeds.py
"""
import os
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "store_opener")

TABLE = ("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
         "int_value INTEGER, real_value REAL, text_value TEXT)")

GAME_ROWS = [
    ("coins", 0, 1500, None, None),
    ("CurrentCar", 0, 1, None, None),
    ("GameMode", 2, None, None, "Mode1"),
    ("MusicVolume", 1, None, 0.5, None),
    ("UnlockCar1", 2, None, None, "yes"),
    ("Network-Off-From Splash", 0, 0, None, None),
]

FOREIGN_ROWS = [
    ("coins", 0, 99999999999, None, None),
    ("unlocklevelmode1", 0, "lots", None, None),
    ("SoundVolume", 1, None, 1e300, None),
    ("PrivacyAccepted", 2, None, None, None),
    ("from a newer game", 9, 5, None, None),
]


def database(name, statements, rows=(), wal=False, page_size=None):
    """A database built in a scratch folder, returned as the bytes of its main file."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, name)
        db = sqlite3.connect(path)
        if page_size:
            db.execute(f"PRAGMA page_size={page_size}")
        if wal:
            db.execute("PRAGMA journal_mode=WAL")
        for sql in statements:
            db.execute(sql)
        if rows:
            db.executemany("INSERT INTO prefs VALUES (?, ?, ?, ?, ?)", rows)
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return f.read()


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    game = database("game", [TABLE], GAME_ROWS, wal=True, page_size=512)
    write("game_store.sqlite", game)
    write("foreign_values.sqlite", database("foreign", [TABLE], FOREIGN_ROWS, page_size=512))
    write("empty_table.sqlite", database("empty", [TABLE], page_size=512))
    write("other_program.sqlite",
          database("other", ["CREATE TABLE prefs (name TEXT, colour TEXT)"], page_size=512))
    write("truncated.sqlite", game[: len(game) // 2])
    write("header_only.sqlite", game[:100])
    write("empty_file.sqlite", b"")
    write("not_a_database.sqlite", b"coins=1500\nCurrentCar=1\n")


if __name__ == "__main__":
    main()
