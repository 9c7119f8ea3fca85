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
import figure_art
from datafile import out_dir, write
from effects import HIT_FLASH, SHOT, SPARK, drawn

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
    # The jump carries its event at the landing; the fire line's at the end of its charge, where the cast begins.
    "Boss_Lizard": boss_skeleton("#D0702A", "#F0B060", "#8A4A1A", (2.2, 2.4),
                                 dict(attack=(0.8, 0.45), skill1=(1.3, 1.0), skill2=(2.0, 1.7)),
                                 {"skill2Start": {"duration": 0.4}, "skill2Charge": {"duration": 0.5},
                                  "skill2Mid": {"duration": 0.3}, "skill2Cast": {"duration": 0.5},
                                  "skill2End": {"duration": 0.4}}),
    # The yeti's run carries the event at which the sweep drops its shells.
    "Boss_Yeti": boss_skeleton("#D8E4F0", "#F4F8FF", "#9AB0C8", (2.4, 3.2),
                               dict(attack=(0.9, 0.5), special=(0.8, 0.45), skill1=(1.2, 0.7), run=(0.7, 0.35)),
                               {"skill2": {"duration": 1.0}}),
    # The train's jump animation carries the event that starts its first jump; its intro lasts as long as
    # the walk-in takes it well inside the view.
    "Boss_Train": boss_skeleton("#5A5A6A", "#C83A2A", "#2A2A32", (3.2, 2.8),
                                dict(attack=(0.9, 0.5), skill2=(0.8, 0.4)),
                                {"intro": {"duration": 3.0}, "skill1": {"duration": 1.0}, "skill1Start": {"duration": 0.4},
                                 "skill1Loop": {"duration": 0.5}, "skill1End": {"duration": 0.5}}),
    "Boss_BeeMinion": boss_skeleton("#F2C838", "#2A2A2A", "#F2F2F2", (0.7, 0.6), {"attack": (0.5, 0.3)}),
}

def hit_times(duration, *times):
    return {"duration": duration, "events": [{"name": HIT_EVENT, "time": t} for t in times]}

# The shadow's burst raises four damage events (four waves); its meteor skill plays in three parts on the
# body track, the loop raising one event per round (one meteor a second while it is held).
SKELETONS["Boss_Shadow"] = boss_skeleton("#2A1E3A", "#8A5AD0", "#4A2E6A", (1.6, 3.2), MELEE, {
    "intro": {"duration": 1.5}, "skill1": hit_times(2.0, 0.4, 0.8, 1.2, 1.6), "skill2": {"duration": 0.5},
    "skill2_start": {"duration": 0.6}, "skill2_loop": hit_times(1.0, 0.5), "skill2_end": {"duration": 0.6}})
# The cyborg's body lands its skills at the event; its plain attack pose (the third phase) has none.
SKELETONS["Boss_Cyborg"] = boss_skeleton("#5A6070", "#C8302C", "#3A4050", (3.0, 3.4),
                                         {"skill1": (1.2, 0.7), "skill2": (1.5, 0.8)},
                                         {"attack": {"duration": 1.0}, "active": {"duration": 0.8}})

def hand_skeleton(color, size):
    w, h = size
    return {
        "bones": [{"name": "root"}, {"name": "palm", "parent": "root"}, {"name": "thumb", "parent": "palm", "x": -w * 0.4}],
        "slots": [{"name": "palm", "bone": "palm"}, {"name": "thumb", "bone": "thumb"}],
        "skins": {"default": {
            "palm": {"name": "palm", "shape": "box", "width": w, "height": h, "color": color},
            "thumb": {"name": "thumb", "shape": "box", "width": w * 0.3, "height": h * 0.5, "color": "#2E2E38"}}},
        "events": {HIT_EVENT: {}},
        "animations": {"idle": {"duration": 1.0}, "run": {"duration": 0.7}, "hit": {"duration": 0.3},
                       "dead": {"duration": 1.0}, "intro": {"duration": 0.5},
                       "attack1": hit_times(1.0, 0.3), "attack2": hit_times(0.8, 0.45)},
    }

SKELETONS["Boss_CyborgHand"] = hand_skeleton("#7A8090", (1.0, 0.9))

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
                st, fields, HIT_FLASH],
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
        {"maxHP": 1500, "dmg": 6, "moveSpeed": 2.2, "attackRange": 3.0, "attackDelay": 0.35,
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

# The lizard guards "Level 32": phase 2 below 60 %, phase 3 below 30 %.
def lizard():
    landed = {"name": "LandedFx", "id": "landed", "active": False, "scale": [3.0, 0.3, 1],
              "components": [sprite("#FF9A3A", layer="Effects", order=4)]}
    return boss("Boss_Lizard", "BossLizard", "Boss_Lizard", (2.2, 2.4),
        {"maxHP": 22000, "dmg": 20, "moveSpeed": 2.8, "attackRange": 2.8, "attackDelay": 0.3,
         "attackDelaybetweenAttacks": 1.2, "bossDeadSFX": "EnemyDie",
         "attackCastDistance": 1.2, "attackCastOffset": [-0.7, 1.2], "attackCastSize": [1.4, 2.0],
         "FirstSkillData": dict(skill(26, 6.0), effectType=1), "FirstSkillCastSize": [4.0, 3.0],
         "firstSkillBurnDmg": 3.5, "firstSkillBurnDuration": 3.0,
         "SecondSkillData": dict(skill(22, 5.0, 7.0), effectType=1),
         "secondSkillBurnDmg": 2.5, "secondSkillBurnDuration": 3.0,
         "seconSkillChargingTime": 1.0, "seconSkillCastTime": 1.5, "ThirdSkillData": skill(0, 5.0),
         "jumpForce": [0, 200000], "landingShakeProfile": "Medium", "landedFx": "#landed",
         "bulletSpawnPoint": "#spawn", "objectPooler": "#pool"},
        dict(state("LizardState", {"firstSkill": "skill1", "secondSkill": "skill2"}),
             skill2Start="skill2Start", skill2Charge="skill2Charge", skill2Mid="skill2Mid", skill2Cast="skill2Cast",
             skill2End="skill2End"),
        [point("BulletSpawnPoint", "spawn", -3.6, 0.0), landed, pool([("Boss_LizardFireLine", 2)])])

BOSSES["Boss_Lizard"] = lizard()

# The train guards "Level 42".
BOSSES["Boss_Train"] = boss("Boss_Train", "BossTrain", "Boss_Train", (3.2, 2.8),
    {"maxHP": 27000, "dmg": 40, "moveSpeed": 2.4, "attackRange": 3.2, "attackDelay": 0.3, "introShake": "Heavy",
     "attackDelaybetweenAttacks": 1.2, "attackCastDistance": 1.4, "attackCastOffset": [-1.0, 1.2],
     "attackCastSize": [1.6, 2.4], "FirstSkillData": skill(32, 8.0), "FirstSpeedMoveToCorner": 6.0,
     "FirstSpeedGore": 9.0, "FirstAttackRange": 12, "FirstMagazine": 5, "FirstBulletDuration": 1.2,
     "FirstBulletRecoil": 3.0, "SecondSkillData": skill(0, 8.0), "SecondWaitingDuration": 0.8,
     "SecondDurationJump": 0.5, "SecondDelaybetweenUseSecondSkill": 0.6, "SecondAttackRange": 10.0,
     "SecondLimitTurn": 3, "ThirdSkillData": skill(0, 5.0),
     "bulletSpawnPoint2": "#spawn2", "objectPooler": "#pool"},
    dict(state("TrainBossState", {"firstSkill": "skill1", "secondSkill": "skill2"}),
         skill1Start="skill1Start", skill1Loop="skill1Loop", skill1End="skill1End"),
    [point("BulletSpawnPoint2", "spawn2", 0.0, 2.6), pool([("Boss_TrainShell", 10), ("Boss_SpiderTarget", 3)])])

# The yeti guards "Level 46".
BOSSES["Boss_Yeti"] = boss("Boss_Yeti", "BossYeti", "Boss_Yeti", (2.4, 3.2),
    {"maxHP": 26000, "dmg": 0, "moveSpeed": 2.6, "attackRange": 7.0, "attackDelay": 0.3,
     "attackDelaybetweenAttacks": 1.2, "specialAttackDmg": 45, "specialAttackRange": 2.8, "shellDmg": 36,
     "groundMask": "Ground", "attackCastDistance": 1.2, "attackCastOffset": [-0.8, 1.4], "attackCastSize": [1.6, 2.6],
     "FirstSkillData": skill(32, 7.0, 8.0), "FirstMagazine": 5,
     "SecondSkillData": skill(0, 9.0, 8.0), "SecondMagazine": 1, "skill2Speed": 5.0, "skill2RunSpeed": 6.0,
     "ThirdSkillData": skill(0, 6.0, 5.0),
     "bulletSpawnPoint": "#spawn", "skill1SpawnPoint": "#spawn1", "skill2SpawnPoint": "#spawn2", "objectPooler": "#pool"},
    state("BossState", {"specialAttack": "special", "firstSkill": "skill1", "secondSkill": "skill2"}),
    [point("BulletSpawnPoint", "spawn", -1.0, 2.6), point("Skill1SpawnPoint", "spawn1", -0.6, 3.2),
     point("Skill2SpawnPoint", "spawn2", 0.0, 3.0), pool([("Boss_YetiShell", 12)])])

# The shadow guards level 34: it materialises near the right edge of the view and walks at the hero; waves
# along the ground, a burst of waves in phase 1, meteors from its gate point in phase 2 (below half its
# hit points). Its gate behind it throws a volley of three meteors now and then, like its own.
SHADOW_METEOR = {"dmg": 20, "speed": 9.0}

def shadow_gate():
    return {"name": "ShadowGate", "id": "gate", "position": [0.2, 4.6, 0], "components": [
                sprite("#5A2E8A", 'Circle', 'Effects', 1),
                {"type": "ShadowGateBoss", "objectPooler": "#pool", "bulletSpawnPoint": "#gate1",
                 "bulletSpawnPoint2": "#gate2", "bulletSpawnPoint3": "#gate3", "dmg": SHADOW_METEOR["dmg"],
                 "attackSpeed": 9.0, "bulletSpeed": SHADOW_METEOR["speed"], "magazine": 3, "countdown": 8.0}],
            "scale": [1.4, 1.4, 1],
            "children": [point("Spawn1", "gate1", -0.45, 0.35), point("Spawn2", "gate2", 0.45, 0.35),
                         point("Spawn3", "gate3", 0.0, -0.45)]}

BOSSES["Boss_Shadow"] = boss("Boss_Shadow", "BossShadow", "Boss_Shadow", (1.6, 3.2),
    {"maxHP": 26000, "dmg": 18, "moveSpeed": 2.4, "attackRange": 5.0, "attackDelay": 0.3,
     "attackDelaybetweenAttacks": 1.4, "FirstPhaseThresholdPercentage": 0.5,
     "FirstSkillData": skill(16, 7.0, 9.0), "SecondSkillData": skill(SHADOW_METEOR["dmg"], 8.0, 12.0),
     "ThirdSkillData": skill(0, 5.0), "secondSkillAccelerateFactor": SHADOW_METEOR["speed"], "loopTime": 3.0,
     "groundMask": "Ground", "bulletSpawnPoint": "#spawn", "gateSpawnPoint": "#gateSpawn", "gate": "#gate",
     "objectPooler": "#pool"},
    dict(state("ShadowState", {"firstSkill": "skill1", "secondSkill": "skill2"}, outro=False),
         skill2Start="skill2_start", skill2Loop="skill2_loop", skill2End="skill2_end"),
    [point("BulletSpawnPoint", "spawn", -1.0, 0.7), point("GateSpawnPoint", "gateSpawn", 0.2, 4.6), shadow_gate(),
     pool([("Boss_ShadowWave", 4), ("Boss_ShadowWave2", 3), ("Boss_ShadowMeteor", 8)])])

# The cyborg guards level 39: a standing body and two hands. The body cannot be hurt while a hand lives;
# a plasma bomb in phase 1, a rain of rockets in phase 2, nothing but its pose in phase 3.
def cyborg_hand(name, hid, x, y):
    w, h = 1.0, 0.9
    return {"name": name, "id": hid, "tag": "Enemy", "layer": "Enemy", "position": [x, y, 0], "components": [
                {"type": "Rigidbody2D", "mass": 0.5, "gravityScale": 0, "freezeRotation": True},
                {"type": "BoxCollider2D", "size": [w, h], "friction": 0},
                # The slam lands as this touches the ground, a little before the hand itself does.
                {"type": "BoxCollider2D", "isTrigger": True, "size": [w * 0.8, h + 0.2], "offset": [0, -0.1]},
                {"type": "SkeletonAnimation", "skeletonData": "Boss_CyborgHand", "animationName": "idle", "loop": True},
                {"type": "CyborgHandState", "skeletalAnimation": "#" + hid, "dealDmgEvent": HIT_EVENT, "idle": "idle",
                 "run": "run", "attack": "attack1", "dead": "dead", "getHit": "hit", "intro": "intro",
                 "attack1": "attack1", "attack2": "attack2"},
                {"type": "CyborgHand", "maxHP": 3000, "dmg": 0, "attack1Dmg": 26, "attack2Dmg": 18,
                 "searchRadius": 40, "updateInterval": 0.25, "bossDeadSFX": "EnemyDie", "playerMask": "Player",
                 "attackMask": "Player", "attackCastDistance": 3.0, "attackCastOffset": [-0.5, -3.0],
                 "attackCastSize": [2.0, 1.6]}, HIT_FLASH],
            "children": [{"name": "Center", "position": [0, 0, 0]}]}

BOSSES["Boss_Cyborg"] = boss("Boss_Cyborg", "BossCyborg", "Boss_Cyborg", (3.0, 3.4),
    {"maxHP": 8000, "dmg": 20, "moveSpeed": 0, "attackDelay": 0.5, "attackDelaybetweenAttacks": 1.5,
     "isVulnerable": True, "FirstSkillData": skill(0, 14.0), "SecondSkillData": skill(0, 14.0),
     "ThirdSkillData": skill(0, 14.0), "bulletSpawnPoint": "#spawn", "objectPooler": "#pool",
     "leftHand": "#leftHand", "rightHand": "#rightHand"},
    dict(state("CyborgState", {"firstSkill": "skill1", "secondSkill": "skill2"}), active="active"),
    [point("BulletSpawnPoint", "spawn", -1.6, 2.6), cyborg_hand("LeftHand", "leftHand", -5.0, 4.2),
     cyborg_hand("RightHand", "rightHand", -1.9, 4.6),
     pool([("Boss_PlasmaBomb", 2), ("Boss_PlasmaFragment", 16), ("Boss_Rocket", 10)])])
BOSSES["Boss_Cyborg"]["components"][0] = {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True}

# ---------------------------------------------------------------- projectiles and the minion

def explode(color="#7AD0FF", count=16):
    return {"name": "Explode", "id": "explode", "components": [drawn(burst(color, count), SPARK)]}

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
            sprite("#C8F0FF", SHOT, 'Effects', 2),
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
            sprite("#FF8A3A", SHOT, 'Effects', 2),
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

# The fire line lies on the ground in front of the lizard, its trigger a strip as long as the cast reaches.
PROJECTILES["Boss_LizardFireLine"] = {"name": "Boss_LizardFireLine", "tag": "BossLizardFireLine",
    "layer": "EnemyBullet", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [5.0, 0.8], "offset": [0, 0.4]},
        {"type": "LizardFireLine", "bulletExplode": "#explode", "effectType": 1}],
    "children": [{"name": "Flames", "position": [0, 0.4, 0], "scale": [5.0, 0.8, 1],
                  "components": [sprite("#FF6A1A", 'RoundedBox', 'Effects', 2)]},
                 explode("#FFB03A", 10)]}

# The train's fire shell arcs over the middle of its flight and bursts on what it touches.
PROJECTILES["Boss_TrainShell"] = {"name": "Boss_TrainShell", "tag": "EnemyBullet", "layer": "EnemyBullet",
    "scale": [0.55, 0.55, 1], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
        sprite("#FF7A2A", SHOT, 'Effects', 2),
        {"type": "TrainBullet", "bulletExplode": "#explode", "rotateForward": True}],
    "children": [explode("#FF9A3A", 12)]}

# The yeti's shell is lobbed onto the ground and bursts on what it touches, or where it lands.
PROJECTILES["Boss_YetiShell"] = {"name": "Boss_YetiShell", "tag": "EnemyBullet", "layer": "EnemyBullet",
    "scale": [0.6, 0.6, 1], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
        sprite("#E8F4FF", SHOT, 'Effects', 2),
        {"type": "YetiBullet", "bulletExplode": "#explode", "speed": 1.2, "arcHeight": 3}],
    "children": [{"name": "Trail", "components": [
                     {"type": "TrailRenderer", "time": 0.2, "startWidth": 0.2, "endWidth": 0,
                      "startColor": "#E8F4FF", "endColor": [0.9, 0.95, 1, 0]}]},
                 explode("#CFE8FF", 12)]}

def wave(name, tag, color, speed):
    return {"name": name, "tag": tag, "layer": "EnemyBullet", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 1.1]},
            sprite(color, 'RoundedBox', 'Effects', 2),
            {"type": "ShadowShockWave", "bulletExplode": "#explode", "speed": speed}],
        "scale": [1, 1, 1],
        "children": [{"name": "Trail", "components": [
                         {"type": "TrailRenderer", "time": 0.3, "startWidth": 0.6, "endWidth": 0,
                          "startColor": color, "endColor": [0.5, 0.3, 0.8, 0]}]},
                     explode("#B07AFF")]}

def trail(tid, color, width):
    return {"name": "Trail", "id": tid, "components": [
        {"type": "TrailRenderer", "time": 0.3, "startWidth": width, "endWidth": 0, "startColor": color,
         "endColor": [0.6, 0.3, 1, 0]}]}

PROJECTILES.update({
    "Boss_ShadowWave": wave("Boss_ShadowWave", "EnemyBullet", "#6A3AB0", 7.0),
    "Boss_ShadowWave2": wave("Boss_ShadowWave2", "ShadowShockWave", "#B05AE0", 9.0),
    "Boss_ShadowMeteor": {"name": "Boss_ShadowMeteor", "tag": "EnemyBullet2", "layer": "EnemyBullet",
        "scale": [0.6, 0.6, 1], "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
            sprite("#D07AFF", SHOT, 'Effects', 2),
            {"type": "ShadowBullet", "bulletExplode": "#explode", "trailRenderer": "#trail1", "trailRenderer2": "#trail2"}],
        "children": [trail("trail1", "#D07AFF", 0.5), trail("trail2", "#FFFFFF", 0.2), explode("#D07AFF")]},
    # Solid, so it bounces; the burst's fragments come from the cyborg's pool.
    "Boss_PlasmaBomb": {"name": "Boss_PlasmaBomb", "tag": "CyborgPlasmaBullet", "layer": "EnemyBullet",
        "scale": [0.7, 0.7, 1], "components": [
            {"type": "Rigidbody2D", "gravityScale": 1},
            {"type": "CircleCollider2D", "radius": 0.5, "bounciness": 0.6, "friction": 0.2},
            sprite("#7AFF9A", SHOT, 'Effects', 2),
            {"type": "PlasmaBullet", "bulletExplode": "#explode", "timeToExplode": 1.4, "projectileCount": 8,
             "projectileDmg": 12}],
        "children": [explode("#7AFF9A", 24)]},
    "Boss_PlasmaFragment": {"name": "Boss_PlasmaFragment", "tag": "CyborgPlasmaProjectile", "layer": "EnemyBullet",
        "scale": [0.3, 0.3, 1], "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
            sprite("#AFFFBA", SHOT, 'Effects', 2),
            {"type": "PlasmaProjectile", "bulletExplode": "#explode"}],
        "children": [explode("#AFFFBA", 8)]},
    "Boss_Rocket": {"name": "Boss_Rocket", "tag": "CyborgRocket", "layer": "EnemyBullet", "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 0.8]},
            sprite("#E0E0E0", 'RoundedBox', 'Effects', 2),
            {"type": "CyborgRocket", "bulletExplode": "#explode"}],
        "scale": [1, 1, 1],
        "children": [explode("#FF8A3A", 16)]},
})

MINION = {"Boss_BeeMinion": {"name": "Boss_BeeMinion", "id": "self", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [0.7, 0.5], "offset": [0, 0.25]},
        {"type": "SkeletonAnimation", "skeletonData": "Boss_BeeMinion", "animationName": "idle", "loop": True},
        {"type": "EnemyState", "skeletalAnimation": "#self", "dealDmgEvent": HIT_EVENT, "idle": "idle", "run": "run",
         "attack": "attack", "dead": "dead", "getHit": "hit"},
        {"type": "BeeMinion", "maxHP": 45, "dmg": 6, "moveSpeed": 3.5, "searchRadius": 30, "attackRange": 0.8,
         "attackDelay": 0.4, "attackDelaybetweenAttacks": 1.4, "updateInterval": 0.25, "playerMask": "Player",
         "detectionMask": "Ground", "attackMask": "Player", "stingRadius": 0.7}, HIT_FLASH],
    "children": [{"name": "Center", "position": [0, 0.25, 0]}]}}

# ---------------------------------------------------------------- the bar on the screen

HP_BAR = {"BossHPBar": {"name": "BossHPBar", "active": False, "components": [
        {"type": "BossHPBar", "HPBar": "#bar", "HPFill": "#fill", "fillWidth": 8.0, "viewportPosition": [0.5, 0.8]}],
    "children": [{"name": "HPBar", "id": "bar", "active": False, "children": [
        {"name": "Back", "scale": [8.2, 0.42, 1], "components": [sprite("#202020", layer="Effects", order=20)]},
        {"name": "Fill", "id": "fill", "scale": [8.0, 0.3, 1], "components": [sprite("#C8302C", layer="Effects", order=21)]},
        {"name": "Label", "position": [0, 0.45, 0], "components": [
            {"type": "TextMesh", "text": "BOSS", "size": 0.4, "color": "#FFFFFF", "sortingLayer": "Effects", "sortingOrder": 22}]}]}]}}

# ---------------------------------------------------------------- the flower and the spider
#
# The flower guards "Level 44". It stands where it grew; its root line is swept along the ground in
# front of it, box by box. Its second-skill animation carries no event: the smoke goes out once, at the
# turn that starts it.
SKELETONS["Boss_Flower"] = boss_skeleton("#C83A78", "#F4D23A", "#3A8A3A", (2.4, 3.0),
    dict(attack1=(1.6, 0.35), attack2=(0.9, 0.5), skill1=(3.7, 3.4)),
    {"active": {"duration": 0.8}, "skill2": {"duration": 1.2}, "skill1Start": {"duration": 0.3},
     "skill1Charge": {"duration": 0.5}, "skill1End": {"duration": 0.4}, "withered": {"duration": 1.6}})

def flower():
    smoke = {"name": "ToxicSmoke", "id": "smoke", "active": False, "position": [-6.0, 3.0, 0], "scale": [26, 9, 1],
             "components": [sprite([0.45, 0.85, 0.2, 0.22], layer="Effects", order=1)]}
    st = dict(state("FlowerState", {"attack": "attack1", "attack1": "attack1", "attack2": "attack2",
                                     "firstSkill": "skill1", "secondSkill": "skill2", "active": "active",
                                     "skill1Start": "skill1Start", "skill1Charge": "skill1Charge",
                                     "skill1End": "skill1End", "unActiveLoop": "withered"}))
    return boss("Boss_Flower", "BossFlower", "Boss_Flower", (2.4, 3.0),
        {"maxHP": 9000, "dmg": 20, "moveSpeed": 0, "attackRange": 13, "attackDelay": 0.4,
         "attackDelaybetweenAttacks": 1.4,
         "attackCastDistance": 0.4, "attackCastOffset": [1.0, 0.0], "attackCastSize": [1.4, 1.2],
         "FirstSkillData": skill(0, 0.0), "SecondSkillData": dict(skill(0, 0.0), effectType=3),
         "ThirdSkillData": skill(0, 0.0),
         "firstSkillToxicDmg": 4, "firstSkillToxicDuration": 3.0, "firstSkillSlowDuration": 3.0,
         "firstSkillSlowRate": 0.6,
         "secondSkillToxicDmg": 3, "secondSkillToxicDuration": 6.0, "secondSkillSlowDuration": 6.0,
         "secondSkillSlowRate": 0.7,
         "healthAmount": 40, "healDelay": 2.0, "toxicSmoke": "#smoke",
         "bulletSpawnPoint": "#spawn", "objectPooler": "#pool"},
        st,
        [point("BulletSpawnPoint", "spawn", -1.0, 2.2), smoke,
         pool([("Boss_FlowerBullet", 4), ("Boss_FlowerShot", 2)])])

BOSSES["Boss_Flower"] = flower()

PROJECTILES["Boss_FlowerBullet"] = {"name": "Boss_FlowerBullet", "tag": "ChasingBullet", "layer": "EnemyBullet",
    "scale": [0.45, 0.45, 1], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
        sprite("#8AE03A", SHOT, 'Effects', 2),
        {"type": "FlowerToxicBullet", "bulletExplode": "#explode", "followingTime": 1.6, "moveSpeed": 6.0,
         "accelerateFactor": 1.8}],
    "children": [explode("#8AE03A", 12)]}

# The charged shot flies on through everything; touching the hero poisons it.
PROJECTILES["Boss_FlowerShot"] = {"name": "Boss_FlowerShot", "tag": "BossFlowerFirstSkill", "layer": "EnemyBullet",
    "scale": [0.9, 0.6, 1], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1]},
        sprite("#5AC83A", 'RoundedBox', 'Effects', 2),
        {"type": "FlowerToxicSmoke", "bulletExplode": "#explode"}],
    "children": [explode("#5AC83A", 10)]}

# The spider guards "Level 49". Its rocket volley fires one rocket per event of its skill2 animation.
SKELETONS["Boss_Spider"] = boss_skeleton("#3A2A4A", "#C83A3A", "#2A1A2A", (2.8, 2.0),
    dict(attack=(0.8, 0.45), skill1=(0.9, 0.5)), {"resting": {"duration": 1.0}})
SKELETONS["Boss_Spider"]["animations"]["skill2"] = {"duration": 1.5, "events": [
    {"name": HIT_EVENT, "time": t} for t in (0.4, 0.8, 1.2)]}

BOSSES["Boss_Spider"] = boss("Boss_Spider", "BossSpider", "Boss_Spider", (2.8, 2.0),
    {"maxHP": 6000, "dmg": 0, "moveSpeed": 2.4, "attackRange": 8.0, "attackDelay": 0.3,
     "attackDelaybetweenAttacks": 1.0, "RestDuration": 5.0,
     "NormalAttackData": skill(8, 0.0, 9.0), "NormalAttackSpeedBullet": 9.0, "NormalAttackMagazine": 1,
     "FirstSkillData": skill(9, 0.0, 10.0), "FirstSpeedBullet": 8.0, "FirstRecoil": 15,
     "SecondSkillData": skill(8, 0.0, 12.0), "SecondSpeedBullet": 6.0, "ThirdSkillData": skill(0, 0.0),
     "bulletSpawnPoint1": "#spawn1", "bulletSpawnPoint2": "#spawn2", "bulletSpawnPoint3": "#spawn3",
     "bulletSpawnPoint4": "#spawn4", "targetCenter": "#targetCenter", "objectPooler": "#pool"},
    dict(state("SpiderBossState", {"firstSkill": "skill1", "secondSkill": "skill2"}), resting="resting"),
    [point("BulletSpawnPoint1", "spawn1", -1.4, 1.2), point("BulletSpawnPoint2", "spawn2", -0.6, 2.2),
     point("BulletSpawnPoint3", "spawn3", 0.0, 2.4), point("BulletSpawnPoint4", "spawn4", 0.6, 2.2),
     point("TargetCenter", "targetCenter", 0.0, 1.0),
     pool([("Boss_SpiderShot", 12), ("Boss_SpiderPellet", 24), ("Boss_SpiderTarget", 4)])])

PROJECTILES["Boss_SpiderShot"] = {"name": "Boss_SpiderShot", "tag": "EnemyBullet", "layer": "EnemyBullet",
    "scale": [0.4, 0.4, 1], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
        sprite("#E04A8A", SHOT, 'Effects', 2),
        {"type": "SpiderBullet", "bulletExplode": "#explode", "speed": 1.0, "arcHeight": 3.0}],
    "children": [{"name": "Trail", "components": [
                     {"type": "TrailRenderer", "time": 0.2, "startWidth": 0.15, "endWidth": 0,
                      "startColor": "#F08AB8", "endColor": [0.95, 0.55, 0.7, 0]}]},
                 explode("#E04A8A", 12)]}

PROJECTILES["Boss_SpiderPellet"] = {"name": "Boss_SpiderPellet", "tag": "EnemyBullet2", "layer": "EnemyBullet",
    "scale": [0.25, 0.25, 1], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.5},
        sprite("#F0A03A", SHOT, 'Effects', 2),
        {"type": "EnemyBullet", "bulletExplode": "#explode"}],
    "children": [explode("#F0A03A", 6)]}

PROJECTILES["Boss_SpiderTarget"] = {"name": "Boss_SpiderTarget", "tag": "SpiderTarget", "scale": [1.2, 0.15, 1],
    "components": [sprite([0.9, 0.2, 0.2, 0.6], layer="Effects", order=1),
                   {"type": "SpiderBulletTarget", "DurationLife": 1.5}]}

def main():
    data = out_dir()
    for name, doc in SKELETONS.items():
        figure_art.drawn_figure(name, doc, data)
        write(os.path.join(data, 'skeletons', name + '.json'), doc)
    for group in (BOSSES, PROJECTILES, MINION, HP_BAR):
        for name, doc in group.items():
            write(os.path.join(data, 'prefabs', name + '.json'), doc)

if __name__ == '__main__':
    main()
