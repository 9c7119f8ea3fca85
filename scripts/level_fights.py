# The fights of the levels, for gen_levels.py: enemy rooms with their waves, and the pickups and supply
# crates between them. A room is a flat stretch of the course; entering it shuts the blockers on both
# sides and holds the camera on it until its waves are killed.
#
# A wave is a list of enemy letters, each appearing at its place in the room a little after the one
# before it:
#   N walker (EnemyNormal)   D walking shooter (EnemyDog)   G mortar (EnemyGunner)
#   P rifleman (EnemyPolice) F flier (EnemyFly)             U bomber (EnemyUFO)

KINDS = {"N": "EnemyNormal", "D": "EnemyDog", "G": "EnemyGunner", "P": "EnemyPolice", "F": "EnemyFly", "U": "EnemyUFO"}
FLIERS = ("F", "U")

ROOM_LENGTH = 20        # a little wider than the view, so the camera can hold it
ROOM_VIEW_BOTTOM = -4   # the held camera's lower edge, from the room's ground
ROOM_VIEW_HEIGHT = 10   # the view's height: the camera stands still vertically
ENTRANCE = 1.5          # the entrance trigger lies this far inside the room
FLIER_HEIGHT = 4.0      # fliers wait this high over the ground
BLOCKER_HEIGHT = 14     # more than two jumps
WAVE_STEP = 0.6         # seconds between two entries of a wave

def r(x):
    return round(x, 3)

def _places(letters):
    """Where each enemy of a wave waits, from the room's left edge: the far half for those on foot (the
    standing shooters at the far end), the middle for the fliers."""
    out = []
    foot = [l for l in letters if l not in FLIERS]
    air = [l for l in letters if l in FLIERS]
    for i, l in enumerate(foot):
        far = l in ("G", "P")
        x = ROOM_LENGTH - 1.5 - 0.9 * i if far else 9 + 2.2 * (i % 4) + 0.7 * (i // 4)
        out.append((l, x, 0.0))
    for i, l in enumerate(air):
        out.append((l, 10 + 3 * i, FLIER_HEIGHT))
    return out

BOSS_PLACE = ROOM_LENGTH - 3  # where a boss waits; its entrance walks it in from the right edge of the view

def room(number, x0, ground, waves, final, boss=None):
    """The room object: entrance trigger, camera area, blockers and the enemies of its waves; a boss
    prefab given comes as the last wave, with the boss bar."""
    rid = f"room{number}"
    blocker = lambda name, x: {"prefab": "Ground", "name": name, "position": [x, BLOCKER_HEIGHT / 2, 0],
                               "scale": [1, BLOCKER_HEIGHT, 1],
                               "components": [{"type": "SpriteRenderer", "color": "#C8504A"}]}
    children = [{"name": "Blockers", "id": f"{rid}blockers", "active": False,
                 "children": [blocker("Left", -0.5), blocker("Right", ROOM_LENGTH + 0.5)]}]
    waves_json = []
    count = 0
    for w, letters in enumerate(waves):
        entries = []
        for i, (letter, x, y) in enumerate(_places(letters)):
            count += 1
            eid = f"{rid}e{count}"
            children.append({"prefab": KINDS[letter], "name": f"{KINDS[letter]} {w + 1}.{i + 1}", "id": eid,
                             "position": [r(x), r(y), 0]})
            entries.append({"enemy": "#" + eid, "delay": r(WAVE_STEP * i)})
        waves_json.append({"enemies": entries})
    if boss:
        eid = f"{rid}boss"
        children.append({"prefab": boss, "name": boss, "id": eid, "position": [r(BOSS_PLACE), 0.0, 0]})
        children.append({"prefab": "BossHPBar"})
        waves_json.append({"enemies": [{"enemy": "#" + eid, "delay": 0}]})
    return {"name": f"Room {number}" + (" (final)" if final else ""), "position": [r(x0), r(ground), 0],
            "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6], "offset": [ENTRANCE, 3]},
                {"type": "CameraRooms", "rooms": [{"id": "fight", "dimensions":
                    [-1, ROOM_VIEW_BOTTOM, ROOM_LENGTH + 2, ROOM_VIEW_HEIGHT]}]},
                {"type": "EnemyRoom", "finalRoom": final, "blockers": f"#{rid}blockers", "waves": waves_json}],
            "children": children}

def heal(x, ground):
    return {"prefab": "ItemHeal", "position": [r(x), r(ground + 0.05), 0]}

def crate(number, x, ground, items):
    return {"prefab": "SupplyCrate", "name": f"SupplyCrate {number}", "position": [r(x), r(ground + 0.5), 0],
            "components": [{"type": "SupplyCrate", "itemInCrate": items}]}

# The courses of map 1 with their fights (the pieces of gen_levels.py, and):
#   ("room", waves)          a room of ROOM_LENGTH; ("final", waves) the level's last room, which wins it
#   ("heal",)                a heal pickup here; ("crate", [items])  a supply crate here
# Strength grows with the level number; every level gives a few more kills than its kill quest asks.
# A crate stands just past a room, on the room's ground: the hero stops to shoot it where it first sees
# it, so none comes into view while the hero is jumping a pit. The first two levels have none: area
# shells (the first hero's gun) do not break crates.
AFTER_ROOM = 2          # flat ground between a room and the crate after it
AFTER_CRATE = 3

def room_with_crate(waves, items):
    return [("room", waves), ("run", AFTER_ROOM), ("crate", items), ("run", AFTER_CRATE)]

MAP1 = {
    0: [("run", 10), ("room", ["NN", "NN"]), ("run", 2), ("heal",), ("run", 3), ("up", 1.0, 8), ("gap", 2.5), ("run", 6), ("cp",),
        ("run", 4), ("down", 1.0, 6), ("gap", 3.0), ("run", 8), ("final", ["NND", "NN"]), ("up", 1.5, 6), ("down", 1.5, 6)],
    1: [("run", 32), ("room", ["NND"]), ("gap", 3.0), ("run", 5), ("up", 1.5, 5), ("up", 1.0, 6), ("gap", 3.0), ("run", 4),
        ("cp",), ("heal",), ("run", 4), ("room", ["ND", "NNP"]), ("run", 2), ("heal",), ("run", 3), ("down", 2.5, 8), ("gap", 3.5),
        ("run", 6), ("final", ["NNN", "DF"]), ("up", 1.2, 4), ("gap", 2.5), ("run", 6)],
    2: [("run", 6), ("room", ["NND", "NF"]), ("up", 1.5, 6), ("gap", 3.0), ("run", 7), ("up", 1.5, 6), ("lift",),
        ("run", 6), ("cp",), ("run", 3), *room_with_crate(["NNG", "DD"], ["ItemHeal", "ItemWeapon"]), ("down", 3.0, 7),
        ("gap", 2.5), ("run", 6), ("gap", 3.0), ("run", 7), ("cp",), ("heal",), ("up", 1.8, 6), ("down", 0.8, 6),
        ("gap", 3.5), ("run", 7), ("final", ["NNNP", "FFN"]), ("down", 1.0, 8)],
    3: [("run", 8), ("room", ["NDD", "NN"]), ("crumble", 2), ("run", 6), ("up", 1.2, 6), ("cp",), ("heal",), ("run", 3),
        *room_with_crate(["PNN", "FND"], ["ItemHeal"]), ("down", 1.2, 6), ("gap", 3.0), ("run", 5), ("up", 1.0, 5),
        ("run", 3), ("final", ["NNGP", "FFN"]), ("run", 4)],
    4: [("run", 6), *room_with_crate(["NND", "FN"], ["ItemHeal"]), ("up", 1.5, 6), ("gap", 3.0), ("run", 6), ("cp",),
        ("run", 3), ("room", ["GNN", "DDN"]), ("gap", 3.5), ("run", 5), ("up", 1.0, 6), ("down", 2.0, 6), ("lasers", 3), ("cp",), ("heal",),
        ("run", 3), ("final", ["NNPP", "UNN"]), ("run", 4)],
    5: [("run", 8), ("room", ["NNF", "DD"]), ("gap", 3.0), ("run", 5), ("up", 1.5, 6), ("gap", 3.0), ("run", 5), ("spikes",), ("cp",),
        ("heal",), ("run", 3), *room_with_crate(["NNG", "UNP"], ["ItemHeal", "ItemHeal"]), ("down", 1.5, 6), ("gap", 3.5),
        ("run", 6), ("final", ["NNND", "FFG"]), ("run", 4)],
    6: [("run", 6), *room_with_crate(["NNDD", "FN"], ["ItemHeal"]), ("up", 1.2, 6), ("gap", 3.5), ("run", 6), ("cp",),
        ("run", 3), ("room", ["PNN", "UUN"]), ("gap", 3.0), ("run", 5), ("spring", 6.5, 6), ("down", 3.5, 4), ("down", 3.0, 6), ("cp",),
        ("heal",), ("run", 3), ("final", ["NNGP", "FDDN"]), ("run", 4)],
    7: [("run", 8), ("room", ["NND", "FFN"]), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("gap", 3.0), ("run", 5), ("cp",),
        ("heal",), ("run", 3), ("hidden", 8), *room_with_crate(["GPNN", "UND"], ["ItemHeal", "ItemWeapon"]), ("down", 1.5, 7),
        ("gap", 3.5), ("run", 6), ("final", ["NNNP", "UFGN"]), ("run", 4)],
    8: [("run", 6), ("room", ["NNDD", "FNN"]), ("crumble", 2), ("run", 6), ("cp",), ("heal",), ("run", 3),
        *room_with_crate(["GPNN", "UUD"], ["ItemHeal"]), ("up", 1.5, 6), ("gap", 3.5), ("run", 5), ("cp",), ("run", 3),
        ("room", ["NNP", "FFN"]), ("down", 1.5, 6), ("lasers", 2), ("gap", 3.0), ("run", 5), ("cp",), ("heal",), ("run", 3),
        ("final", ["NNNGP", "UFDN"]), ("run", 4)],
    # The map's last level ends in the golem's room, after a wave of regulars.
    9: [("run", 8), ("room", ["NNDF", "NNP"]), ("gap", 3.0), ("run", 6), ("up", 1.5, 6), ("cp",), ("heal",), ("run", 3),
        *room_with_crate(["GNND", "UFN"], ["ItemHeal", "ItemHeal"]), ("lift",), ("run", 6), ("down", 1.5, 6), ("cp",),
        ("run", 3), ("boss", ["NNNPP"], "Boss_Golem"), ("run", 4)],
}

# The boss levels after map 1: each ends its course in the boss's room (placed at the end of a level's
# placeholder course until the level is authored).
BOSS_LEVELS = {14: "Boss_BlueMedic", 19: "Boss_Gunner", 24: "Boss_Bee", 29: "Boss_Green", 32: "Boss_Lizard", 42: "Boss_Train", 46: "Boss_Yeti"}
BOSS_LEVELS.update({44: "Boss_Flower", 49: "Boss_Spider"})
BOSS_LEVELS.update({34: "Boss_Shadow", 39: "Boss_Cyborg"})
