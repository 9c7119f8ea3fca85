#!/usr/bin/env python3
"""Plays levels headless under the autoplay driver with the sanitizer build's game, several at once, and
fails on a crash, a sanitizer report, a stall or a profile that went wrong (see profile_check.py).

  soak.py --shooter build/test/shooter                  every level x every hero x every difficulty
  soak.py --shooter ... --sample                        one level per map (its first), hero 0, Normal
  soak.py --shooter ... --levels 0-9 --heroes 0,3 --difficulties normal,hell
  soak.py --shooter ... --memory [--frames 100000]      one long run from the heaviest level, with its
                                                        resident size printed near the start and at the end
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from balance import DIFFICULTIES, ROOT, modelled_record, parse_levels, seed_profile  # noqa: E402
from profile_check import problems, read_rows  # noqa: E402

HEROES = range(8)
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
END_LINE = re.compile(r'^level "(?P<scene>[^"]+)" (?P<result>won|lost) ')
WORLD_LINE = re.compile(r"^world (?P<second>\d+) ")
# A run that is neither over nor stalled by then is hung (the driver reports a stall after 30 s of game time).
HANG_SECONDS = 1800


def sanitizer_env():
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    return env


def play(shooter, level, hero, difficulty, frames):
    """One level as one hero on one difficulty; the problems found, none when the run was clean."""
    name = f"Level {level} hero {hero} {difficulty}"
    with tempfile.TemporaryDirectory(prefix="soak-") as data_dir:
        seed_profile(shooter, data_dir, hero, modelled_record(level), DIFFICULTIES[difficulty])
        before = read_rows(os.path.join(data_dir, "profile.db"))
        try:
            run = subprocess.run([shooter, "--headless", "--offline", "--autoplay", "--exit-on-end",
                                  "--frames", str(frames), "--data-dir", data_dir, "--scene", f"Level {level}",
                                  "--hero", str(hero)], env=sanitizer_env(), capture_output=True, text=True,
                                 errors="replace", timeout=HANG_SECONDS, check=False)
        except subprocess.TimeoutExpired:
            return [f"{name}: hung (no end after {HANG_SECONDS} s)"]
        after = read_rows(os.path.join(data_dir, "profile.db"))
    found = []
    if run.returncode == 3:
        found.append(f"{name}: stalled: " + next((l for l in run.stdout.splitlines() if "stalled" in l), ""))
    elif run.returncode != 0:
        found.append(f"{name}: exit code {run.returncode}")
    report = SANITIZER_REPORT.search(run.stderr)
    if report:
        start = max(0, report.start() - 200)
        found.append(f"{name}: sanitizer report:\n{run.stderr[start:start + 3000]}")
    if not any(END_LINE.match(line) for line in run.stdout.splitlines()):
        found.append(f"{name}: the level never ended in {frames} frames")
    found += [f"{name}: profile: {p}" for p in problems(before, after)]
    return found


def resident_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def heaviest_level():
    """The level whose scene file describes the most objects (its size stands in for the count)."""
    scenes = os.path.join(ROOT, "data", "scenes")
    sizes = {n: os.path.getsize(os.path.join(scenes, f"Level {n}.json")) for n in range(50)
             if os.path.exists(os.path.join(scenes, f"Level {n}.json"))}
    return max(sizes, key=sizes.get)


def memory_run(shooter, level, frames):
    """A long run from one level with the hero a player would have by then (the driver goes on to the next
    levels); prints the resident size after the first ten game seconds and at the last one."""
    with tempfile.TemporaryDirectory(prefix="soak-memory-") as data_dir:
        seed_profile(shooter, data_dir, 0, modelled_record(level), DIFFICULTIES["normal"])
        env = sanitizer_env()
        # Without the quarantine of freed blocks, which alone grows the resident size by up to 256 MiB.
        env["ASAN_OPTIONS"] = "detect_leaks=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
        game = subprocess.Popen([shooter, "--headless", "--offline", "--autoplay", "--world-hash", "--frames",
                                 str(frames), "--data-dir", data_dir, "--scene", f"Level {level}"],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        start = end = 0
        last_second = 0
        for line in game.stdout:
            m = WORLD_LINE.match(line)
            if not m:
                if line.startswith("stalled"):
                    print(f"memory: {line.strip()}")
                continue
            last_second = int(m["second"])
            try:
                rss = resident_kib(game.pid)
            except OSError:
                break
            if last_second == 10:
                start = rss
            end = rss
        code = game.wait()
    print(f"memory: Level {level}, {frames} frames ({last_second} game seconds): resident {start // 1024} MiB "
          f"after 10 s, {end // 1024} MiB at the end ({(end - start) // 1024:+d} MiB); exit code {code}")
    return 0 if code == 0 else 1


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--shooter", required=True)
    p.add_argument("--levels", default="0-49")
    p.add_argument("--heroes", default=",".join(str(h) for h in HEROES))
    p.add_argument("--difficulties", default="normal,hard,hell")
    p.add_argument("--sample", action="store_true", help="the first level of each map, hero 0, Normal")
    p.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    p.add_argument("--frames", type=int, default=0, help="frames per run (default 4 game minutes; 100000 "
                   "with --memory)")
    p.add_argument("--memory", action="store_true")
    p.add_argument("--level", type=int, help="with --memory: the level (default: the heaviest)")
    args = p.parse_args()

    if args.memory:
        level = args.level if args.level is not None else heaviest_level()
        return memory_run(args.shooter, level, args.frames or 100000)
    levels = parse_levels(args.levels)
    heroes = [int(h) for h in args.heroes.split(",") if h]
    difficulties = [d for d in args.difficulties.split(",") if d]
    if args.sample:
        levels, heroes, difficulties = [n for n in levels if n % 10 == 0], [0], ["normal"]
    for d in difficulties:
        if d not in DIFFICULTIES:
            sys.exit(f"soak.py: unknown difficulty {d!r} (normal, hard, hell)")
    jobs = [(n, h, d) for d in difficulties for h in heroes for n in levels]
    frames = args.frames or 60 * 60 * 4
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda job: play(args.shooter, *job, frames), jobs))
    found = [line for result in results for line in result]
    for line in found:
        print(f"soak: {line}", file=sys.stderr)
    print(f"soak: {len(jobs) - sum(1 for r in results if r)} of {len(jobs)} runs clean")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
