#!/usr/bin/env python3
# Writes the regular enemies (their skeletons and prefabs with the designer values), their projectiles,
# the pickups and the supply crate into data/. Its output is committed, so the game runs without it;
# rerun after editing a value here.
#   gen_enemies.py [DATA_DIR]   writes into DATA_DIR instead of data/
#
# Values are base values: hit points and damage grow by a tenth every three levels of the global level
# number, so map 1 starts gentle (a hero has 200 HP and deals 20 a shot) and the later maps get hard.
import json, os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figure_art
from datafile import out_dir, write
from effects import HIT_FLASH, SPARK, SMOKE, BLAST, SHOT, drawn



def sprite(color, picture='Square', layer='Default', order=0):
    return {"type": "SpriteRenderer", "sprite": picture, "color": color, "sortingLayer": layer, "sortingOrder": order}

def burst(color, count=24, speed=(2, 5), size=(0.1, 0.25), life=(0.3, 0.6)):
    return {"type": "ParticleSystem", "sortingLayer": "Effects",
            "main": {"duration": 0.5, "looping": False, "playOnAwake": False, "startLifetime": list(life),
                     "startSpeed": list(speed), "startSize": list(size), "startColor": color, "simulationSpace": "World"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
            "shape": {"kind": "circle", "radius": 0.3},
            "colorOverLifetime": {"enabled": True, "start": color, "end": [1, 1, 1, 0]}}

# ---------------------------------------------------------------- skeletons
#
# Every enemy faces left at rotation 0, so its figure is drawn facing -x. The attack animation carries
# the event at which the attack's damage lands.

def walker_skeleton(body, head, arm, weapon, attack_duration, event_time, event):
    return {
        "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 0.9},
                  {"name": "body", "parent": "hip", "y": 0.35}, {"name": "head", "parent": "body", "y": 0.6},
                  {"name": "arm", "parent": "body", "x": -0.1, "y": 0.2}, {"name": "aim", "parent": "arm", "x": -0.55}],
        "slots": [{"name": "legs", "bone": "hip"}, {"name": "body", "bone": "body"}, {"name": "head", "bone": "head"},
                  {"name": "arm", "bone": "arm"}, {"name": "weapon", "bone": "aim"}],
        "skins": {"default": {
            "legs": {"name": "legs", "shape": "box", "y": -0.45, "width": 0.45, "height": 0.9, "color": "#3A3A44"},
            "body": {"name": "body", "shape": "box", "width": 0.65, "height": 0.8, "color": body},
            "head": {"name": "head", "shape": "circle", "width": 0.5, "height": 0.5, "color": head},
            "arm": {"name": "arm", "shape": "box", "x": -0.25, "width": 0.5, "height": 0.15, "color": arm},
            "weapon": dict(weapon, name="weapon")}},
        "events": {event: {}},
        "animations": {
            "idle": {"duration": 1.2}, "run": {"duration": 0.6}, "hit": {"duration": 0.3}, "dead": {"duration": 1.0},
            "aim": {"duration": attack_duration},
            "attack": {"duration": attack_duration, "events": [{"name": event, "time": event_time}]}},
    }

def flier_skeleton(hull, dome, attack_duration, event_time, event):
    return {
        "bones": [{"name": "root"}, {"name": "hull", "parent": "root", "y": 0.5}, {"name": "dome", "parent": "hull", "y": 0.3},
                  {"name": "aim", "parent": "hull", "x": -0.4, "y": -0.2}],
        "slots": [{"name": "hull", "bone": "hull"}, {"name": "dome", "bone": "dome"}, {"name": "gun", "bone": "aim"}],
        "skins": {"default": {
            "hull": {"name": "hull", "shape": "box", "width": 1.3, "height": 0.4, "color": hull},
            "dome": {"name": "dome", "shape": "circle", "width": 0.6, "height": 0.45, "color": dome},
            "gun": {"name": "gun", "shape": "box", "width": 0.3, "height": 0.12, "color": "#2B2B2B"}}},
        "events": {event: {}},
        "animations": {
            "idle": {"duration": 1.0}, "run": {"duration": 0.5}, "hit": {"duration": 0.3}, "dead": {"duration": 1.0},
            "aim": {"duration": attack_duration},
            "attack": {"duration": attack_duration, "events": [{"name": event, "time": event_time}]}},
    }

# name -> (skeleton document, damage event)
SKELETON_DOCS = {
    "Enemy_Normal": walker_skeleton("#5E8C3A", "#9CC27A", "#5E8C3A",
                                    {"shape": "box", "x": -0.3, "width": 0.6, "height": 0.12, "color": "#6B4A2B"}, 0.8, 0.45, "hit"),
    "Enemy_Dog": walker_skeleton("#8A5A3A", "#C79A6A", "#8A5A3A",
                                 {"shape": "box", "x": -0.2, "width": 0.45, "height": 0.14, "color": "#2B2B2B"}, 0.5, 0.2, "shoot"),
    "Enemy_Gunner": walker_skeleton("#59606B", "#D9B38C", "#59606B",
                                    {"shape": "box", "x": -0.35, "width": 0.8, "height": 0.24, "color": "#3B4A3B"}, 0.7, 0.3, "shoot"),
    "Enemy_Police": walker_skeleton("#2F4A8A", "#E3BC94", "#2F4A8A",
                                    {"shape": "box", "x": -0.35, "width": 0.75, "height": 0.14, "color": "#1E1E1E"}, 0.5, 0.2, "shoot"),
    "Enemy_Fly": flier_skeleton("#8A3A6B", "#E39ACB", 0.5, 0.2, "shoot"),
    "Enemy_UFO": flier_skeleton("#6B7A8A", "#9AE3D9", 0.6, 0.3, "shoot"),
}

# ---------------------------------------------------------------- enemies

def hp_bar():
    return {"name": "HPBarHolder", "position": [0, 2.35, 0],
            "components": [{"type": "EnemyHPBar", "HPBar": "#hpBar", "HPFill": "#hpFill", "fillWidth": 1.0}, {"type": "AlwaysFaceCam"}],
            "children": [{"name": "HPBar", "id": "hpBar", "active": False, "children": [
                {"name": "Back", "scale": [1.04, 0.16, 1], "components": [sprite("#202020", layer="Effects")]},
                {"name": "Fill", "id": "hpFill", "scale": [1.0, 0.12, 1], "components": [sprite("#E0443C", layer="Effects", order=1)]}]}]}

def pool(prefab, amount):
    return {"name": "ObjectPooler", "id": "pool", "components": [{"type": "ObjectPooler", "itemsToPool": [
        {"objectToPool": prefab, "amountToPool": amount, "shouldExpand": True}]}]}

def enemy(name, kind, skeleton, stats, flier=False, extra=None, children=None, center=1.0):
    event = SKELETON_DOCS[skeleton]["events"]
    # Heavy enough that the death impulse is a short hop, not a throw.
    body = ({"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True} if flier else
            {"type": "Rigidbody2D", "mass": 80, "gravityScale": 3, "freezeRotation": True})
    collider = ({"type": "BoxCollider2D", "size": [1.3, 0.8], "offset": [0, 0.5], "friction": 0} if flier else
                {"type": "BoxCollider2D", "size": [0.8, 1.8], "offset": [0, 0.95], "friction": 0})
    fields = {"type": kind, "playerMask": "Player", "detectionMask": "Ground"}
    fields.update(stats)
    fields.update(extra or {})
    state = {"type": "EnemyState", "skeletalAnimation": "#self", "dealDmgEvent": next(iter(event)),
             "idle": "idle", "run": "run", "attack": "attack", "dead": "dead", "getHit": "hit"}
    if flier:
        state["boneName"] = "aim"
    return {"name": name, "id": "self", "tag": "Enemy", "layer": "Enemy", "components": [
                body, collider,
                {"type": "SkeletonAnimation", "skeletonData": skeleton, "animationName": "idle", "loop": True},
                state, fields, HIT_FLASH],
            "children": [{"name": "Center", "position": [0, center, 0]}, hp_bar()] + (children or [])}

def spawn_point(x, y):
    return {"name": "BulletSpawnPoint", "id": "spawn", "position": [x, y, 0]}

def dropped_weapon(color, size):
    return {"name": "Weapon", "id": "weapon", "active": False, "layer": "Dying", "position": [-0.5, 1.2, 0],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]},
                           sprite(color)], "scale": size}

COMMON = {"updateInterval": 0.25, "patrolCycleDuration": 2.5, "patrolDelay": 1.0}

ENEMIES = {
    "EnemyNormal": enemy("EnemyNormal", "EnemyNormal", "Enemy_Normal",
        dict(COMMON, maxHP=60, dmg=15, moveSpeed=2.5, searchRadius=14, attackRange=1.6, attackDelay=0.4,
             attackDelaybetweenAttacks=1.0, weaponSprite="#weapon"),
        extra={"attackCastDistance": 1.0, "attackCastOffset": [0, 1.0], "attackCastSize": [0.8, 1.4], "attackMask": "Player"},
        children=[dropped_weapon("#6B4A2B", [0.6, 0.12, 1])]),
    "EnemyDog": enemy("EnemyDog", "EnemyDog", "Enemy_Dog",
        dict(COMMON, maxHP=50, dmg=10, moveSpeed=3.0, searchRadius=16, attackRange=12, attackDelay=0.6,
             attackDelaybetweenAttacks=1.4),
        extra={"objectPooler": "#pool", "bulletSpawnPoint": "#spawn", "bulletSpeed": 12},
        children=[spawn_point(-0.8, 1.45), pool("EnemyBullet", 4)]),
    "EnemyGunner": enemy("EnemyGunner", "EnemyGunner", "Enemy_Gunner",
        dict(COMMON, maxHP=80, dmg=20, moveSpeed=0, searchRadius=16, attackRange=12, attackDelay=1.0,
             attackDelaybetweenAttacks=2.5),
        extra={"groundMask": "Ground", "objectPooler": "#pool", "bulletSpawnPoint": "#spawn"},
        children=[spawn_point(-0.9, 1.5), pool("EnemyShell", 3)]),
    "EnemyPolice": enemy("EnemyPolice", "EnemyPolice", "Enemy_Police",
        dict(COMMON, maxHP=70, dmg=12, moveSpeed=0, searchRadius=16, attackRange=12, attackDelay=0.8,
             attackDelaybetweenAttacks=1.8, weaponSprite="#weapon"),
        extra={"objectPooler": "#pool", "bulletSpawnPoint": "#spawn", "bulletSpeed": 14},
        children=[spawn_point(-0.9, 1.45), pool("EnemyBullet", 4), dropped_weapon("#1E1E1E", [0.75, 0.14, 1])]),
    "EnemyFly": enemy("EnemyFly", "EnemyFly", "Enemy_Fly",
        dict(COMMON, maxHP=40, dmg=10, moveSpeed=4.0, searchRadius=16, attackRange=6, attackDelay=0.6,
             attackDelaybetweenAttacks=1.6),
        flier=True, center=0.5,
        extra={"objectPooler": "#pool", "bulletSpawnPoint": "#spawn", "deadFX": "#deadFX", "bulletSpeed": 10},
        children=[spawn_point(-0.4, 0.2), pool("EnemyBullet", 4),
                  {"name": "DeadFX", "id": "deadFX", "position": [0, 0.5, 0], "components": [drawn(burst("#E39ACB", size=(0.15, 0.35)), SPARK)]}]),
    "EnemyUFO": enemy("EnemyUFO", "EnemyUFO", "Enemy_UFO",
        dict(COMMON, maxHP=60, dmg=15, moveSpeed=3.5, searchRadius=16, attackRange=2.5, attackDelay=0.5,
             attackDelaybetweenAttacks=1.5),
        flier=True, center=0.5,
        extra={"objectPooler": "#pool", "bulletSpawnPoint": "#spawn", "deadFX": "#deadFX"},
        children=[spawn_point(0, 0.2), pool("EnemyBullet", 4),
                  {"name": "DeadFX", "id": "deadFX", "position": [0, 0.5, 0], "components": [drawn(burst("#FF9A3A", count=20, size=(0.3, 0.7)), BLAST)]}]),
}

# ---------------------------------------------------------------- projectiles

# A unit ball scaled to its size: the sprite that reports the projectile's visibility sits on the root.
# Its body is dynamic without gravity, so its trigger meets static ground too.
def projectile(name, component, color, radius, children=None):
    return {"name": name, "tag": "EnemyBullet", "layer": "EnemyBullet", "components": [
                {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
                {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
                sprite(color, SHOT, 'Effects', 2), component],
            "scale": [radius * 2, radius * 2, 1],
            "children": [{"name": "Explode", "id": "explode", "components": [
                            drawn(burst("#FFB03A", count=16, speed=(1.5, 3.5), size=(0.15, 0.35)), SPARK)]}]
                        + (children or [])}

PROJECTILES = {
    "EnemyBullet": projectile("EnemyBullet", {"type": "EnemyBullet", "bulletExplode": "#explode", "rotateForward": True},
                              "#FFE27A", 0.15),
    "EnemyShell": projectile("EnemyShell", {"type": "GunnerBullet", "bulletExplode": "#explode", "speed": 0.8, "arcHeight": 4,
                                            "shakeProfile": "Light"}, "#3B3B3B", 0.22,
                             children=[{"name": "Trail", "components": [
                                 {"type": "TrailRenderer", "time": 0.3, "startWidth": 0.15, "endWidth": 0,
                                  "startColor": "#C8C8C8", "endColor": [0.8, 0.8, 0.8, 0]}]}]),
}

# ---------------------------------------------------------------- pickups and the crate

def pickup(name, component, picture, color="#FFFFFF"):
    return {"name": name, "tag": "Pickup", "layer": "Pickup", "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 3, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.25, "offset": [0, 0.25], "bounciness": 0.2},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5, "offset": [0, 0.25]},
        component],
        "children": [{"name": "Icon", "position": [0, 0.3, 0], "scale": [0.6, 0.6, 1], "components": [sprite(color, picture, 'Effects', 3)]},
                     # A slow glint that says "take me".
                     {"name": "Glint", "position": [0, 0.3, 0], "components": [drawn(
                         {"type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": 4,
                          "main": {"looping": True, "startLifetime": [0.5, 0.8], "startSpeed": [0.1, 0.3],
                                   "startSize": [0.12, 0.22], "startColor": "#FFFFFF", "simulationSpace": "World"},
                          "emission": {"rateOverTime": 3}, "shape": {"kind": "circle", "radius": 0.3},
                          "colorOverLifetime": {"enabled": True, "start": "#FFFFFF", "end": [1, 1, 1, 0]}}, SPARK)]}]}

PICKUPS = {
    "ItemHeal": pickup("ItemHeal", {"type": "ItemHeal", "healPercentage": 0.3}, 'pickup/heal'),
    "ItemWeapon": pickup("ItemWeapon", {"type": "ItemWeapon", "weaponName": "Rifle"}, 'pickup/weapon'),
    # Placed by its centre, half a unit over the ground. The hero's shots hit it; the hero walks through.
    "SupplyCrate": {"name": "SupplyCrate", "tag": "Destroyable", "layer": "Enemy", "components": [
        sprite("#FFFFFF", 'pickup/crate'), {"type": "BoxCollider2D", "size": [1.0, 1.0]},
        {"type": "SupplyCrate", "itemInCrate": ["ItemHeal"], "openForce": 12, "hitToOpen": 3, "openFX": "#openFX"},
        HIT_FLASH],
        "children": [{"name": "OpenFX", "id": "openFX", "components": [
                         drawn(burst("#D9A85A", count=14, size=(0.2, 0.4)), 'fx/splinter')],
                      "children": [{"name": "Dust", "components": [
                          drawn(burst("#E8D8B8", count=8, speed=(0.5, 1.5), size=(0.4, 0.8)), SMOKE)]}]}]},
}

def main():
    data = out_dir()
    for name, doc in SKELETON_DOCS.items():
        figure_art.drawn_figure(name, doc, data)
        write(os.path.join(data, 'skeletons', name + '.json'), doc)
    for group in (ENEMIES, PROJECTILES, PICKUPS):
        for name, doc in group.items():
            write(os.path.join(data, 'prefabs', name + '.json'), doc)

if __name__ == '__main__':
    main()
