#!/usr/bin/env bash
# Pictures of the game as a player sees it: fights in each map and every boss level, the menus and the
# meta-game screens, in a real window under Xvfb at 1280x720 and 1920x1080, saved as PNG files.
#
#   scripts/screenshots.sh [--build DIR] [--out DIR] [--sizes "1280x720 1920x1080"]
#
# --build DIR   a build folder holding `shooter` (default build/release, built Release when it has none)
# --out DIR     where the PNG files go (default docs/screenshots/, kept out of git by .gitignore)
# The menu screens need a player who has played a little: the first four levels are played headless once
# into a profile that every menu shot starts from (each on its own copy); a stall there stops the script
# with the driver's line, which names the scene and the screen.
#
# The pictures, each as <name>_<size>.png:
#   fight_level1, fight_level11, 21, 31, 41   a fight a little way into the first level of each map, with the HUD
#   boss_level10 (Golem), 15 (Blue Medic), 20 (Gunner), 25 (Bee), 30 (Green), 33 (Lizard), 35 (Shadow),
#     40 (Cyborg), 43 (Train), 45 (Flower), 47 (Yeti), 50 (Spider)   the boss levels, caught near the boss
#     (after 2400 frames; the window's clock follows real time, so a build slower than 60 frames a second
#     plays further into the level and may have won it already)
#   win                 the win screen over the first level: stars, gold, the doubled reward and next
#   mainmenu            the main menu: the buttons, their dots, the offer button and a hero dressed at random
#   levelselect         the level select: maps, levels and stars, the map's boss, the first clear's hero tile
#   roster, roster_1, roster_2   the hero roster, and the first hero in its second and third skins
#   shop_chest, shop_gem, shop_gold, shop_specialoffer, shop_arenashop   the shop's five tabs
#   chestreveal         the reward popup after a golden chest: the chest and a fragment tile per hero drawn
#   freeshop, quest, daily, gift   the free shop, the quests, the daily login reward and the gift skins
#   wheelspin           the lucky wheel caught mid-spin
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build/release"
OUT="$ROOT/docs/screenshots"
SIZES="1280x720 1920x1080"
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$(cd "$2" && pwd)"; shift 2 ;;
    --out) OUT="$2"; shift 2 ;;
    --sizes) SIZES="$2"; shift 2 ;;
    -h|--help) sed -n '2,26p' "$0"; exit 0 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
for tool in xvfb-run; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool (apt-get install xvfb)" >&2; exit 1; }
done
if [ ! -x "$BUILD/shooter" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$BUILD" -j 3 --target shooter
fi
GAME="$BUILD/shooter"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy

# A player a few levels in: the level select opens from the menu's play button once three levels are cleared.
PROFILE="$WORK/profile"
mkdir -p "$PROFILE"
status=0
"$GAME" --headless --offline --autoplay --last-level 3 --frames 400000 --data-dir "$PROFILE" \
    >"$WORK/profile.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || ! grep -q '^level "Level 3"' "$WORK/profile.log"; then
    echo "could not play the first levels for the menu shots (exit code $status):" >&2
    # A stall names the scene and the screen the driver was stuck on.
    grep -m1 '^stalled in' "$WORK/profile.log" >&2 || tail -5 "$WORK/profile.log" >&2
    exit 1
fi

FAILED=0
# shot SIZE FILE ARGS...: one run of the game in a window of SIZE under its own X server.
shot() {
    local size="$1" file="$2"
    shift 2
    local data="$WORK/run"
    rm -rf "$data"
    cp -r "$PROFILE" "$data"
    rm -f "$data/profile.db.lock"
    xvfb-run -a -s "-screen 0 ${size}x24" "$GAME" --offline --window-size "$size" --data-dir "$data" \
        --screenshot "$OUT/$file" "$@" >"$WORK/last.log" 2>&1 || true
    if [ -s "$OUT/$file" ]; then echo "$file"
    else
        echo "$file: not saved" >&2
        tail -3 "$WORK/last.log" >&2
        FAILED=1
    fi
}

for size in $SIZES; do
    rm -f "$OUT"/*_"$size".png
    # A fight a little way into the first level of each map, and the boss levels once the driver is near the boss.
    # The first level is short: at 720 frames the driver has already won it.
    for level in 0 10 20 30 40; do
        frames=720
        [ "$level" -eq 0 ] && frames=400
        shot "$size" "fight_level$((level + 1))_$size.png" --scene "Level $level" --autoplay --frames "$frames"
    done
    for level in 9 14 19 24 29 32 34 39 42 44 46 49; do
        shot "$size" "boss_level$((level + 1))_$size.png" --scene "Level $level" --autoplay --frames 2400
    done
    shot "$size" "win_$size.png" --scene "Level 0" --open-screen Win --frames 6000
    for screen in MainMenu LevelSelect Roster Roster:1 Roster:2 Shop:Chest Shop:Gem Shop:Gold Shop:SpecialOffer \
        Shop:ArenaShop ChestReveal FreeShop Quest Daily Gift WheelSpin; do
        shot "$size" "$(echo "$screen" | tr 'A-Z:' 'a-z_')_$size.png" --open-screen "$screen" --frames 6000
    done
done
echo "saved in $OUT"
exit "$FAILED"
