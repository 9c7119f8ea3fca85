#!/usr/bin/env python3
# Writes the level's platforms, traps and other world objects into data/prefabs: shuttle and button
# platforms, the crumbling platform, the jumping trap, the spike wave, the laser, the plain damage zone,
# the rope with its weight, the spring, the hidden room and the destructible.
#   gen_world_objects.py [DATA_DIR]
# Each prefab's root is the point a level places; its children are laid out around it.
import os

from datafile import out_dir, write
from effects import SMOKE


def sprite(color, picture='Square', layer='Default', order=0):
    return {"type": "SpriteRenderer", "sprite": picture, "color": color, "sortingLayer": layer, "sortingOrder": order}


def picture(name, color, size, at=(0, 0), picture_name='Square', layer='Default', order=0):
    """A child that only draws: a unit picture scaled to `size`."""
    return {"name": name, "position": [at[0], at[1], 0], "scale": [size[0], size[1], 1],
            "components": [sprite(color, picture_name, layer, order)]}


def dust(color, rate=0, looping=True, count=0):
    main = {"duration": 1, "looping": looping, "playOnAwake": False, "startLifetime": [0.4, 0.8],
            "startSpeed": [1, 3], "startSize": [0.2, 0.45], "startColor": color, "simulationSpace": "World"}
    emission = {"rateOverTime": rate}
    if count:
        emission["bursts"] = [{"time": 0, "count": count}]
    return {"type": "ParticleSystem", "sortingLayer": "Effects", "main": main, "emission": emission,
            "shape": {"kind": "circle", "radius": 0.6}, "picture": SMOKE,
            "colorOverLifetime": {"enabled": True, "start": color, "end": [1, 1, 1, 0]}}


def rail(color='#6E6E6E'):
    return {"name": "Rail", "id": "rail", "components": [
        {"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.08, "endWidth": 0.08,
         "startColor": color, "endColor": color}]}


def point(name, ident, at):
    return {"name": name, "id": ident, "position": [at[0], at[1], 0]}


def damage_zone(box, base, cause, knockup=0, size=(1, 1), offset=(0, 0), reset_jump=False, respawn=None):
    """The hurting box and its zone on the object of id `box`."""
    zone = {"type": "DamageZone", "baseDmg": base, "knockupForce": knockup, "trapType": cause,
            "resetJumpCount": reset_jump, "boxDamageZone": "#" + box}
    if respawn:
        zone["respawnPoint"] = respawn
    return [{"type": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(offset)}, zone]


# Death causes of the traps (the hero's DEAD_CAUSE).
LAVA, SPIKE, BLADE = 1, 2, 3
PLATFORM_SIZE = (3, 0.5)

# Carried objects are tagged so the hero rides them; they stand on the "Ground" layer.
def moving_platform(ident):
    return {"name": "Platform", "id": ident, "tag": "MovingPlatform", "layer": "Ground", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": list(PLATFORM_SIZE), "offset": [0, -0.25], "friction": 0.6}],
        "children": [picture("Picture", "#FFFFFF", PLATFORM_SIZE, (0, -0.25), 'world/platform')]}


PREFABS = {
    # Placed at the first pin; the second pin is 6 to the right. A level moves the far end by giving the
    # component its own pin: "pin2": "#<id>" of a child it adds.
    "AutoMovingPlatform": {"name": "AutoMovingPlatform", "components": [
        {"type": "AutoMovingPlatform", "moveSpeed": 2, "rail": "#rail", "pin1": "#pin1", "pin2": "#pin2",
         "platform": "#platform"}],
        "children": [rail(), point("Pin1", "pin1", (0, 0)), point("Pin2", "pin2", (6, 0)),
                     moving_platform("platform")]},
    # Placed at the button; the platform's place is 4 to the right and 3 up, and it waits 5 below that.
    "ManualMovingPlatform": {"name": "ManualMovingPlatform", "layer": "Trap", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 0.6], "offset": [0, 0.3]},
        {"type": "ManualMovingPlatform", "platformColor": 1, "moveSpeed": 3, "button": "#button",
         "startPos": "#startPos", "platform": "#platform",
         "platformSprites": ["world/platform"] * 5,
         "buttonSprites": ["RoundedBox", "RoundedBox", "RoundedBox", "RoundedBox", "RoundedBox"]}],
        "children": [
            {"name": "Button", "id": "button", "position": [0, 0.1, 0], "scale": [0.9, 0.2, 1],
             "components": [sprite("#3F7FE0", 'RoundedBox')]},
            point("StartPos", "startPos", (4, -2)), dict(moving_platform("platform"), position=[4, 3, 0])]},
    # Placed by the middle of its top face; the hero standing on it for its break delay drops it.
    "BrokenPlatform": {"name": "BrokenPlatform", "tag": "Ground", "layer": "Ground", "components": [
        {"type": "BoxCollider2D", "size": list(PLATFORM_SIZE), "offset": [0, -0.25], "friction": 0.6},
        {"type": "BrokenPlatform", "breakDelay": 0.8, "respawnDelay": 3, "breakEffect": "#breakFX",
         "breakDropEffect": "#dropFX", "respawnEffect": "#respawnFX", "sprites": "#sprites"}],
        "children": [
            {"name": "Sprites", "id": "sprites", "children": [
                picture("Left", "#FFFFFF", (1.5, 0.5), (-0.75, -0.25), 'world/plank'),
                picture("Right", "#E8E0D8", (1.5, 0.5), (0.75, -0.25), 'world/plank')]},
            {"name": "BreakFX", "id": "breakFX", "components": [dust("#8A6A4A", looping=False, count=24)]},
            {"name": "DropFX", "id": "dropFX", "position": [0, -0.5, 0], "components": [dust("#B09070")]},
            {"name": "RespawnFX", "id": "respawnFX", "components": [dust("#D8C8A8")]}]},
    # Placed at its first pin; it jumps round the pins (a triangle by default) and hurts on contact.
    "AutoMovingTrap": {"name": "AutoMovingTrap", "components": [
        {"type": "AutoMovingTrap", "rail": "#rail", "pins": ["#pin0", "#pin1", "#pin2"], "trap": "#trap",
         "shakeProfile": "Light"}],
        "children": [rail(), point("Pin0", "pin0", (0, 0)), point("Pin1", "pin1", (3, 2)),
                     point("Pin2", "pin2", (6, 0)),
                     {"name": "Trap", "id": "trap", "tag": "Trap", "layer": "Trap", "components": [
                         {"type": "Rigidbody2D", "bodyType": "Kinematic"}, sprite("#C0C0C8", 'Star', 'Foreground'),
                         *damage_zone("trap", 20, BLADE, knockup=10, size=(0.9, 0.9))]}]},
    # Placed by the left spike's foot; six spikes one unit apart, each its own damage zone.
    "WaveSpike": {"name": "WaveSpike", "components": [{"type": "WaveSpike", "cycleDuration": 0.8, "delay": 0.25}],
        "children": [{"name": f"Spike{i}", "id": f"spike{i}", "tag": "Trap", "layer": "Trap", "position": [i, 0, 0],
                      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                     sprite("#B8B8C0", 'Star', 'Foreground'),
                                     *damage_zone(f"spike{i}", 15, SPIKE, knockup=12, size=(0.8, 0.8), offset=(0, 0.4))]}
                     for i in range(6)]},
    # Placed at the lower emitter; the beam reaches 3 up to the upper one.
    "LaserTrap": {"name": "LaserTrap", "id": "laser", "layer": "Trap", "components": [
        {"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.2, "endWidth": 0.2,
         "startColor": "#FF3040", "endColor": "#FF3040"},
        *damage_zone("laser", 25, LAVA, knockup=8, size=(0.5, 3), offset=(0, 1.5)),
        {"type": "LaserTrap", "laser1": "#laser1", "laser2": "#laser2", "fx1": "#fx1", "fx2": "#fx2",
         "delayBetweenInterval": 2, "intervalDuration": 1.2}],
        "children": [
            {"name": "Laser1", "id": "laser1", "position": [0, 3, 0], "children": [
                picture("Emitter", "#505058", (0.6, 0.3)),
                dict(picture("Glow", "#FF8090", (0.4, 0.4), picture_name='Circle', layer='Effects'), id="fx1")]},
            {"name": "Laser2", "id": "laser2", "position": [0, 0, 0], "children": [
                picture("Emitter", "#505058", (0.6, 0.3)),
                dict(picture("Glow", "#FF8090", (0.4, 0.4), picture_name='Circle', layer='Effects'), id="fx2")]}]},
    # A pool of lava placed by its middle: 4 wide, 1 deep; a fall into it sends the hero back to the
    # respawn point 3 to its left, 1 up.
    "DamageZone": {"name": "LavaZone", "id": "zone", "tag": "Trap", "layer": "Trap", "components": [
        sprite("#E0501A", 'Square', 'Foreground'),
        *damage_zone("zone", 30, LAVA, knockup=15, size=(4, 1), reset_jump=True, respawn="#respawn")],
        "children": [point("RespawnPoint", "respawn", (-3, 1))]},
    # One link of a rope: a light body and the hinge the rope connects.
    "RopeLink": {"name": "RopeLink", "components": [
        {"type": "Rigidbody2D", "mass": 0.2, "angularDrag": 0.5},
        {"type": "HingeJoint2D"}]},
    # Placed at the hook; seven links hang down to the weight.
    "Rope": {"name": "Rope", "children": [
        {"name": "Chain", "components": [
            {"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.06, "endWidth": 0.06,
             "startColor": "#8A7350", "endColor": "#8A7350"},
            {"type": "Rope", "hook": "#hook", "linkTemplate": "RopeLink", "weight": "#weight",
             "connectPoint": "#connect", "links": 7}],
            "children": [{"name": "Hook", "id": "hook", "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"}, sprite("#404040", 'Circle')], "scale": [0.3, 0.3, 1]}]},
        {"name": "Weight", "id": "weight", "position": [0, -1.65, 0], "components": [
            {"type": "Rigidbody2D", "mass": 3},
            {"type": "CircleCollider2D", "radius": 0.45},
            {"type": "Weight", "distanceFromChainEnd": 0.6, "connectPoint": ["#connect"]}],
            "children": [picture("Ball", "#5A5A66", (0.9, 0.9), picture_name='Circle'),
                         point("ConnectPoint", "connect", (0, 0.45))]}]},
    # Placed by the middle of its top; it throws the hero up to its target, 6 above by default.
    "Spring": {"name": "Spring", "id": "spring", "layer": "Ground", "components": [
        {"type": "BoxCollider2D", "size": [1, 0.4], "offset": [0, -0.2]},
        {"type": "TweenAnimation", "animationType": "PunchScale", "duration": 0.4, "endValueV3": [0.2, 0.4, 0],
         "vibrato": 6, "autoPlay": False},
        {"type": "Spring", "target": "#target", "tweenAnimation": "#spring"}],
        "children": [picture("Coil", "#E0C030", (1, 0.4), (0, -0.2), 'RoundedBox'), point("Target", "target", (0, 6))]},
    # Placed by its middle and scaled to the room's size (1 x 1 unscaled); the cover hides what lies under it.
    "HiddenRoom": {"name": "HiddenRoom", "layer": "Trap", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1]},
        {"type": "SpriteShapeRenderer", "color": "#2E2A26", "sortingLayer": "Foreground", "sortingOrder": 5},
        {"type": "HiddenRoom", "fadeTime": 0.5}]},
    # Placed by its middle; it breaks after its hits.
    "Destroyable": {"name": "Destroyable", "tag": "Destroyable", "layer": "Ground", "components": [
        sprite("#9A7B5A", 'Square'), {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "Destroyable", "hitToDestroy": 2, "destroyFX": "#destroyFX"}],
        "children": [{"name": "DestroyFX", "id": "destroyFX", "components": [dust("#9A7B5A", looping=False, count=20)]}]},
}


def main():
    data = out_dir()
    for name, doc in PREFABS.items():
        write(os.path.join(data, 'prefabs', name + '.json'), doc)


if __name__ == '__main__':
    main()
