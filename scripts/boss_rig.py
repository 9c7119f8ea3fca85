# The rig shared by the drawn bosses: a figure's bones, slots and default skin from compact tables, and its
# timelines, given in drawn angles, turned into the file's turns from each bone's setup pose. Every animation
# the placeholder skeleton has must get a timeline, and its duration and events stay as they were: the
# fights wait on those events.
import copy
import math

from art_kit import bezier

WHITE = '#FFFFFF'
GONE = '#FFFFFF00'


def part(picture, w, h, name=None, **place):
    """An attachment showing the picture "boss/<picture>" at w x h world units."""
    return dict({'name': name or picture, 'picture': 'boss/' + picture}, **place, width=w, height=h)


def build(doc, bones, layers):
    """bones: (name, parent, x, y[, rotation]) after the root; layers: (slot, bone, attachment[, setup colour]),
    back to front."""
    doc['bones'] = [{'name': 'root'}]
    for b in bones:
        name, parent, x, y = b[:4]
        bone = {'name': name, 'parent': parent}
        if x:
            bone['x'] = x
        if y:
            bone['y'] = y
        if len(b) > 4 and b[4]:
            bone['rotation'] = b[4]
        doc['bones'].append(bone)
    doc['slots'] = [dict({'name': layer[0], 'bone': layer[1]}, **({'color': layer[3]} if len(layer) > 3 else {}))
                    for layer in layers]
    doc['skins'] = {'default': {layer[0]: layer[2] for layer in layers if layer[2]}}


def wave(duration, offset, amplitude, phase=0.0, steps=4, key='angle'):
    """A looping sway: offset + amplitude * sin over one loop, starting `phase` turns in."""
    keys = []
    for i in range(steps + 1):
        v = offset + amplitude * math.sin(2 * math.pi * (i / steps + phase))
        k = {'time': duration * i / steps, key: v}
        if i < steps:
            k.update(bezier(0.37, 0, 0.63, 1))
        keys.append(k)
    return keys


def lift(duration, depth, phase=0.0, steps=4):
    """A looping up-and-down translate of `depth` about the setup place."""
    return [{'time': k['time'], 'x': 0, 'y': k['y'], **({'curve': k['curve'], 'c': k['c']} if 'curve' in k else {})}
            for k in wave(duration, 0, depth, phase, steps, key='y')]


def tint(slots, *keys):
    """The same colour keys, (time, colour) pairs, on each of `slots`."""
    return {s: {'color': [dict({'time': t, 'color': c}, **(bezier() if i < len(keys) - 1 else {}))
                          for i, (t, c) in enumerate(keys)]} for s in slots}


def fade_out(slots, start, end):
    return tint(slots, (0, WHITE), (start, WHITE), (end, GONE))


def _rounded(v):
    if isinstance(v, float):
        return round(v, 4)
    if isinstance(v, list):
        return [_rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: _rounded(x) for k, x in v.items()}
    return v


def animate(name, doc, timelines):
    """Adds the timelines to the skeleton's animations, angles turned from drawn to turns from setup."""
    anims = doc['animations']
    if set(anims) != set(timelines):
        raise SystemExit(f'{name}: timelines for {sorted(set(timelines) - set(anims))} but none for '
                         f'{sorted(set(anims) - set(timelines))}')
    setup = {b['name']: b.get('rotation', 0) for b in doc['bones']}
    slots = {s['name'] for s in doc['slots']}
    for anim, given in timelines.items():
        given = copy.deepcopy(given)
        duration = anims[anim]['duration']
        for bone, tracks in given.get('bones', {}).items():
            if bone not in setup:
                raise SystemExit(f'{name} {anim}: no bone "{bone}"')
            for key in tracks.get('rotate', []):
                key['angle'] -= setup[bone]
        for slot in given.get('slots', {}):
            if slot not in slots:
                raise SystemExit(f'{name} {anim}: no slot "{slot}"')
        for group in ('bones', 'slots'):
            for tracks in given.get(group, {}).values():
                for keys in tracks.values():
                    if keys[-1]['time'] > duration + 1e-6:
                        raise SystemExit(f'{name} {anim}: a key after the end ({duration} s)')
        anims[anim].update(_rounded(given))


def spin(duration, turns):
    """A steady turn, `turns` whole turns a loop (negative: clockwise), in steps short enough to read."""
    steps = max(3, int(abs(turns) * 3))
    return [{'time': duration * i / steps, 'angle': 360 * turns * i / steps} for i in range(steps + 1)]
