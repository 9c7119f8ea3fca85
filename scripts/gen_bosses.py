#!/usr/bin/env python3
# Writes the bosses into data/: their skeletons (whose attack and skill animations carry the event at
# which the damage lands), their prefabs with the designer values, their projectiles, the bee's minion
# and the boss bar on the screen. Its output is committed, so the game runs without it; rerun after
# editing a value here.
#   gen_bosses.py [DATA_DIR]   writes into DATA_DIR instead of data/
#
# Bosses do not grow with the level number: their values are the fight as the designer wants it for a
# hero upgraded as a player would be by the level the boss guards.
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from datafile import out_dir, write

HIT_EVENT = "hit"

def sprite(color, picture='Square', layer='Default', order=0):
    return {"type": "SpriteRenderer", "sprite": picture, "color": color, "sortingLayer": layer, "sortingOrder": order}

def burst(color, count=24):
    return {"type": "ParticleSystem", "sortingLayer": "Effects",
            "main": {"duration": 0.5, "looping": False, "playOnAwake": False, "startLifetime": [0.3, 0.6],
                     "startSpeed": [2, 5], "startSize": [0.1, 0.3], "startColor": color, "simulationSpace": "World"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
            "shape": {"kind": "circle", "radius": 0.4},
            "colorOverLifetime": {"enabled": True, "start": color, "end": [1, 1, 1, 0]}}

# ---------------------------------------------------------------- skeletons
#
# A boss faces left at rotation 0, so its figure is drawn facing -x. `timing` gives each attack and skill
# animation as (duration, time of the damage event).

def boss_skeleton(body, head, arm, size, timing, extra=None):
    w, h = size
    animations = {"idle": {"duration": 1.2}, "run": {"duration": 0.7}, "intro": {"duration": 1.0},
                  "hit": {"duration": 0.3}, "dead": {"duration": 1.4}}
    for name, (duration, at) in timing.items():
        animations[name] = {"duration": duration, "events": [{"name": HIT_EVENT, "time": at}]}
    animations.update(extra or {})
    return {
        "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": h * 0.3},
                  {"name": "body", "parent": "hip", "y": h * 0.25}, {"name": "head", "parent": "body", "y": h * 0.35},
                  {"name": "arm", "parent": "body", "x": -w * 0.2, "y": h * 0.1}],
        "slots": [{"name": "legs", "bone": "hip"}, {"name": "body", "bone": "body"}, {"name": "head", "bone": "head"},
                  {"name": "arm", "bone": "arm"}],
        "skins": {"default": {
            "legs": {"name": "legs", "shape": "box", "y": -h * 0.15, "width": w * 0.6, "height": h * 0.3, "color": "#2E2E38"},
            "body": {"name": "body", "shape": "box", "width": w, "height": h * 0.45, "color": body},
            "head": {"name": "head", "shape": "circle", "width": w * 0.55, "height": w * 0.55, "color": head},
            "arm": {"name": "arm", "shape": "box", "x": -w * 0.35, "width": w * 0.7, "height": h * 0.1, "color": arm}}},
        "events": {HIT_EVENT: {}},
        "animations": animations,
    }

WALK_OUT = {"walkout": {"duration": 0.7}}
MELEE = {"attack": (0.9, 0.5)}

SKELETONS = {
    "Boss_BlueMedic": boss_skeleton("#2F6FD0", "#B8D8FF", "#1F4A8A", (1.6, 3.0),
                                    dict(MELEE, skill1=(1.2, 0.7), skill2=(1.0, 0.5))),
    "Boss_Golem": boss_skeleton("#7A6A58", "#A8978A", "#5A4A3A", (2.4, 3.6), dict(MELEE, skill1=(1.4, 0.9)), WALK_OUT),
    "Boss_Gunner": boss_skeleton("#4A5A3A", "#D9B38C", "#2B2B2B", (1.8, 3.0),
                                 dict(MELEE, skill1=(0.8, 0.4), skill2=(1.2, 0.6)), WALK_OUT),
    "Boss_Bee": boss_skeleton("#E8B828", "#3A3A3A", "#F2F2F2", (2.0, 1.6),
                              dict(attack=(0.7, 0.4), special=(0.8, 0.45), skill1=(1.0, 0.6))),
    "Boss_Green": boss_skeleton("#3A9A4A", "#9AE07A", "#2A6A3A", (2.0, 3.2),
                                dict(attack=(1.0, 0.55), skill1=(1.3, 0.8), skill2=(1.2, 0.7), skill3=(1.0, 0.6))),
    "Boss_BeeMinion": boss_skeleton("#F2C838", "#2A2A2A", "#F2F2F2", (0.7, 0.6), {"attack": (0.5, 0.3)}),
}

# ---------------------------------------------------------------- pieces

def pool(items):
    return {"name": "ObjectPooler", "id": "pool", "components": [{"type": "ObjectPooler", "itemsToPool": [
        {"objectToPool": prefab, "amountToPool": amount, "shouldExpand": False} for prefab, amount in items]}]}

def point(name, pid, x, y):
    return {"name": name, "id": pid, "position": [x, y, 0]}

def state(kind, skills, outro=False):
    s = {"type": kind, "skeletalAnimation": "#self", "dealDmgEvent": HIT_EVENT, "idle": "idle", "run": "run",
         "attack": "attack", "dead": "dead", "getHit": "hit", "intro": "intro"}
    s.update(skills)
    if outro:
        s["moveOuttro"] = "walkout"
    return s

def skill(dmg=0, cooldown=0.0, skill_range=0.0):
    return {"dmg": dmg, "cooldownTime": cooldown, "effectType": 0, "skillRange": skill_range}

def boss(name, kind, skeleton, size, values, st, children=(), flier=False):
    w, h = size
    body = ({"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True} if flier else
            {"type": "Rigidbody2D", "mass": 400, "gravityScale": 3, "freezeRotation": True})
    fields = {"type": kind, "playerMask": "Player", "detectionMask": "Ground", "attackMask": "Player",
              "searchRadius": 40, "updateInterval": 0.25, "bossDeadSFX": "EnemyDie",
              "FirstPhaseThresholdPercentage": 0.6, "SecondPhaseThresholdPercentage": 0.3}
    fields.update(values)
    return {"name": name, "id": "self", "tag": "Enemy", "layer": "Enemy", "components": [
                body, {"type": "BoxCollider2D", "size": [w * 0.8, h * 0.9], "offset": [0, h * 0.45], "friction": 0},
                {"type": "SkeletonAnimation", "skeletonData": skeleton, "animationName": "idle", "loop": True},
                st, fields],
            "children": [{"name": "Center", "position": [0, h * 0.5, 0]}] + list(children)}

# ---------------------------------------------------------------- the bosses
#
# Phase 2 below 60 % of the hit points, phase 3 below 30 %.

BOSSES = {
    "Boss_BlueMedic": boss("Boss_BlueMedic", "BossBlueMedic", "Boss_BlueMedic", (1.6, 3.0),
        {"maxHP": 7500, "dmg": 18, "moveSpeed": 2.5, "attackRange": 2.6, "attackDelay": 0.3,
         "attackDelaybetweenAttacks": 1.3, "introShake": "Medium",
         "attackCastDistance": 1.2, "attackCastOffset": [-0.6, 1.4], "attackCastSize": [1.4, 2.4],
         "FirstSkillData": skill(24, 6.0), "FirstSkillCastSize": [2.4, 2.4],
         "SecondSkillData": skill(22, 4.0, 9.0), "SecondSkillCastSize": [1, 1], "ThirdSkillData": skill(0, 5.0),
         "bulletSpawnPoint": "#spawn", "electricFieldSpawnPoint": "#fieldSpawn", "objectPooler": "#pool"},
        state("BossState", {"firstSkill": "skill1", "secondSkill": "skill2"}),
        [point("BulletSpawnPoint", "spawn", -0.9, 2.0), point("ElectricFieldSpawnPoint", "fieldSpawn", -3.0, 0.0),
         pool([("Boss_ElectricField", 3), ("Boss_Needle", 3)])]),
    "Boss_Golem": boss("Boss_Golem", "BossGolem", "Boss_Golem", (2.4, 3.6),
        {"maxHP": 2200, "dmg": 8, "moveSpeed": 2.2, "attackRange": 3.0, "attackDelay": 0.35,
         "attackDelaybetweenAttacks": 1.4,
         "attackCastDistance": 1.4, "attackCastOffset": [-0.9, 1.6], "attackCastSize": [1.6, 2.8],
         "FirstSkillData": skill(14, 5.0), "FirstSkillCastSize": [3.6, 2.4],
         "SecondSkillData": skill(0, 4.0, 3.0), "ThirdSkillData": skill(0, 5.0)},
        state("BossState", {"firstSkill": "skill1"}, outro=True)),
    "Boss_Gunner": boss("Boss_Gunner", "BossGunner", "Boss_Gunner", (1.8, 3.0),
        {"maxHP": 8000, "dmg": 16, "moveSpeed": 2.6, "attackRange": 2.6, "attackDelay": 0.3,
         "attackDelaybetweenAttacks": 1.2,
         "attackCastDistance": 1.2, "attackCastOffset": [-0.7, 1.4], "attackCastSize": [1.4, 2.4],
         "FirstSkillData": skill(0, 3.0), "SecondSkillData": skill(0, 6.0, 10.0), "ThirdSkillData": skill(0, 5.0),
         "bulletSpawnPoint": "#spawn", "objectPooler": "#pool"},
        state("BossState", {"firstSkill": "skill1", "secondSkill": "skill2"}, outro=True),
        [point("BulletSpawnPoint", "spawn", -1.1, 1.6), pool([("Boss_Shot", 4), ("Boss_FallingShot", 10)])]),
    "Boss_Bee": boss("Boss_Bee", "BossBee", "Boss_Bee", (2.0, 1.6),
        {"maxHP": 7000, "dmg": 16, "specialAttackDmg": 24, "moveSpeed": 3.2, "attackRange": 2.2, "attackDelay": 0.3,
         "attackDelaybetweenAttacks": 1.1,
         "attackCastDistance": 1.2, "attackCastOffset": [-0.5, 0.2], "attackCastSize": [1.6, 2.4],
         "FirstSkillData": skill(0, 7.0, 6.0), "SecondSkillData": skill(0, 5.0, 2.8), "ThirdSkillData": skill(0, 4.0, 3.2),
         "objectPooler": "#pool"},
        state("BeeState", {"specialAttack": "special", "firstSkill": "skill1"}),
        [pool([("Boss_BeeMinion", 6)])], flier=True),
    "Boss_Green": boss("Boss_Green", "BossGreen", "Boss_Green", (2.0, 3.2),
        {"maxHP": 8500, "dmg": 15, "moveSpeed": 2.4, "attackRange": 2.6, "attackDelay": 0.3,
         "attackDelaybetweenAttacks": 1.0, "isVulnerable": True, "critRatio": 1.5,
         "attackCastDistance": 1.2, "attackCastOffset": [-1.0, 1.4], "attackCastSize": [1.4, 2.4],
         "FirstSkillData": skill(26, 5.0), "FirstSkillCastSize": [3.0, 2.6],
         "SecondSkillData": skill(30, 4.0), "SecondSkillCastSize": [3.6, 3.0], "ThirdSkillData": skill(0, 4.0)},
        state("BossState", {"firstSkill": "skill1", "secondSkill": "skill2", "thirdSkill": "skill3"})),
}

# ---------------------------------------------------------------- projectiles and the minion

def explode(color="#7AD0FF", count=16):
    return {"name": "Explode", "id": "explode", "components": [burst(color, count)]}

PROJECTILES = {
    # Laid on the ground: charging (dim), then live (bright) for the rest of its time.
    "Boss_ElectricField": {"name": "Boss_ElectricField", "tag": "BlueMedicElectricField", "layer": "EnemyBullet",
        "scale": [2.6, 0.5, 1], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1], "offset": [0, 0.5]},
            sprite("#1F3A6A", layer="Effects", order=1),
            {"type": "ElectricField", "bulletExplode": "#explode", "duration": 3.0, "chargeDuration": 0.8,
             "chargingFx": "#charging", "explodeFx": "#live"}],
        "children": [{"name": "Charging", "id": "charging", "position": [0, 0.5, 0], "scale": [1, 0.4, 1],
                      "components": [sprite("#4A7AC8", layer="Effects", order=2)]},
                     {"name": "Live", "id": "live", "active": False, "position": [0, 0.5, 0],
                      "components": [sprite("#9AE8FF", layer="Effects", order=3)]},
                     explode()]},
    "Boss_Needle": {"name": "Boss_Needle", "tag": "BlueMedicNeedle", "layer": "EnemyBullet", "scale": [0.35, 0.35, 1],
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 1},
            {"type": "CircleCollider2D", "radius": 0.5, "bounciness": 0.8, "friction": 0},
            sprite("#C8F0FF", 'Circle', 'Effects', 2),
            {"type": "BouncingNeedle", "bulletExplode": "#explode", "shakeProfile": "Light", "rotateForward": True,
             "duration": 4}],
        "children": [{"name": "Trail", "components": [
                         {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.12, "endWidth": 0,
                          "startColor": "#9AE8FF", "endColor": [0.6, 0.9, 1, 0]}]},
                     explode()]},
    "Boss_Shot": {"name": "Boss_Shot", "tag": "BossSkill1", "layer": "EnemyBullet", "scale": [0.5, 0.5, 1],
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
            sprite("#FF8A3A", 'Circle', 'Effects', 2),
            {"type": "BossBullet", "bulletExplode": "#explode", "rotateForward": True}],
        "children": [explode("#FFB03A")]},
    # The root runs along the bottom edge of the view; the shot itself falls a view's height above it.
    "Boss_FallingShot": {"name": "Boss_FallingShot", "tag": "BossSkill2", "layer": "EnemyBullet", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.8], "offset": [0, 11]},
            {"type": "FallingShot", "bulletExplode": "#explode", "visiblePart": "#part", "margin": 1}],
        "children": [{"name": "Shot", "id": "part", "position": [0, 11, 0], "scale": [0.5, 0.8, 1],
                      "components": [sprite("#FF5A3A", 'RoundedBox', 'Effects', 2)]},
                     explode("#FF7A3A")]},
}

MINION = {"Boss_BeeMinion": {"name": "Boss_BeeMinion", "id": "self", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [0.7, 0.5], "offset": [0, 0.25]},
        {"type": "SkeletonAnimation", "skeletonData": "Boss_BeeMinion", "animationName": "idle", "loop": True},
        {"type": "EnemyState", "skeletalAnimation": "#self", "dealDmgEvent": HIT_EVENT, "idle": "idle", "run": "run",
         "attack": "attack", "dead": "dead", "getHit": "hit"},
        {"type": "BeeMinion", "maxHP": 45, "dmg": 6, "moveSpeed": 3.5, "searchRadius": 30, "attackRange": 0.8,
         "attackDelay": 0.4, "attackDelaybetweenAttacks": 1.4, "updateInterval": 0.25, "playerMask": "Player",
         "detectionMask": "Ground", "attackMask": "Player", "stingRadius": 0.7}],
    "children": [{"name": "Center", "position": [0, 0.25, 0]}]}}

# ---------------------------------------------------------------- the bar on the screen

HP_BAR = {"BossHPBar": {"name": "BossHPBar", "active": False, "components": [
        {"type": "BossHPBar", "HPBar": "#bar", "HPFill": "#fill", "fillWidth": 8.0, "viewportPosition": [0.5, 0.8]}],
    "children": [{"name": "HPBar", "id": "bar", "active": False, "children": [
        {"name": "Back", "scale": [8.2, 0.42, 1], "components": [sprite("#202020", layer="Effects", order=20)]},
        {"name": "Fill", "id": "fill", "scale": [8.0, 0.3, 1], "components": [sprite("#C8302C", layer="Effects", order=21)]},
        {"name": "Label", "position": [0, 0.45, 0], "components": [
            {"type": "TextMesh", "text": "BOSS", "size": 0.4, "color": "#FFFFFF", "sortingLayer": "Effects", "sortingOrder": 22}]}]}]}}

def main():
    data = out_dir()
    for name, doc in SKELETONS.items():
        write(os.path.join(data, 'skeletons', name + '.json'), doc)
    for group in (BOSSES, PROJECTILES, MINION, HP_BAR):
        for name, doc in group.items():
            write(os.path.join(data, 'prefabs', name + '.json'), doc)

if __name__ == '__main__':
    main()
