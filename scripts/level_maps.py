# The courses of maps 2 to 5 (levels 10 to 49), for gen_levels.py, in the pieces of gen_levels.py and
# level_fights.py, and these of their own (laid by lay()):
#   ("guard", letters)  enemies standing on the course here, out of any room (one every GUARD_STEP units)
#   ("blade",)          a spinning blade hopping over a stretch of ground (AutoMovingTrap)
#   ("lava", w)         a pit w wide with a lava pool in it, its respawn point on the ledge before it
#   ("rope",)           a rope swinging high over the course, out of the hero's way
#
# Each map has its own mix, and each is longer and harder than the one before:
#   map 2, the hills:    walkers, dogs and fliers; lifts, crumbling bridges, spikes, a hidden room
#   map 3, the works:    riflemen, mortars and bombers join; lasers, springs and spinning blades
#   map 4, the furnace:  bombers and fliers in numbers; lava pits, crumbling bridges, lifts and ropes
#   map 5, the citadel:  every kind in long waves; every trap of the game
# The fourth level of a map (index 3) is an auto-run: no rooms, guards on the way and only what a hero
# running on by itself clears by jumping (no lifts, no lasers). The eighth (index 7) is a kill-all level:
# a short way in, then one big room of many waves, which wins it. A map's boss levels end in the boss's
# room (level_fights.BOSS_LEVELS); the rooms before it thin the regulars out.
# A row of spikes always has flat ground after it before a pit: the jump over the spikes lands there.
import level_fights
from level_fights import BOSS_LEVELS, FLIER_HEIGHT, KINDS, room_with_crate

GUARD_STEP = 3.0        # between two guards on the course
GUARD_LEAD = 4.0        # from where the guards are posted to the first of them
BLADE_SPAN = 6.0        # the blade's pins span this much ground (its prefab's pins)
BLADE_LEAD = 2.0        # flat ground before the blade's span
BLADE_CLEAR = 4.0       # flat ground past it, so the hero is clear of its last hop before what follows
LAVA_DEPTH = 0.6        # the lava pool's middle, under the ledge
LAVA_BACK = 1.5         # how far before the pit a lava hit puts the hero back
ROPE_HOOK_HEIGHT = 7.5  # high enough that the weight swings over a double jump


def r(x):
    return round(x, 3)


def lay(course, piece):
    """Lays one of this file's own pieces on the course; any other piece is unknown."""
    kind = piece[0]
    if kind == "guard":
        course.run(GUARD_LEAD)
        for i, letter in enumerate(piece[1]):
            course.guards = getattr(course, "guards", 0) + 1
            y = course.h + (FLIER_HEIGHT if letter in level_fights.FLIERS else 0.0)
            course.objects.append({"prefab": KINDS[letter], "name": f"Guard {course.guards} {KINDS[letter]}",
                                   "position": [r(course.x + GUARD_STEP * i), r(y), 0]})
        course.run(GUARD_STEP * len(piece[1]))
    elif kind == "blade":
        course.blades = getattr(course, "blades", 0) + 1
        course.run(BLADE_LEAD)
        course.objects.append({"prefab": "AutoMovingTrap", "name": f"Blade {course.blades}",
                               "position": [r(course.x), r(course.h + 0.6), 0]})
        course.run(BLADE_SPAN + BLADE_CLEAR)
    elif kind == "lava":
        width = piece[1]
        edge, ledge = course.x, course.h
        course.gap(width)
        # The pool is drawn and felt as wide as the pit (a unit box scaled to it); its hit sends the hero
        # back onto the ledge before the pit, as the pit's own respawn point does.
        back = f"lava{course.pits}Back"
        course.objects.append({"prefab": "DamageZone", "name": f"Lava {course.pits}",
                               "position": [r(edge + width / 2), r(ledge - LAVA_DEPTH), 0],
                               "scale": [r(width), 1, 1],
                               "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                              {"type": "DamageZone", "respawnPoint": "#" + back}],
                               "children": [{"name": "Back On The Ledge", "id": back,
                                             "position": [r(-(width / 2 + LAVA_BACK) / width), r(LAVA_DEPTH + 0.1), 0]}]})
    elif kind == "rope":
        course.objects.append({"prefab": "Rope", "position": [r(course.x), r(course.h + ROPE_HOOK_HEIGHT), 0]})
    else:
        raise ValueError(kind)


def boss(number, waves=()):
    """The boss level's last room: the map's boss, after the waves given (none: the boss alone)."""
    return ("boss", list(waves), BOSS_LEVELS[number])


# ---------------------------------------------------------------- map 2: the hills
MAP2 = {
    10: [("run", 8), ("room", ["NND", "FN"]), ("up", 1.5, 6), ("gap", 3.0), ("run", 6), ("lift",), ("run", 6),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["NNG", "DDF"], ["ItemHeal"]), ("down", 2.0, 6),
         ("spikes",), ("cp",), ("run", 3), ("final", ["NNDG", "FFN"]), ("up", 1.0, 4), ("run", 4)],
    11: [("run", 6), ("room", ["NDD", "FFN"]), ("crumble", 2), ("run", 6), ("up", 2.0, 6), ("gap", 3.0), ("run", 5),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["NNDG", "FDN"], ["ItemHeal", "ItemWeapon"]),
         ("down", 1.0, 5), ("gap", 3.5), ("run", 6), ("up", 1.5, 6), ("cp",), ("run", 3), ("final", ["NNDD", "FFGN"]),
         ("down", 1.5, 6)],
    12: [("run", 8), *room_with_crate(["NNF", "DDN"], ["ItemHeal"]), ("up", 1.8, 6), ("lift",), ("run", 6),
         ("spikes",), ("cp",), ("heal",), ("run", 3), ("room", ["GNND", "FFN"]), ("down", 2.5, 6), ("gap", 3.0),
         ("run", 5), ("hidden", 8), ("up", 1.2, 6), ("cp",), ("run", 3), ("final", ["NNDG", "FFDN"]), ("run", 4)],
    # The auto-run: dogs and walkers on the road, fliers over it.
    13: [("run", 12), ("guard", "NN"), ("run", 4), ("gap", 3.0), ("run", 6), ("up", 1.5, 8), ("guard", "D"),
         ("run", 4), ("spikes",), ("run", 4), ("down", 1.5, 6), ("gap", 3.0), ("run", 8), ("guard", "F"), ("run", 6),
         ("crumble", 2), ("run", 6), ("up", 1.2, 6), ("guard", "NN"), ("run", 6), ("gap", 3.5), ("run", 8),
         ("down", 1.2, 6), ("spikes",), ("run", 6), ("guard", "DF"), ("run", 8)],
    14: [("run", 8), ("room", ["NND", "FNN"]), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("crumble", 2), ("run", 6),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["NNDG", "FF"], ["ItemHeal", "ItemHeal"]), ("down", 1.5, 6),
         ("cp",), ("heal",), ("run", 4), boss(14), ("run", 4)],
    15: [("run", 6), ("room", ["NNDF", "DDN"]), ("up", 1.5, 6), ("lift",), ("run", 6), ("cp",), ("heal",), ("run", 3),
         *room_with_crate(["GNND", "FFN"], ["ItemHeal"]), ("down", 2.0, 6), ("spikes",), ("run", 4), ("gap", 3.0),
         ("run", 6), ("up", 1.0, 6), ("cp",), ("run", 3), ("room", ["NNDD", "FGN"]), ("crumble", 2), ("run", 6),
         ("cp",), ("heal",), ("run", 3), ("final", ["NNNDG", "FFDN"]), ("run", 4)],
    16: [("run", 8), *room_with_crate(["NNDD", "FFN"], ["ItemHeal"]), ("gap", 3.5), ("run", 6), ("up", 2.0, 6),
         ("hidden", 8), ("down", 1.0, 6), ("lift",), ("run", 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["GNND", "FDN"]), ("up", 1.5, 6), ("spikes",), ("run", 4), ("gap", 3.0), ("run", 6), ("cp",),
         ("heal",), ("run", 3), ("room", ["NNDF", "DDG"]), ("down", 2.0, 6), ("cp",), ("run", 3),
         ("final", ["NNNDD", "FFGN"]), ("run", 4)],
    # The kill-all level: a short way in, then the hill fort's one big room.
    17: [("run", 8), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("spikes",), ("cp",), ("heal",), ("run", 4),
         ("final", ["NNDD", "FFN", "GNND", "DDFN", "NNNDG"]), ("run", 4)],
    18: [("run", 6), ("room", ["NNDF", "FDN"]), ("crumble", 2), ("run", 6), ("up", 1.8, 6), ("gap", 3.0), ("run", 6),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["GNND", "FFD"], ["ItemHeal", "ItemWeapon"]), ("lift",),
         ("run", 6), ("down", 1.8, 6), ("spikes",), ("cp",), ("heal",), ("run", 3), ("room", ["NNDD", "FFGN"]),
         ("up", 1.2, 6), ("gap", 3.5), ("run", 6), ("cp",), ("run", 3), ("final", ["NNNDG", "FFDDN"]), ("run", 4)],
    19: [("run", 8), ("room", ["NNDF", "DDN"]), ("up", 1.5, 6), ("lift",), ("run", 6), ("cp",), ("heal",), ("run", 3),
         *room_with_crate(["GNND", "FFN"], ["ItemHeal", "ItemHeal"]), ("down", 1.5, 6), ("spikes",), ("run", 4),
         ("gap", 3.0), ("run", 6), ("cp",), ("heal",), ("run", 4), boss(19), ("run", 4)],
}

# ---------------------------------------------------------------- map 3: the works
MAP3 = {
    20: [("run", 8), ("room", ["NNP", "DGN"]), ("lasers", 2), ("up", 1.5, 6), ("gap", 3.0), ("run", 6), ("cp",),
         ("heal",), ("run", 3), *room_with_crate(["PNND", "UFN"], ["ItemHeal"]), ("blade",), ("spring", 6.5, 6),
         ("down", 3.5, 4), ("down", 3.0, 6), ("cp",), ("heal",), ("run", 3), ("room", ["GPNN", "UDN"]),
         ("down", 1.0, 6), ("cp",), ("run", 3), ("final", ["NNPGD", "UFN"]), ("run", 4)],
    21: [("run", 6), *room_with_crate(["NNPD", "FUN"], ["ItemHeal"]), ("blade",), ("gap", 3.0), ("run", 6),
         ("up", 2.0, 6), ("lasers", 3), ("cp",), ("heal",), ("run", 3), ("room", ["GPNN", "DDU"]), ("spring", 6.5, 6),
         ("down", 3.0, 6), ("gap", 3.5), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["NNPG", "UFDN"]), ("cp",), ("run", 3), ("final", ["NNPPD", "UFGN"]), ("run", 4)],
    22: [("run", 8), ("room", ["NPDD", "UFN"]), ("lasers", 2), ("gap", 3.0), ("run", 6), ("cp",), ("heal",),
         ("run", 3), *room_with_crate(["GPNN", "UDN"], ["ItemHeal", "ItemWeapon"]), ("hidden", 8), ("up", 1.5, 6),
         ("blade",), ("down", 1.5, 6), ("gap", 3.0), ("run", 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["NNPG", "UUDN"]), ("spring", 6.5, 6), ("down", 3.5, 4), ("down", 3.0, 6), ("cp",), ("run", 3),
         ("final", ["NNPPG", "UFDN"]), ("run", 4)],
    # The auto-run through the works: riflemen on the ledges, a bomber overhead, blades to time.
    23: [("run", 12), ("guard", "NP"), ("run", 4), ("gap", 3.0), ("run", 6), ("up", 1.5, 8), ("blade",),
         ("guard", "D"), ("run", 4), ("spikes",), ("run", 4), ("down", 1.5, 6), ("gap", 3.5), ("run", 8),
         ("guard", "U"), ("run", 6), ("up", 2.0, 6), ("guard", "NN"), ("run", 6), ("gap", 3.0), ("run", 6),
         ("blade",), ("down", 2.0, 6), ("spikes",), ("run", 6), ("guard", "PF"), ("run", 6), ("gap", 3.0), ("run", 8)],
    24: [("run", 8), ("room", ["NNPD", "UFN"]), ("lasers", 2), ("up", 1.5, 6), ("gap", 3.0), ("run", 6), ("cp",),
         ("heal",), ("run", 3), *room_with_crate(["GPNN", "UD"], ["ItemHeal", "ItemHeal"]), ("blade",),
         ("down", 1.5, 6), ("cp",), ("heal",), ("run", 4), boss(24), ("run", 4)],
    25: [("run", 6), ("room", ["NNPD", "UFN"]), ("blade",), ("up", 1.5, 6), ("lasers", 2), ("cp",), ("heal",),
         ("run", 3), *room_with_crate(["GPND", "UUN"], ["ItemHeal"]), ("spring", 6.5, 6), ("down", 3.0, 6),
         ("gap", 3.5), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",), ("run", 3), ("room", ["NNPG", "UFDN"]),
         ("lasers", 3), ("gap", 3.0), ("run", 6), ("cp",), ("heal",), ("run", 3), ("room", ["PPNN", "DDU"]), ("cp",),
         ("run", 3), ("final", ["NNPPGD", "UFFN"]), ("run", 4)],
    26: [("run", 8), *room_with_crate(["NNPD", "UFN"], ["ItemHeal"]), ("gap", 3.0), ("run", 6), ("hidden", 8),
         ("up", 2.0, 6), ("blade",), ("lasers", 2), ("cp",), ("heal",), ("run", 3), ("room", ["GPNN", "UDDN"]),
         ("spring", 6.5, 6), ("down", 3.5, 4), ("down", 3.0, 6), ("gap", 3.5), ("run", 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPG", "UUFN"]), ("blade",), ("cp",), ("run", 3), ("final", ["NNPPGD", "UUFN"]),
         ("run", 4)],
    # The kill-all level: past the lasers into the works' hall.
    27: [("run", 8), ("lasers", 2), ("gap", 3.0), ("run", 6), ("blade",), ("cp",), ("heal",), ("run", 4),
         ("final", ["NNPD", "UFN", "GPNN", "UDDN", "NNPPG", "UFFN"]), ("run", 4)],
    28: [("run", 6), ("room", ["NNPD", "UFFN"]), ("blade",), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("lasers", 3),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["GPND", "UUN"], ["ItemHeal", "ItemWeapon"]),
         ("spring", 6.5, 6), ("down", 3.0, 6), ("gap", 3.5), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPPG", "UFDN"]), ("blade",), ("spikes",), ("cp",), ("heal",), ("run", 3),
         ("room", ["PPNND", "UUF"]), ("cp",), ("run", 3), ("final", ["NNPPGD", "UUFN"]), ("run", 4)],
    29: [("run", 8), ("room", ["NNPD", "UFN"]), ("lasers", 2), ("up", 1.5, 6), ("blade",), ("cp",), ("heal",),
         ("run", 3), *room_with_crate(["GPNN", "UUD"], ["ItemHeal", "ItemHeal"]), ("spring", 6.5, 6),
         ("down", 3.0, 6), ("gap", 3.0), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",), ("run", 4), boss(29),
         ("run", 4)],
}

# ---------------------------------------------------------------- map 4: the furnace
MAP4 = {
    30: [("run", 8), ("room", ["NNUP", "FFDN", "GPU"]), ("lava", 3.0), ("run", 6), ("up", 1.5, 6), ("crumble", 2),
         ("run", 6), ("cp",), ("heal",), ("run", 3), *room_with_crate(["GPNU", "FFDN", "GPU"], ["ItemHeal"]),
         ("rope",), ("lift",), ("run", 6), ("down", 1.5, 6), ("lava", 3.5), ("run", 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPGU", "FFD", "GPU"]), ("up", 1.2, 6), ("cp",), ("run", 3),
         ("final", ["NNUPG", "FFDDN", "GPU"]), ("run", 4)],
    31: [("run", 6), *room_with_crate(["NNUD", "FFPN", "GPU"], ["ItemHeal"]), ("lava", 3.0), ("run", 6),
         ("up", 2.0, 6), ("lift",), ("run", 6), ("cp",), ("heal",), ("run", 3), ("room", ["GPNU", "FUDN", "GPU"]),
         ("crumble", 3), ("run", 6), ("hidden", 8), ("down", 2.0, 6), ("lava", 3.5), ("run", 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPGU", "FFDN", "GPU"]), ("rope",), ("cp",), ("run", 3),
         ("final", ["NNUPGD", "FFUN", "GPU"]), ("run", 4)],
    32: [("run", 8), ("room", ["NNUP", "FFDN", "GPU"]), ("lava", 3.0), ("run", 6), ("crumble", 2), ("run", 6),
         ("cp",), ("heal",), ("run", 3), *room_with_crate(["GPNU", "FFD", "GPU"], ["ItemHeal", "ItemHeal"]),
         ("rope",), ("lift",), ("run", 6), ("cp",), ("heal",), ("run", 3), ("room", ["NNPGU", "FFUD", "GPU"]),
         ("cp",), ("heal",), ("run", 4), boss(32), ("run", 4)],
    # The auto-run over the furnace: lava under every jump.
    33: [("run", 12), ("guard", "NU"), ("run", 4), ("lava", 3.0), ("run", 6), ("up", 1.5, 8), ("guard", "D"),
         ("run", 4), ("spikes",), ("run", 4), ("down", 1.5, 6), ("lava", 3.5), ("run", 8), ("guard", "FFU"),
         ("run", 6), ("crumble", 2), ("run", 6), ("up", 2.0, 6), ("guard", "NPG"), ("run", 6), ("lava", 3.0),
         ("run", 6), ("blade",), ("down", 2.0, 6), ("spikes",), ("run", 6), ("guard", "UD"), ("run", 6),
         ("lava", 3.0), ("run", 8)],
    34: [("run", 8), ("room", ["NNUP", "FFDN", "GPU"]), ("lava", 3.0), ("run", 6), ("up", 1.5, 6), ("crumble", 2),
         ("run", 6), ("cp",), ("heal",), ("run", 3),
         *room_with_crate(["GPNU", "FFD", "GPU"], ["ItemHeal", "ItemHeal"]), ("down", 1.5, 6), ("lift",), ("run", 6),
         ("cp",), ("heal",), ("run", 3), ("room", ["NNPGU", "FFUD", "GPU"]), ("cp",), ("heal",), ("run", 4), boss(34),
         ("run", 4)],
    35: [("run", 6), ("room", ["NNUP", "FFDN", "GPU"]), ("crumble", 3), ("run", 6), ("up", 1.5, 6), ("lava", 3.5),
         ("run", 6), ("cp",), ("heal",), ("run", 3), *room_with_crate(["GPNU", "FUDN", "GPU"], ["ItemHeal"]),
         ("rope",), ("lift",), ("run", 6), ("down", 1.5, 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["NNPGU", "FFDN", "GPU"]), ("lava", 3.0), ("run", 6), ("up", 2.0, 6), ("hidden", 8), ("cp",),
         ("heal",), ("run", 3), ("room", ["PPNUD", "FFU", "GPU"]), ("cp",), ("run", 3),
         ("final", ["NNUPGD", "FFUDN", "GPU"]), ("run", 4)],
    36: [("run", 8), *room_with_crate(["NNUD", "FFPN", "GPU"], ["ItemHeal", "ItemWeapon"]), ("lava", 3.5), ("run", 6),
         ("up", 1.8, 6), ("crumble", 2), ("run", 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["GPNU", "FUDDN", "GPU"]), ("rope",), ("lift",), ("run", 6), ("down", 1.8, 6), ("spikes",), ("cp",),
         ("heal",), ("run", 3), ("room", ["NNPGU", "FFUN", "GPU"]), ("lava", 3.0), ("run", 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["PPNUD", "FFDN", "GPU"]), ("cp",), ("run", 3), ("final", ["NNUPGD", "FFUUN", "GPU"]),
         ("run", 4)],
    # The kill-all level: across the lava into the furnace's great hall.
    37: [("run", 8), ("lava", 3.0), ("run", 6), ("crumble", 2), ("run", 6), ("up", 1.5, 6), ("cp",), ("heal",),
         ("run", 4), ("final", ["NNUP", "FFDN", "GPNU", "FUDN", "NNPGU", "FFUDN", "GPPUD"]), ("run", 4)],
    38: [("run", 6), ("room", ["NNUPD", "FFN", "GPU"]), ("lava", 3.0), ("run", 6), ("up", 1.5, 6), ("crumble", 3),
         ("run", 6), ("cp",), ("heal",), ("run", 3),
         *room_with_crate(["GPNU", "FUDN", "GPU"], ["ItemHeal", "ItemHeal"]), ("rope",), ("lift",), ("run", 6),
         ("down", 1.5, 6), ("lava", 3.5), ("run", 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["NNPGU", "FFUN", "GPU"]), ("hidden", 8), ("up", 2.0, 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["PPNUD", "FFUD", "GPU"]), ("cp",), ("run", 3), ("final", ["NNUPGD", "FFUUDN", "GPU"]), ("run", 4)],
    39: [("run", 8), ("room", ["NNUP", "FFDN", "GPU"]), ("lava", 3.0), ("run", 6), ("up", 1.5, 6), ("lift",),
         ("run", 6), ("cp",), ("heal",), ("run", 3),
         *room_with_crate(["GPNU", "FUD", "GPU"], ["ItemHeal", "ItemHeal"]), ("crumble", 2), ("run", 6),
         ("down", 1.5, 6), ("cp",), ("heal",), ("run", 4), boss(39), ("run", 4)],
}

# ---------------------------------------------------------------- map 5: the citadel
MAP5 = {
    40: [("run", 8), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("lasers", 2), ("lava", 3.0), ("run", 6), ("up", 1.5, 6),
         ("blade",), ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FFDN", "PPGUD"], ["ItemHeal"]),
         ("spring", 6.5, 6), ("down", 3.0, 6), ("crumble", 2), ("run", 6), ("down", 3.5, 6), ("cp",), ("run", 3),
         ("room", ["NNPGUD", "FFUN", "PPGUD"]), ("lift",), ("run", 6), ("spikes",), ("cp",), ("run", 3),
         ("room", ["PPNUD", "FFGN", "PPGUD"]), ("cp",), ("heal",), ("run", 3),
         ("final", ["NNPPGUD", "FFUDN", "PPGUD"]), ("run", 4)],
    41: [("run", 6), *room_with_crate(["NNPUD", "FFGN", "PPGUD"], ["ItemHeal", "ItemWeapon"]), ("blade",),
         ("lava", 3.5), ("run", 6), ("up", 2.0, 6), ("lasers", 3), ("cp",), ("run", 3),
         ("room", ["GPPNU", "FUDDN", "PPGUD"]), ("rope",), ("lift",), ("run", 6), ("spring", 6.5, 6),
         ("down", 3.5, 4), ("down", 3.0, 6), ("cp",), ("heal",), ("run", 3), ("room", ["NNPGUD", "FFUN", "PPGUD"]),
         ("hidden", 8), ("crumble", 2), ("run", 6), ("cp",), ("heal",), ("run", 3),
         ("room", ["PPNUDG", "FFUD", "PPGUD"]), ("cp",), ("heal",), ("run", 3),
         ("final", ["NNPPGUD", "FFUUDN", "PPGUD"]), ("run", 4)],
    42: [("run", 8), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("lasers", 2), ("up", 1.5, 6), ("lava", 3.0), ("run", 6),
         ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FFDN", "PPGUD"], ["ItemHeal", "ItemHeal"]), ("blade",),
         ("spring", 6.5, 6), ("down", 3.0, 6), ("gap", 3.0), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPGU", "FFUDN", "PPGUD"]), ("cp",), ("heal",), ("run", 4), boss(42), ("run", 4)],
    # The auto-run up the citadel's walls: every kind on the road, every trap a runner can clear.
    43: [("run", 12), ("guard", "NP"), ("run", 4), ("lava", 3.0), ("run", 6), ("up", 1.5, 8), ("blade",),
         ("guard", "D"), ("run", 4), ("spikes",), ("run", 4), ("down", 1.5, 6), ("gap", 3.5), ("run", 8),
         ("guard", "UUF"), ("run", 6), ("crumble", 2), ("run", 6), ("up", 2.0, 6), ("guard", "NPG"), ("run", 6),
         ("lava", 3.5), ("run", 6), ("blade",), ("down", 2.0, 6), ("spikes",), ("run", 6), ("guard", "PPD"),
         ("run", 6), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("guard", "UFN"), ("run", 6), ("lava", 3.0),
         ("run", 8)],
    44: [("run", 8), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("blade",), ("lava", 3.0), ("run", 6), ("up", 1.5, 6),
         ("lasers", 2), ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FFDN", "PPGUD"], ["ItemHeal", "ItemHeal"]),
         ("rope",), ("lift",), ("run", 6), ("down", 1.5, 6), ("crumble", 2), ("run", 6), ("cp",), ("run", 3),
         ("room", ["NNPGU", "FFUD", "PPGUD"]), ("cp",), ("heal",), ("run", 4), boss(44), ("run", 4)],
    45: [("run", 6), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("lasers", 2), ("lava", 3.5), ("run", 6), ("up", 1.5, 6),
         ("blade",), ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FUDDN", "PPGUD"], ["ItemHeal"]),
         ("spring", 6.5, 6), ("down", 3.0, 6), ("crumble", 3), ("run", 6), ("down", 3.5, 6), ("cp",), ("run", 3),
         ("room", ["NNPGUD", "FFUN", "PPGUD"]), ("rope",), ("lift",), ("run", 6), ("spikes",), ("cp",), ("run", 3),
         ("room", ["PPNUDG", "FFUD", "PPGUD"]), ("hidden", 8), ("cp",), ("run", 3),
         ("room", ["NNPPGD", "UUFN", "PPGUD"]), ("cp",), ("heal",), ("run", 3),
         ("final", ["NNPPGUD", "FFUUDN", "PPGUD"]), ("run", 4)],
    46: [("run", 8), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("lava", 3.0), ("run", 6), ("up", 1.5, 6), ("lasers", 3),
         ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FFDN", "PPGUD"], ["ItemHeal", "ItemHeal"]), ("blade",),
         ("spring", 6.5, 6), ("down", 3.0, 6), ("lava", 3.0), ("run", 5), ("down", 3.5, 6), ("cp",), ("heal",),
         ("run", 3), ("room", ["NNPGU", "FFUDN", "PPGUD"]), ("crumble", 2), ("run", 6), ("cp",), ("run", 3),
         ("room", ["NNPPGUD", "FFUUDN", "PPGUD"]), ("cp",), ("heal",), ("run", 4), boss(46), ("run", 4)],
    # The kill-all level: through the gate's traps into the citadel's court.
    47: [("run", 8), ("lasers", 2), ("lava", 3.0), ("run", 6), ("blade",), ("up", 1.5, 6), ("spikes",), ("cp",),
         ("run", 4), ("final", ["NNPUD", "FFGN", "GPPNU", "FUDDN", "NNPGUD", "FFUUN", "NNPPGD", "PPGUUD", "NNPPGUD"]),
         ("run", 4)],
    48: [("run", 6), ("room", ["NNPUDG", "FFUN", "PPGUD"]), ("blade",), ("lava", 3.5), ("run", 6), ("up", 2.0, 6),
         ("lasers", 3), ("cp",), ("run", 3),
         *room_with_crate(["GPPNU", "FUDDN", "PPGUD"], ["ItemHeal", "ItemWeapon"]), ("rope",), ("lift",), ("run", 6),
         ("spring", 6.5, 6), ("down", 3.5, 4), ("down", 3.0, 6), ("cp",), ("run", 3),
         ("room", ["NNPGUD", "FFUDN", "PPGUD"]), ("crumble", 3), ("run", 6), ("spikes",), ("cp",), ("run", 3),
         ("room", ["PPNUDG", "FFUUD", "PPGUD"]), ("hidden", 8), ("lava", 3.0), ("run", 6), ("cp",), ("run", 3),
         ("room", ["NNPPGUD", "UUFN", "PPGUD"]), ("cp",), ("heal",), ("run", 3),
         ("final", ["NNPPGUD", "FFUUDDN", "PPGUD"]), ("run", 4)],
    49: [("run", 8), ("room", ["NNPUD", "FFGN", "PPGUD"]), ("lasers", 2), ("lava", 3.0), ("run", 6), ("up", 1.5, 6),
         ("blade",), ("cp",), ("run", 3), *room_with_crate(["GPPNU", "FFDN", "PPGUD"], ["ItemHeal", "ItemHeal"]),
         ("rope",), ("lift",), ("run", 6), ("spring", 6.5, 6), ("down", 3.0, 6), ("crumble", 2), ("run", 6),
         ("down", 3.5, 6), ("cp",), ("run", 3), ("room", ["NNPGUD", "FFUN", "PPGUD"]), ("cp",), ("heal",), ("run", 4),
         boss(49), ("run", 4)],
}

COURSES = {**MAP2, **MAP3, **MAP4, **MAP5}
