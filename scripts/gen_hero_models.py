# Writes the eight hero skeletons (data/skeletons) and hero model prefabs (data/prefabs), guns included,
# from data/assets/heroes.json and the looks and guns below. Its output is committed; rerun after changing
# the hero table or a value here, then review the diff.
#   gen_hero_models.py [DATA_DIR]   writes into DATA_DIR instead of data/ (the hero table is always data/'s)
import json, os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from datafile import SOURCE_DATA, out_dir, write
import hero_art
from effects import FLAME, SPARK, drawn

OUT = out_dir()
with open(os.path.join(SOURCE_DATA, 'assets', 'heroes.json')) as f:
    heroes = json.load(f)['heroes']
# name: (suit colour, skin colours 2..4, gun kind: (length, height, colour) at stage 1, growth per stage)
look = {
 'Ricky':    ('#3A6FD8', ['#2E9E5B', '#C9482F', '#E0B43A'], (0.70, 0.14, '#3B3B3B')),
 'Shorty':   ('#4F9A3A', ['#3A6FD8', '#8A4FBF', '#E0B43A'], (0.60, 0.18, '#5B4B2B')),
 'Snup':     ('#5A5A66', ['#2E7F8F', '#9E3A3A', '#E0B43A'], (1.00, 0.10, '#2B2B2B')),
 'Hunt':     ('#C9482F', ['#3A6FD8', '#2E9E5B', '#E0B43A'], (0.35, 0.12, '#444444')),
 'Rockey':   ('#8F6A2E', ['#3A6FD8', '#5A5A66', '#E0B43A'], (0.85, 0.24, '#4A5A3A')),
 'Gunnar':   ('#7A3AA8', ['#2E9E5B', '#C9482F', '#E0B43A'], (0.80, 0.22, '#3B3B3B')),
 'Flamer':   ('#D8782E', ['#3A6FD8', '#C92F2F', '#E0B43A'], (0.75, 0.20, '#8A2E1E')),
 'Electric': ('#2EB8C9', ['#3A6FD8', '#8A4FBF', '#E0B43A'], (0.70, 0.18, '#1E4A8A')),
}
gun_tints = ['', '#5A7F9E', '#7F5A9E', '#9E8A3A', '#C9A82E']

# The aim point the targeting moves: a bone at the default target, three units ahead at gun height.
AIM_TARGET = (3, 1.45)
GUN_POINT = [0.75, 1.45, 0]


def particles(main, emission, shape, start, end):
    return {'type': 'ParticleSystem', 'sortingLayer': 'Effects', 'main': dict(main, simulationSpace='World'),
            'emission': emission, 'shape': shape, 'colorOverLifetime': {'enabled': True, 'start': start, 'end': end}}


def muzzle(color):
    # A short flash at the gun's mouth on every shot.
    return {'name': 'Muzzle', 'id': 'muzzle', 'position': GUN_POINT, 'components': [drawn(particles(
        {'duration': 0.1, 'looping': False, 'playOnAwake': False, 'startLifetime': [0.06, 0.14], 'startSpeed': [1, 2.5],
         'startSize': [0.15, 0.3], 'startColor': color},
        {'rateOverTime': 0, 'bursts': [{'time': 0, 'count': 4}]}, {'kind': 'circle', 'radius': 0.05}, color, color + '00'), SPARK)]}


def aura(color, rate=25):
    # A glow around the hero while a timed skill lasts.
    return {'name': 'SkillFX', 'id': 'skillFX', 'position': [0, 1, 0], 'active': False, 'components': [particles(
        {'looping': True, 'startLifetime': [0.4, 0.8], 'startSpeed': [0.5, 1.5], 'startSize': [0.08, 0.18], 'startColor': color},
        {'rateOverTime': rate}, {'kind': 'circle', 'radius': 0.6}, color, color + '00')]}


def heal_burst(color):
    return {'name': 'SkillFX', 'id': 'skillFX', 'position': [0, 1, 0], 'components': [particles(
        {'duration': 0.6, 'looping': False, 'playOnAwake': False, 'startLifetime': [0.5, 0.9], 'startSpeed': [1, 2.5],
         'startSize': [0.1, 0.22], 'startColor': color},
        {'rateOverTime': 0, 'bursts': [{'time': 0, 'count': 30}]}, {'kind': 'circle', 'radius': 0.6}, color, color + '00')]}


def flame(rate):
    return drawn(particles({'looping': True, 'startLifetime': [0.25, 0.4], 'startSpeed': [8, 11], 'startSize': [0.3, 0.6],
                            'startColor': '#FFFFFF'},
                           {'rateOverTime': rate}, {'kind': 'cone', 'angle': 12, 'radius': 0.05}, '#FFF4C0', '#FF2A0A00'), FLAME)


# name: (gun component, its stats, its effect fields), the projectiles it pools (prefab, count), effect children.
# The skill cooldown comes from the hero table.
GUNS = {
 'Ricky': ('CharacterAK', dict(magSize=30, reloadSpeed=1.6, shootRate=0.15, shootRange=14, recoil=3, bulletSpeed=30),
           dict(muzzleFX='#muzzle', spdBuffFX='#skillFX'), [('Bullet_Rifle', 16)], [muzzle('#FFE070'), aura('#FFE066')]),
 'Shorty': ('CharacterShotgun', dict(magSize=8, reloadSpeed=1.8, shootRate=0.5, shootRange=7.5, recoil=9, bulletSpeed=26),
            dict(muzzleFX='#muzzle', healFX='#skillFX'), [('Bullet_Pellet', 15)], [muzzle('#FFFFFF'), heal_burst('#6CF08A')]),
 'Snup': ('CharacterSniper', dict(magSize=6, reloadSpeed=1.5, shootRate=0.55, shootRange=26, recoil=0, bulletSpeed=45),
          dict(muzzleFX='#muzzle'), [('Bullet_Sniper', 6), ('Bullet_Piercing', 2)], [muzzle('#9FE8FF')]),
 'Hunt': ('CharacterDually', dict(magSize=24, reloadSpeed=1.4, shootRate=0.18, shootRange=12, recoil=4, bulletSpeed=28),
          dict(muzzleFX='#muzzle', dmgFX='#skillFX'), [('Bullet_Pistol', 14)], [muzzle('#FFB060'), aura('#FF5A5A')]),
 'Rockey': ('CharacterRocket', dict(magSize=6, reloadSpeed=2.2, shootRate=0.7, shootRange=16, recoil=1, bulletSpeed=18),
            dict(muzzleFX='#muzzle'), [('Rocket', 6), ('RocketRain', 17)], [muzzle('#FF8A40')]),
 'Gunnar': ('CharacterGatlingun', dict(magSize=60, reloadSpeed=2.5, shootRate=0.1, shootRange=13, recoil=6, bulletSpeed=32),
            dict(muzzleFX='#muzzle', shieldFX='#skillFX', shakeProfile='Light'), [('Bullet_Gatling', 24)],
            [muzzle('#FFF1A8'), aura('#7FD8FF', 40)]),
 'Flamer': ('CharacterFlameThrower', dict(magSize=40, reloadSpeed=2.0, shootRate=0.1, shootRange=5.5, recoil=0),
            dict(flameFX='#flame', attackCastDistance=4.5, attackCastSize=[1, 1.6], attackMask=['Enemy'], throwForce=9),
            [('Molly', 1)],
            [{'name': 'Flame', 'id': 'flame', 'position': GUN_POINT, 'components': [flame(0)],
              'children': [{'name': 'Core', 'rotation': [90, 0, 0], 'components': [flame(90)]}]}]),
 'Electric': ('CharacterElectro', dict(magSize=12, reloadSpeed=1.8, shootRate=0.4, shootRange=20, recoil=0),
              dict(muzzleFX='#muzzle', electricLine='#bolt', spreadRange=5, ignorePlayerMask=['Default', 'Ground', 'Enemy'],
                   freezeTimeFX='#freezeFX', freezePos=[0, 0, 10]), [],
              [muzzle('#9FF3FF'),
               {'name': 'ElectricLine', 'id': 'bolt', 'components': [
                   {'type': 'LineRenderer', 'sortingLayer': 'Effects', 'startWidth': 0.12, 'endWidth': 0.06,
                    'startColor': '#9FF3FF', 'endColor': '#3A8CFF'}]},
               {'name': 'FreezeFX', 'id': 'freezeFX', 'active': False, 'components': [
                   {'type': 'SpriteRenderer', 'sprite': 'Square', 'color': '#7FD8FF30', 'sortingLayer': 'Effects'}],
                'scale': [40, 24, 1]}]),
}
for h in heroes:
    name = h['characterName']
    suit, variants, (glen, ghi, gcol) = look[name]
    skins = {
        'default': {
            'legs': {'name': 'legs', 'shape': 'box', 'y': -0.45, 'width': 0.45, 'height': 0.9, 'color': '#3A3A44'},
            'body': {'name': 'body', 'shape': 'box', 'width': 0.6, 'height': 0.8, 'color': suit},
            'head': {'name': 'head', 'shape': 'circle', 'width': 0.45, 'height': 0.45, 'color': '#E8C39E'},
            'arm': {'name': 'arm', 'shape': 'box', 'x': 0.25, 'width': 0.5, 'height': 0.14, 'color': suit},
        }
    }
    colours = [suit] + variants
    for i, c in enumerate(colours):
        s = {
            'body': {'name': f'body-{i+1}', 'shape': 'box', 'width': 0.6, 'height': 0.8, 'color': c},
            'arm': {'name': f'arm-{i+1}', 'shape': 'box', 'x': 0.25, 'width': 0.5, 'height': 0.14, 'color': c},
        }
        if i >= 2:  # the bought skins wear a helmet
            s['hat'] = {'name': f'hat-{i+1}', 'shape': 'box', 'y': 0.22, 'width': 0.5, 'height': 0.12, 'color': c}
        skins[h['characterSkins'][i]] = s
    for stage, gname in enumerate(h['gunSkins']):
        grow = 1 + 0.1 * stage
        skins[gname] = {'weapon': {'name': f'{name.lower()}-gun-{stage+1}', 'shape': 'box', 'x': glen * grow / 2 - 0.1,
                                   'width': round(glen * grow, 3), 'height': round(ghi * grow, 3),
                                   'color': gun_tints[stage] or gcol}}
    animations = {
        'idle': {'duration': 1.2},
        'show-idle': {'duration': 0.6},  # the menus' entrance
        'run-forward': {'duration': 0.6},
        'run-backward': {'duration': 0.7},
        'jump': {'duration': 0.5},
        'dead': {'duration': 1.0},
        'aim': {'duration': 0.3},
        'shoot': {'duration': 0.2},
        'skill': {'duration': 0.6},
        'grenade': {'duration': 0.5},
        'get-hit': {'duration': 0.3},
        'win': {'duration': 1.0},        # the win screen's loop
        'lose': {'duration': 0.6},       # the lose screen's slump, then its loop
        'lose-loop': {'duration': 1.6},
    }
    for fx in h['mixFX']:
        if fx: animations[fx] = {'duration': 1.0}
    doc = {
        'bones': [
            {'name': 'root'},
            {'name': 'hip', 'parent': 'root', 'y': 0.9},
            {'name': 'body', 'parent': 'hip', 'y': 0.35},
            {'name': 'head', 'parent': 'body', 'y': 0.6},
            {'name': 'arm', 'parent': 'body', 'x': 0.1, 'y': 0.2},
            {'name': 'aim', 'parent': 'arm', 'x': 0.55},
            {'name': 'aim-target', 'parent': 'root', 'x': AIM_TARGET[0], 'y': AIM_TARGET[1]},
        ],
        'slots': [
            {'name': 'legs', 'bone': 'hip'}, {'name': 'body', 'bone': 'body'}, {'name': 'head', 'bone': 'head'},
            {'name': 'hat', 'bone': 'head'}, {'name': 'arm', 'bone': 'arm'}, {'name': 'weapon', 'bone': 'aim'},
        ],
        'skins': skins,
        'animations': animations,
    }
    hero_art.drawn_model(h, doc, colours, (glen, ghi, gcol), gun_tints, OUT)
    write(os.path.join(OUT, 'skeletons', h['skeletalData'] + '.json'), doc)
    # The world model a level puts under the hero body: skin, animation states, targeting, gun and its pool.
    kind, stats, effects, pooled, fx = GUNS[name]
    gun = [{'type': kind, **stats, 'skillCooldown': h['coolDown'], **effects}]
    if pooled:
        gun.append({'type': 'ObjectPooler', 'itemsToPool': [{'objectToPool': p, 'amountToPool': n, 'shouldExpand': True}
                                                            for p, n in pooled]})
    model = {
        'name': h['characterTemplate'], 'id': 'model',
        'components': [
            {'type': 'SkeletonAnimation', 'sortingLayer': 'Foreground', 'skeletonData': h['skeletalData'], 'initialSkinName': h['characterSkins'][0],
             'animationName': 'idle', 'loop': True},
            {'type': 'ModelStates', 'skeletalAnimation': '#model',
             'runFwd': 'run-forward', 'runBwd': 'run-backward', 'idle': 'idle', 'aim': 'aim', 'shoot': 'shoot',
             'skill': 'skill', 'jump': 'jump', 'grenade': 'grenade', 'getHit': 'get-hit', 'dead': 'dead',
             'runPS': '#runDust', 'jumpPS': '#jumpPuff'},
            {'type': 'CharacterMixAndMatch', 'characterSkins': h['characterSkins'], 'gunSkins': h['gunSkins']},
            {'type': 'TargetController', 'skeletalAnimation': '#model', 'boneName': 'aim-target'},
            *gun,
            {'type': 'CharacterDebuffController'},
        ],
        'children': [
            {'name': 'DefaultTarget', 'position': [*AIM_TARGET, 0]},
            {'name': 'BulletSpawnPoint', 'position': GUN_POINT},
            {'name': 'RunDust', 'id': 'runDust', 'position': [0, 0.05, 0], 'components': [
                {'type': 'ParticleSystem', 'sortingLayer': 'Effects',
                 'main': {'looping': True, 'startLifetime': [0.3, 0.5], 'startSpeed': [0.5, 1], 'startSize': [0.08, 0.16],
                          'startColor': '#C8B89A', 'simulationSpace': 'World'},
                 'emission': {'rateOverTime': 0, 'rateOverDistance': 0},
                 'shape': {'kind': 'cone', 'angle': 40, 'radius': 0.2},
                 'colorOverLifetime': {'enabled': True, 'start': '#C8B89A', 'end': [0.78, 0.72, 0.6, 0]}}]},
            {'name': 'JumpPuff', 'id': 'jumpPuff', 'position': [0, 0.05, 0], 'components': [
                {'type': 'ParticleSystem', 'sortingLayer': 'Effects',
                 'main': {'duration': 0.3, 'looping': False, 'playOnAwake': False, 'startLifetime': [0.25, 0.4],
                          'startSpeed': [1, 2], 'startSize': [0.1, 0.2], 'startColor': '#E0D8C8', 'simulationSpace': 'World'},
                 'emission': {'rateOverTime': 0, 'bursts': [{'time': 0, 'count': 8}]},
                 'shape': {'kind': 'circle', 'radius': 0.3},
                 'colorOverLifetime': {'enabled': True, 'start': '#E0D8C8', 'end': [0.88, 0.85, 0.78, 0]}}]},
            *fx,
        ],
    }
    write(os.path.join(OUT, 'prefabs', h['characterTemplate'] + '.json'), model)
print('ok')
