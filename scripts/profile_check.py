#!/usr/bin/env python3
"""Checks a profile a run left against the one it started from: no balance is negative, the unlocked
levels of each difficulty only grow and no level's stars drop. Prints one line per problem.

  profile_check.py BEFORE.db AFTER.db    (exit code 1 when a problem was found)
"""
import sqlite3
import sys

BALANCES = ("gold", "gem", "luckey_key", "bronze_key", "silver_key", "golden_key", "energy_amount")
UNLOCKED = ("normal_level_unlocked", "hard_level_unlocked", "hell_level_unlocked")
# The store's defaults for keys a fresh profile has not written yet.
UNLOCKED_DEFAULT = {"normal_level_unlocked": 0, "hard_level_unlocked": -1, "hell_level_unlocked": -1}


def read_rows(path):
    """Every key of a profile store and its text; an empty map when there is no store."""
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    except sqlite3.Error:
        return {}
    try:
        return {k: (v if v is not None else "") for k, v in db.execute("SELECT key, value FROM prefs")}
    except sqlite3.Error:
        return {}
    finally:
        db.close()


def ints(text):
    """A stored "|"-joined list of ints (or one int); None when the text is not one."""
    try:
        return [int(item) for item in str(text).split("|") if item.strip()]
    except ValueError:
        return None


def problems(before, after):
    found = []
    for key, value in after.items():
        if key in BALANCES or key.startswith("fragment_stats_"):
            number = ints(value)
            if number is None or any(n < 0 for n in number):
                found.append(f"balance {key} is {value!r}")
    for key in UNLOCKED:
        was = ints(before.get(key, UNLOCKED_DEFAULT[key]))
        now = ints(after.get(key, UNLOCKED_DEFAULT[key]))
        if was and (not now or now[0] < was[0]):
            found.append(f"{key} went from {before.get(key)} to {after.get(key)}")
    for key, value in before.items():
        if not key.startswith("map_star_"):
            continue
        was, now = ints(value), ints(after.get(key, ""))
        if was is None:
            continue
        if now is None or len(now) < len(was) or any(n < w for w, n in zip(was, now)):
            found.append(f"{key} went from {value!r} to {after.get(key)!r}")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    found = problems(read_rows(argv[1]), read_rows(argv[2]))
    for line in found:
        print(f"profile: {line}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
