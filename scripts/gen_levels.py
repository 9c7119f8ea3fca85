#!/usr/bin/env python3
# Writes the level scenes ("Level 0".."Level 49"), the "Main" and "TryHero" placeholders and the level
# pieces' prefabs into data/ from the short course descriptions below. Its output is committed, so the
# game runs without it; rerun after editing a course here.
#
# A course is a list of pieces read left to right from the hero's start at x = 0 on ground of height 0:
#   ("run", L)        flat ground for L units
#   ("up", h, L)      a wall of height h, then flat ground for L units on top of it
#   ("down", h, L)    a drop of h, then flat ground for L units
#   ("gap", w)        a pit w units wide (its respawn point is on the ledge before it)
#   ("cp",)           a checkpoint post here
#   ("lift",)         a wide pit crossed on a moving platform
#   ("crumble", n)    a pit bridged by n crumbling platforms
#   ("lasers", n)     a low corridor crossed by n timed laser beams
#   ("spikes",)       a row of rising and sinking spikes on the ground
#   ("spring", h, L)  a spring at the foot of a wall of height h too high to jump, then L on top
#   ("hidden", L)     a hidden room of length L with a heal in it
# and the fights of level_fights.py (enemy rooms, pickups, supply crates), and ends at the finish line.
#   gen_levels.py [DATA_DIR]   writes into DATA_DIR instead of data/
import json, os, random
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from datafile import out_dir, write

import level_fights
import level_maps
import world_themes

GROUND_BOTTOM = -6.0        # every ground column reaches down to here
PIT_BOTTOM = -5.5           # a pit's trigger fills the gap from here up to just under its lower ledge
SLAB = 0.05                 # the grip slab on top of each column
SLAB_INSET = 0.1            # how far the slab is set in from the column's edges
RESPAWN_BACK = 1.5          # a pit's respawn point stands this far before its edge
CAMERA_SIZE = 5.0           # half the view's height
KILL_ZONE_DEPTH = 9.0       # the kill zone's top edge lies this far below the camera's centre
CAMERA_LOW = 1.0            # the lowest the camera's centre goes
LEVEL_COUNT = 50
# The world objects along a course (their prefabs' sizes are gen_world_objects.py's):
LIFT_GAP = 8.0              # the lift's pit; its platform (3 wide) runs 6 between pins over both ledges
LIFT_HALF = 1.5
LIFT_OVERLAP = 0.5          # how far each end of the run lies over a ledge
LIFT_SPEED = 2.0
CRUMBLE_WIDTH = 3.0         # one crumbling platform
LASER_LEAD = 3.0            # from the corridor's mouth to its first beam
LASER_STEP = 4.0            # between two beams
CEILING_HEIGHT = 3.4        # the corridor's ceiling, over the beams' 3
SPIKE_LEAD = 2.0            # flat ground before and after the spike row
SPIKE_ROW = 5.5
SPRING_LEAD = 3.0
SPRING_TOP = 0.4            # the spring's height: its prefab stands on the ground from its top
SPRING_TO_WALL = 1.0        # from the spring to the ledge's wall
SPRING_AIM_FORWARD = 1.5    # the throw aims this far past the spring ...
SPRING_AIM_ABOVE = 2.0      # ... and this high over the ledge
HIDDEN_HEIGHT = 4.0
ROPE_HOOK_HEIGHT = 7.0      # the rope hangs high over the room, out of the hero's way



def r(x):
    return round(x, 3)

# ---------------------------------------------------------------- prefabs

def sprite(color, layer='Default', order=0, picture='Square'):
    return {"type": "SpriteRenderer", "sprite": picture, "color": color, "sortingLayer": layer, "sortingOrder": order}

def number_popup(name, color):
    return {"name": name, "tag": name, "components": [{"type": "AlwaysFaceCam"},
                                                       {"type": "FloatingNumber", "duration": 0.5, "fadeFrom": 0.4}],
            "children": [{"name": "Text", "components": [
                {"type": "TextMesh", "text": "0", "size": 0.6, "color": color, "sortingLayer": "Effects", "sortingOrder": 5}]}]}

PIECES = {
    # A column of ground: its sides have no friction, so a hero pressing against a wall or a pit's side
    # slides down it instead of clinging there. The grip is a thin slab on top, set in from the edges so
    # that its own sides are out of reach.
    "Ground": {"name": "Ground", "tag": "Ground", "layer": "Ground",
               "components": [sprite("#5B4A3A"), {"type": "BoxCollider2D", "size": [1, 1], "friction": 0}]},
    "GroundTop": {"name": "GroundTop", "tag": "Ground", "layer": "Ground",
                  "components": [{"type": "BoxCollider2D", "size": [1, 1], "friction": 0.6}]},
    "Grass": {"name": "Grass", "components": [sprite("#5FAF4A", order=1)]},
    "Checkpoint": {"name": "Checkpoint", "components": [
                       {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 4], "offset": [0, 2]},
                       {"type": "Checkpoint"}],
                   "children": [
                       {"name": "Pole", "position": [0, 1.1, 0], "scale": [0.12, 2.2, 1], "components": [sprite("#D8D8D8")]},
                       {"name": "Flag", "position": [0.35, 1.95, 0], "scale": [0.6, 0.4, 1], "components": [sprite("#3FA7F2", order=1)]}]},
    "FinishLine": {"name": "FinishLine", "tag": "Finish", "components": [
                       {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 8], "offset": [0, 4]}],
                   "children": [
                       {"name": "Post", "position": [0, 2, 0], "scale": [0.3, 4, 1], "components": [sprite("#F2F2F2")]},
                       {"name": "Banner", "position": [0, 4.3, 0], "scale": [2.4, 0.7, 1], "components": [sprite("#E0443C", order=1)]},
                       {"name": "Label", "position": [0, 4.3, 0], "components": [
                           {"type": "TextMesh", "text": "FINISH", "size": 0.5, "color": "#FFFFFF", "sortingOrder": 2}]}]},
    "DmgPopup": number_popup("DmgPopup", "#FF5A4A"),
    "HealPopup": number_popup("HealPopup", "#5AE06A"),
    # A dying enemy's coin: shown by the level controller, it flies to the hero by itself.
    "CoinDropInGame": {"name": "CoinDropInGame", "tag": "CoinDropInGame", "layer": "Pickup", "components": [
                           {"type": "Rigidbody2D", "mass": 3, "gravityScale": 3, "freezeRotation": True},
                           {"type": "CircleCollider2D", "radius": 0.2, "bounciness": 0.3},
                           {"type": "ItemCoinDrop"}],
                       "children": [{"name": "Shine", "scale": [0.4, 0.4, 1],
                                     "components": [sprite("#FFFFFF", 'Effects', 3, 'pickup/coin')]}]},
    # The scene transition's cover: a screen-wide panel over everything with a round window cut into it;
    # at scale 5 the window shows the whole screen.
    "SceneTransitionCover": {"name": "SceneTransitionCanvas", "components": [
                                 {"type": "Canvas", "sortingOrder": 1000},
                                 {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
                             "children": [{"name": "Splash", "components": [
                                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                 {"type": "Image", "color": "#0E1220"}],
                                 "children": [{"name": "Unmask", "components": [
                                     {"type": "RectTransform", "sizeDelta": [500, 500]}, {"type": "InverseMask"},
                                     {"type": "Image", "sprite": "Circle"}]}]}]},
    "LevelManager": {"name": "GameManager", "components": [{"type": "GameManager", "objectPooler": "#pool"}],
                     "children": [{"name": "ObjectPooler", "id": "pool", "components": [{"type": "ObjectPooler", "itemsToPool": [
                         {"objectToPool": "DmgPopup", "amountToPool": 10, "shouldExpand": True},
                         {"objectToPool": "HealPopup", "amountToPool": 4, "shouldExpand": True},
                         {"objectToPool": "CoinDropInGame", "amountToPool": 10, "shouldExpand": True}]}]}]},
}

def level_camera(right_edge, background="#8CC4E8"):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, CAMERA_LOW, -10], "components": [
        {"type": "Camera", "orthographicSize": CAMERA_SIZE, "backgroundColor": background},
        {"type": "FollowCamera", "cameraTargets": [{"target": "#player"}],
         "horizontalFollowSmoothness": 0.15, "verticalFollowSmoothness": 0.3},
        {"type": "CameraWindow", "cameraWindowRect": [0, 0, 2, 2]},
        {"type": "CameraForwardFocus", "leftFocus": 2, "rightFocus": 3},
        {"type": "CameraNumericBoundaries", "useLeftBoundary": True, "leftBoundary": -8.0,
         "useRightBoundary": True, "rightBoundary": r(right_edge), "useBottomBoundary": True,
         "bottomBoundary": r(CAMERA_LOW - CAMERA_SIZE)},
        {"type": "CameraShake"},
        {"type": "CameraController"},
        # The kill zone: wide, far under the view, moving with the camera.
        {"type": "BoxCollider2D", "isTrigger": True, "size": [60, 4], "offset": [0, r(-KILL_ZONE_DEPTH - 2)]}]}

# ---------------------------------------------------------------- courses

class Course:
    def __init__(self):
        self.x = -6.0      # the first column starts behind the hero
        self.h = 0.0
        self.objects = []
        self.column = None # [x0, top] of the column being laid
        self.lowest = 0.0
        self.highest = 0.0
        self.pits = 0
        self.cps = 0
        self.rooms = 0
        self.crates = 0
        self.lifts = 0
        self.corridors = 0
        self.springs = 0

    def open_column(self):
        if self.column is None:
            self.column = [self.x, self.h]

    def close_column(self):
        if self.column is None:
            return
        x0, top = self.column
        w = self.x - x0
        if w > 0:
            cx = x0 + w / 2
            height = top - SLAB - GROUND_BOTTOM
            self.objects.append({"prefab": "Ground", "position": [r(cx), r(GROUND_BOTTOM + height / 2), 0],
                                 "scale": [r(w), r(height), 1]})
            self.objects.append({"prefab": "GroundTop", "position": [r(cx), r(top - SLAB / 2), 0],
                                 "scale": [r(w - 2 * SLAB_INSET), SLAB, 1]})
            self.objects.append({"prefab": "Grass", "position": [r(cx), r(top - 0.1), 0], "scale": [r(w), 0.2, 1]})
        self.column = None

    def run(self, length):
        self.open_column()
        self.x += length

    def step(self, dh, length):
        self.close_column()
        self.h += dh
        self.lowest = min(self.lowest, self.h)
        self.highest = max(self.highest, self.h)
        self.run(length)

    def gap(self, width):
        self.close_column()
        edge, ledge = self.x, self.h
        self.pits += 1
        n = self.pits
        top = min(ledge, self.h) - 0.4
        self.objects.append({"name": f"Pit {n}", "position": [r(edge + width / 2), r((top + PIT_BOTTOM) / 2), 0],
                             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r(width), r(top - PIT_BOTTOM)]},
                                            {"type": "Pit", "respawnPoint": f"#pit{n}"}]})
        self.objects.append({"name": f"Pit {n} Respawn", "id": f"pit{n}", "position": [r(edge - RESPAWN_BACK), r(ledge + 0.1), 0]})
        self.x += width

    def checkpoint(self):
        self.cps += 1
        self.objects.append({"prefab": "Checkpoint", "name": f"Checkpoint {self.cps}", "position": [r(self.x), r(self.h), 0]})

    def room(self, waves, final, boss=None):
        # A flat stretch of ground held by the room while it fights.
        self.rooms += 1
        self.objects.append(level_fights.room(self.rooms, self.x, self.h, waves, final, boss))
        self.run(level_fights.ROOM_LENGTH)

    def heal(self):
        self.objects.append(level_fights.heal(self.x, self.h))

    def crate(self, items):
        self.crates += 1
        self.objects.append(level_fights.crate(self.crates, self.x, self.h, items))

    # ---- world objects (prefabs of gen_world_objects.py)

    def lift(self):
        # A pit too wide to jump, crossed on a shuttling platform whose ends lie over both ledges.
        self.lifts += 1
        edge = self.x
        self.gap(LIFT_GAP)
        self.objects.append({"prefab": "AutoMovingPlatform", "name": f"Lift {self.lifts}",
                             "position": [r(edge + LIFT_HALF - LIFT_OVERLAP), r(self.h), 0],
                             "components": [{"type": "AutoMovingPlatform", "moveSpeed": LIFT_SPEED}]})

    def crumble(self, count):
        # A bridge of crumbling platforms over a pit: keep walking, they break under the hero.
        edge = self.x
        self.gap(CRUMBLE_WIDTH * count)
        for i in range(count):
            self.objects.append({"prefab": "BrokenPlatform", "name": f"Crumbling {self.pits}.{i + 1}",
                                 "position": [r(edge + CRUMBLE_WIDTH * (i + 0.5)), r(self.h), 0]})

    def lasers(self, count):
        # A corridor under a low ceiling crossed by timed beams: wait for each beam to go off.
        self.open_column()
        self.corridors += 1
        x0 = self.x
        length = LASER_LEAD + LASER_STEP * count
        for i in range(count):
            self.objects.append({"prefab": "LaserTrap", "name": f"Laser {self.corridors}.{i + 1}",
                                 "position": [r(x0 + LASER_LEAD + LASER_STEP * i), r(self.h), 0]})
        self.objects.append({"prefab": "Ground", "name": f"Corridor {self.corridors} Ceiling",
                             "position": [r(x0 + length / 2), r(self.h + CEILING_HEIGHT + 0.5), 0],
                             "scale": [r(length), 1, 1]})
        self.run(length + LASER_STEP / 2)

    def spikes(self):
        # A row of spikes rising and sinking on the ground, to jump over.
        self.run(SPIKE_LEAD)
        self.objects.append({"prefab": "WaveSpike", "position": [r(self.x), r(self.h), 0]})
        self.run(SPIKE_ROW + SPIKE_LEAD)

    def spring(self, height, length):
        # A ledge too high for two jumps, with a spring at its foot that throws the hero over its lip.
        self.springs += 1
        self.run(SPRING_LEAD)
        sid = f"spring{self.springs}Target"
        self.objects.append({"prefab": "Spring", "name": f"Spring {self.springs}",
                             "position": [r(self.x), r(self.h + SPRING_TOP), 0],
                             "components": [{"type": "Spring", "target": "#" + sid}],
                             "children": [{"name": "Over The Ledge", "id": sid,
                                           "position": [SPRING_AIM_FORWARD, r(height + SPRING_AIM_ABOVE), 0]}]})
        self.run(SPRING_TO_WALL)
        self.step(height, length)

    def hidden(self, length):
        # A room behind a cover that fades while the hero is inside, with a heal in it and a rope
        # swinging from its ceiling.
        self.open_column()
        cx = self.x + length / 2
        self.objects.append({"prefab": "HiddenRoom", "position": [r(cx), r(self.h + HIDDEN_HEIGHT / 2), 0],
                             "scale": [r(length), HIDDEN_HEIGHT, 1]})
        self.objects.append({"prefab": "ItemHeal", "name": "Hidden Reward", "position": [r(cx), r(self.h + 0.05), 0]})
        self.objects.append({"prefab": "Rope", "position": [r(cx - length / 4), r(self.h + ROPE_HOOK_HEIGHT), 0]})
        self.run(length)

    def finish(self):
        self.run(3)
        finish_x = self.x
        self.run(8)    # room past the line for the run-out
        self.close_column()
        self.objects.append({"prefab": "FinishLine", "position": [r(finish_x), r(self.h), 0]})
        return finish_x

def build(pieces):
    c = Course()
    c.run(6)   # the start: from -6 to 0, the hero stands at 0
    for p in pieces:
        kind = p[0]
        if kind == "run": c.run(p[1])
        elif kind == "up": c.step(p[1], p[2])
        elif kind == "down": c.step(-p[1], p[2])
        elif kind == "gap": c.gap(p[1])
        elif kind == "cp": c.checkpoint()
        elif kind in ("room", "final"): c.room(p[1], kind == "final")
        elif kind == "boss": c.room(p[1], True, p[2])
        elif kind == "heal": c.heal()
        elif kind == "crate": c.crate(p[1])
        elif kind == "lift": c.lift()
        elif kind == "crumble": c.crumble(p[1])
        elif kind == "lasers": c.lasers(p[1])
        elif kind == "spikes": c.spikes()
        elif kind == "spring": c.spring(p[1], p[2])
        elif kind == "hidden": c.hidden(p[1])
        else: level_maps.lay(c, p)
    finish_x = c.finish()
    return c, finish_x

# The authored courses: map 1, with its fights, and maps 2 to 5.
COURSES = {**level_fights.MAP1, **level_maps.COURSES}

def placeholder(number):
    # A short course with one pit, so every level can be played and finished until it is authored.
    return [("run", 8), ("gap", 2.5), ("run", 6 + number % 5), ("up", 1.0, 6), ("down", 1.0, 6)]

def is_run_level(number):
    level_map, level = divmod(number, 10)
    return level_map > 0 and level % 10 == 3

def level_scene(title, pieces, mode, number=0):
    c, finish_x = build(pieces)
    theme = world_themes.theme_of(number)
    camera = level_camera(c.x, theme['sky'][1])
    objects = [
        {"prefab": "LevelManager", "components": [{"type": "GameManager", "m_GameMode": mode}]},
        camera,
        {"prefab": "PlayerBody", "id": "player", "position": [0, 0.05, 0]},
        {"prefab": themed("Backdrop", theme)},
        {"name": "Sign", "position": [-2.5, 2.2, 0], "components": [
            {"type": "TextMesh", "text": title, "size": 0.6, "color": sign_colour(theme)}]},
    ]
    return {"objects": objects + dress(c.objects, theme, number)}

# ---------------------------------------------------------------- the map's look

TYPICAL_CAMERA_Y = 1.5      # the layers are laid out for the camera at this height; they drift from there
# Where each layer's ridge tiles are centred against the camera's centre: far peaks high, near ones low.
LAYER_CENTRES = {'far': 1.8, 'mid': 1.0, 'near': 0.1}
LAYER_FILL_DEPTH = 12.0     # the plain colour continuing each layer below its tiles
PROP_SPACING = (4.0, 7.0)   # from one prop to the next along a stretch of ground
PROP_CLEAR_START = 3.0      # no prop this close to the start, where the level's sign stands

def sign_colour(theme):
    return "#F2F2F8" if theme['map'] in ('city', 'volcano') else "#1F2A47"

def themed(name, theme):
    return name + theme['map'].capitalize()

def prop_prefab(theme, name):
    return themed("Prop", theme) + ''.join(w.capitalize() for w in name.split('_'))

def themed_pieces():
    """Each map's own ground column and top strip (the same pieces drawn with the map's tiles), its backdrop
    and its props."""
    out = {}
    for t in world_themes.THEMES:
        out[themed("Backdrop", t)] = {"name": "Backdrop", "children": backdrop(t)}
        for name in t['props']:
            pw, ph = world_themes.PROP_SIZES[name]
            out[prop_prefab(t, name)] = {"name": "Prop", "scale": [pw, ph, 1], "components": [
                sprite("#FFFFFF", "Background", 8, world_themes.picture(t, name))]}
        ground = json.loads(json.dumps(PIECES["Ground"]))
        ground["components"][0] = dict(sprite("#FFFFFF", picture=world_themes.picture(t, 'ground')),
                                       tileSize=[world_themes.GROUND_TILE, world_themes.GROUND_TILE])
        out[themed("Ground", t)] = ground
        out[themed("Grass", t)] = {"name": "Grass", "components": [
            dict(sprite("#FFFFFF", order=1, picture=world_themes.picture(t, 'top')), tileSize=[1, world_themes.TOP_HEIGHT])]}
    return out

def backdrop(theme):
    """The sky fixed on the screen and the three ridge layers scrolling behind the course."""
    sky_w, sky_h = world_themes.SKY_SIZE
    layers = [{"name": "Sky", "position": [0, 0, 9], "components": [{"type": "ParallaxLayer", "factor": [1, 1]}],
               "children": [{"name": "Sky Picture", "scale": [sky_w, sky_h, 1],
                             "components": [sprite("#FFFFFF", "Background", 0, world_themes.picture(theme, 'sky'))]}]}]
    tile, tile_h, n = world_themes.TILE, world_themes.TILE_HEIGHT, world_themes.LAYER_TILES
    for i, (layer, factor, _) in enumerate(world_themes.LAYERS):
        y0 = LAYER_CENTRES[layer] + TYPICAL_CAMERA_Y * (1 - factor[1])
        ridge = {"name": "Ridge", "scale": [tile * n, tile_h, 1], "components": [
            dict(sprite("#FFFFFF", "Background", 2 * i + 2, world_themes.picture(theme, layer)), tileSize=[tile, tile_h])]}
        fill = {"name": "Foot", "position": [0, r(-tile_h / 2 - LAYER_FILL_DEPTH / 2 + 0.02), 0],
                "scale": [r(tile * n), LAYER_FILL_DEPTH, 1],
                "components": [sprite(world_themes.layer_fill(theme, layer), "Background", 2 * i + 1)]}
        layers.append({"name": f"Backdrop {layer.capitalize()}", "position": [0, r(y0), 8 - i],
                       "components": [{"type": "ParallaxLayer", "factor": list(factor), "tileWidth": tile}],
                       "children": [ridge, fill]})
    return layers

def dress(objects, theme, number):
    """The course drawn in the map's look: its ground and top tiles, and props along the ground's tops."""
    rnd = random.Random(number)
    out, props = [], []
    for o in objects:
        kind = o.get("prefab")
        if kind == "Ground":
            o = dict(o, prefab=themed("Ground", theme))
        elif kind == "Grass":
            (cx, y, z), (w, _, sz) = o["position"], o["scale"]
            o = dict(o, prefab=themed("Grass", theme), scale=[w, world_themes.TOP_HEIGHT, sz])
            top = y + 0.1
            x = cx - w / 2 + rnd.uniform(*PROP_SPACING) / 2
            while x < cx + w / 2 - 1:
                if abs(x) > PROP_CLEAR_START:
                    name = rnd.choice(theme['props'])
                    ph = world_themes.PROP_SIZES[name][1]
                    props.append({"prefab": prop_prefab(theme, name), "position": [r(x), r(top + ph / 2 - 0.05), 1]})
                x += rnd.uniform(*PROP_SPACING)
        out.append(o)
    return out + props

def write_world_art(data):
    for name, text in sorted(world_themes.art().items()):
        path = os.path.join(data, 'art', name + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)

# ---------------------------------------------------------------- tutorials

def hint(name, hid, x, y, text, active=True):
    # A sign in the level that a tutorial shows or hides.
    doc = {"name": name, "id": hid, "position": [x, y, 0], "components": [
        {"type": "TextMesh", "text": text, "size": 0.45, "color": "#1F2A47", "sortingOrder": 6}]}
    if not active:
        doc["active"] = False
    return doc

def marker(name, mid, x):
    # An invisible post: the tutorial acts once the hero's x reaches it.
    return {"name": name, "id": mid, "position": [x, 0, 0]}

def tutorial1():
    # The first level: run (the pointer on the right arrow), then auto-fire and the jump button, then the
    # shooting hint, all before the first room.
    return {"name": "Tutorial1", "components": [
                {"type": "Tutorial1", "moveTutorial": "#moveHint", "jumpTutorial": "#jumpHint",
                 "attackTutorial": "#attackHint", "moveDestination": "#moveAt", "jumpDestination": "#jumpAt",
                 "attackDestination": "#attackAt"}],
            "children": [hint("Move Hint", "moveHint", 1.5, 2.6, "Hold > to run"),
                         hint("Jump Hint", "jumpHint", 5.5, 2.6, "JUMP, and again in the air"),
                         hint("Attack Hint", "attackHint", 11.0, 3.2, "Your gun fires at enemies by itself", False),
                         marker("Move Destination", "moveAt", 1.5),
                         marker("Jump Destination", "jumpAt", 4.0),
                         marker("Attack Destination", "attackAt", 7.0)]}

def tutorial2():
    # The second level: move and jump only; the grenade, then the skill, which gives auto-fire back.
    return {"name": "Tutorial2", "components": [
                {"type": "Tutorial2", "grenadeTutorial": "#grenadeHint", "skillTutorial": "#skillHint",
                 "grenadeDestination": "#grenadeAt", "lastDestination": "#lastAt"}],
            "children": [hint("Grenade Hint", "grenadeHint", 3.5, 2.6, "GRENADE: throw one ahead"),
                         hint("Skill Hint", "skillHint", 9.0, 2.6, "SKILL: your hero's power, then auto-fire is back"),
                         marker("Grenade Destination", "grenadeAt", 2.0),
                         marker("Last Destination", "lastAt", 5.0)]}

TUTORIALS = {0: tutorial1, 1: tutorial2}

def level_extras(number):
    """Objects a level holds besides its course: its tutorial."""
    extras = []
    if number in TUTORIALS:
        extras.append(TUTORIALS[number]())
    return extras

def main():
    data = out_dir()
    scenes = os.path.join(data, 'scenes')
    prefabs = os.path.join(data, 'prefabs')
    for name, doc in {**PIECES, **themed_pieces()}.items():
        write(os.path.join(prefabs, name + '.json'), doc)
    write_world_art(data)
    for n in range(LEVEL_COUNT):
        pieces = COURSES.get(n, placeholder(n))
        if n in level_fights.BOSS_LEVELS and n not in COURSES:
            pieces = pieces + [("run", 4), ("boss", [], level_fights.BOSS_LEVELS[n])]
        mode = 1 if is_run_level(n) else 0
        title = f"{n // 10 + 1}-{n % 10 + 1}"
        scene = level_scene(title, pieces, mode, n)
        scene["objects"] += level_extras(n)
        write(os.path.join(scenes, f"Level {n}.json"), scene)
    write(os.path.join(scenes, "TryHero.json"), level_scene("Try the hero", placeholder(0), 0))
    write(os.path.join(scenes, "Main.json"), {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": CAMERA_SIZE, "backgroundColor": "#1F2A47"}]},
        {"name": "Title", "position": [0, 1, 0],
         "components": [{"type": "TextMesh", "text": "Platform Shooter", "size": 1.0, "color": "#F2B233"}]},
        {"name": "Hint", "position": [0, -1, 0], "components": [
            {"type": "TextMesh", "text": "Press Enter to play", "size": 0.5, "color": "#C8D0E0"}]}]})

if __name__ == '__main__':
    main()
