#!/usr/bin/env python3
# Plays levels headless under --autoplay with the hero a player would have by then and writes the figures
# to docs/balance.md: per level and difficulty the hero, its upgrades, won or lost, the seconds to the end
# and the HP left.
#
#   balance.py --shooter build/x/shooter [--levels 0-49 | --bosses | --sample] [--difficulties normal,hard,hell]
#              [--jobs N] [--out docs/balance.md]
#
# The modelled player: plays the default hero, evolves it once per map (stage = map index, up to the
# last stage) and raises HP, damage and skill about one level every two levels (level / 2 + 2, held to
# the stage's cap), which is roughly what the gold of the levels before buys. Hard and Hell are played at
# the same upgrades, so they show how much harder they are.
import argparse
import concurrent.futures
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DIFFICULTIES = {"normal": 0, "hard": 1, "hell": 2}
LAST_STAGE = 4
END_LINE = re.compile(r'^level "(?P<scene>[^"]+)" (?P<result>won|lost) (?P<seconds>[0-9.]+)s'
                      r'(?: shots (?P<shots>\d+) hp (?P<hp>-?\d+)/(?P<max>\d+))?')


def modelled_record(level):
    stage = min(level // 10, LAST_STAGE)
    upgrade = min(level // 2 + 2, stage * 10 + 9)
    return stage, upgrade


def boss_of(level):
    """The boss prefab a level's scene places, if any."""
    path = os.path.join(ROOT, "data", "scenes", f"Level {level}.json")
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        return ""
    names = sorted(set(re.findall(r'"prefab": "Boss_([A-Za-z]+)"', text)) - {"HPBar"})
    return ", ".join(names)


def seed_profile(shooter, data_dir, hero, record, difficulty):
    # One frame on the start scene makes the profile; then the modelled hero and difficulty go in.
    subprocess.run([shooter, "--headless", "--offline", "--frames", "1", "--data-dir", data_dir, "--scene", "Splash"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    db = sqlite3.connect(os.path.join(data_dir, "profile.db"))
    with db:
        db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 'string', ?)",
                   (f"upgrade_stats_{hero}", "|".join(str(v) for v in record)))
        db.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('current_difficulty', 'int', ?)",
                   (difficulty,))
    db.close()


def play(shooter, level, difficulty, frames):
    hero = 0
    stage, upgrade = modelled_record(level)
    record = (stage, upgrade, upgrade, upgrade)
    with tempfile.TemporaryDirectory(prefix="balance-") as data_dir:
        seed_profile(shooter, data_dir, hero, record, DIFFICULTIES[difficulty])
        run = subprocess.run([shooter, "--headless", "--offline", "--autoplay", "--exit-on-end", "--frames", str(frames),
                              "--data-dir", data_dir, "--scene", f"Level {level}", "--hero", str(hero)],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    row = {"level": level, "difficulty": difficulty, "hero": hero, "upgrades": f"stage {stage}, level {upgrade}",
           "boss": boss_of(level), "result": "stalled" if run.returncode == 3 else "no end", "seconds": "",
           "hp": ""}
    for line in run.stdout.splitlines():
        m = END_LINE.match(line)
        if m and m["scene"] == f"Level {level}":
            row["result"] = m["result"]
            row["seconds"] = m["seconds"]
            if m["hp"] is not None:
                row["hp"] = f"{max(0, int(m['hp']))}/{m['max']}"
            break
    return row


def parse_levels(text):
    levels = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            levels.extend(range(int(a), int(b) + 1))
        elif part:
            levels.append(int(part))
    return levels


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--shooter", required=True)
    p.add_argument("--levels", default="0-49")
    p.add_argument("--bosses", action="store_true", help="only the levels that end in a boss room")
    p.add_argument("--sample", action="store_true", help="one level per map (its last)")
    p.add_argument("--difficulties", default="normal")
    p.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    p.add_argument("--frames", type=int, default=60 * 60 * 4)
    p.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.md"))
    args = p.parse_args()

    levels = parse_levels(args.levels)
    if args.bosses:
        levels = [n for n in levels if boss_of(n)]
    if args.sample:
        levels = [n for n in levels if n % 10 == 9]
    difficulties = [d for d in args.difficulties.split(",") if d]
    for d in difficulties:
        if d not in DIFFICULTIES:
            sys.exit(f"balance.py: unknown difficulty {d!r} (normal, hard, hell)")
    jobs = [(n, d) for d in difficulties for n in levels]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        rows = list(pool.map(lambda job: play(args.shooter, job[0], job[1], args.frames), jobs))

    lines = ["# Balance", "",
             "Written by `scripts/balance.sh` from headless `--autoplay` runs; do not edit by hand.", "",
             "The modelled player plays the default hero, evolves it once per map and raises HP, damage and "
             "skill by about one level every two levels (level / 2 + 2, held to the stage's cap).", "",
             "| level | difficulty | boss | hero | upgrades | result | seconds | HP left |",
             "|---|---|---|---|---|---|---|---|"]
    for r in rows:
        lines.append(f"| Level {r['level']} | {r['difficulty']} | {r['boss'] or '-'} | {r['hero']} | {r['upgrades']} | "
                     f"{r['result']} | {r['seconds']} | {r['hp']} |")
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    lost = [r for r in rows if r["result"] != "won"]
    for r in lost:
        print(f"balance: Level {r['level']} ({r['difficulty']}) {r['result']}", file=sys.stderr)
    print(f"balance: {len(rows) - len(lost)} of {len(rows)} runs won; table in {args.out}")
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
