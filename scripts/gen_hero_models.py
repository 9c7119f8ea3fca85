# Writes the eight hero skeletons (data/skeletons) and hero model prefabs (data/prefabs) from data/assets/heroes.json.
# Its output is committed; rerun after changing the hero table, then review the diff.
import json, os

def dump(v, ind=0):
    one = json.dumps(v)
    if len(one) + ind <= 110 or not isinstance(v, (dict, list)):
        return one
    pad = ' ' * (ind + 2)
    if isinstance(v, dict):
        items = [pad + json.dumps(k) + ': ' + dump(x, ind + 2) for k, x in v.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * ind + '}'
    items = [pad + dump(x, ind + 2) for x in v]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * ind + ']'

root = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'data')
heroes = json.load(open(f'{root}/assets/heroes.json'))['heroes']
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
        'run-forward': {'duration': 0.6},
        'run-backward': {'duration': 0.7},
        'jump': {'duration': 0.5},
        'dead': {'duration': 1.0},
        'aim': {'duration': 0.3},
        'shoot': {'duration': 0.2},
        'skill': {'duration': 0.6},
        'grenade': {'duration': 0.5},
        'get-hit': {'duration': 0.3},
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
        ],
        'slots': [
            {'name': 'legs', 'bone': 'hip'}, {'name': 'body', 'bone': 'body'}, {'name': 'head', 'bone': 'head'},
            {'name': 'hat', 'bone': 'head'}, {'name': 'arm', 'bone': 'arm'}, {'name': 'weapon', 'bone': 'aim'},
        ],
        'skins': skins,
        'animations': animations,
    }
    with open(f"{root}/skeletons/{h['skeletalData']}.json", 'w') as f:
        f.write(dump(doc) + '\n')
    # The world model a level puts under the hero body.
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
            {'type': 'TargetController'},
            {'type': 'CharacterDebuffController'},
        ],
        'children': [
            {'name': 'DefaultTarget', 'position': [3, 1.45, 0]},
            {'name': 'BulletSpawnPoint', 'position': [0.75, 1.45, 0]},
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
        ],
    }
    with open(f"{root}/prefabs/{h['characterTemplate']}.json", 'w') as f:
        f.write(dump(model) + '\n')
print('ok')
