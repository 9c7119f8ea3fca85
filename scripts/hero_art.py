# The drawn heroes: SVG parts (written under data/art/hero/), the rig that carries them and the timelines
# that move it. gen_hero_models.py asks `drawn_model` for each hero; heroes without art here keep their
# placeholder shapes. Art is drawn in 1/100 units (100 per world unit); a part's viewBox matches the size
# its attachment gives it, so nothing is stretched.
import importlib
import os

from art_kit import bezier, rot, move, swing, bob
from hero_fx import mix_effects


def ricky_timelines():
    return {
        'idle': {'bones': {
            'body': {'translate': move((0, 0, 0), (0.6, 0, -0.025), (1.2, 0, 0)), 'rotate': rot((0, 0), (0.6, 1.5), (1.2, 0))},
            'head': {'rotate': rot((0, 0), (0.6, -3), (1.2, 0))},
            'arm': {'rotate': rot((0, 0), (0.6, 2.5), (1.2, 0))},
            'armBack': {'rotate': rot((0, -80), (0.6, -74), (1.2, -80))}}},
        'show-idle': {'bones': {
            'body': {'scale': move((0, 1, 0.9), (0.3, 1, 1.06), (0.6, 1, 1))},
            'armBack': {'rotate': rot((0, -80), (0.3, 60), (0.6, -80))}}},
        'run-forward': {'bones': {
            'legs': {'rotate': swing(0.6, 38)}, 'legBack': {'rotate': swing(0.6, -38)},
            'hip': {'translate': bob(0.6, 0.06)},
            'body': {'rotate': rot((0, -9), (0.3, -6), (0.6, -9))},
            'head': {'rotate': rot((0, 5), (0.3, 3), (0.6, 5))},
            'armBack': {'rotate': swing(0.6, -45, -70)}}},
        'run-backward': {'bones': {
            'legs': {'rotate': swing(0.7, -28)}, 'legBack': {'rotate': swing(0.7, 28)},
            'hip': {'translate': bob(0.7, 0.04)},
            'body': {'rotate': rot((0, 5), (0.35, 3), (0.7, 5))},
            'armBack': {'rotate': swing(0.7, 25, -80)}}},
        'jump': {'bones': {
            'legs': {'rotate': rot((0, 10), (0.25, 45), (0.5, 10))},
            'legBack': {'rotate': rot((0, -25), (0.25, 20), (0.5, -25))},
            'hip': {'translate': move((0, 0, 0), (0.25, 0, 0.08), (0.5, 0, 0))},
            'body': {'rotate': rot((0, -6), (0.25, -12), (0.5, -6))},
            'armBack': {'rotate': rot((0, 40), (0.25, 110), (0.5, 40))}}},
        'fall': {'bones': {
            'legs': {'rotate': rot((0, -12), (0.2, -4), (0.4, -12))},
            'legBack': {'rotate': rot((0, 14), (0.2, 6), (0.4, 14))},
            'body': {'rotate': rot((0, 4), (0.2, 6), (0.4, 4))},
            'armBack': {'rotate': rot((0, 130), (0.2, 150), (0.4, 130))}}},
        'aim': {'bones': {
            'body': {'rotate': rot((0, -4), (0.3, -3))},
            'head': {'rotate': rot((0, -4), (0.3, -2))},
            'armBack': {'rotate': rot((0, -20), (0.3, -24))}}},
        'shoot': {'bones': {
            'arm': {'translate': move((0, -0.07, 0), (0.2, 0, 0)), 'rotate': rot((0, 7), (0.2, 0))}},
            'slots': {'flash': {'attachment': [{'time': 0, 'name': 'flash'}, {'time': 0.06, 'name': None}]}}},
        'skill': {'bones': {
            'armBack': {'rotate': rot((0, -80), (0.2, 150), (0.45, 150), (0.6, -80))},
            'body': {'scale': move((0, 1, 1), (0.3, 1.06, 1.06), (0.6, 1, 1))},
            'head': {'rotate': rot((0, 0), (0.3, 10), (0.6, 0))}},
            'slots': {'body': {'color': [dict({'time': 0, 'color': '#FFFFFF'}, **bezier()),
                                         dict({'time': 0.3, 'color': '#A8F0FF'}, **bezier()), {'time': 0.6, 'color': '#FFFFFF'}]}}},
        'grenade': {'bones': {
            'armBack': {'rotate': rot((0, -70), (0.2, -120), (0.32, 160), (0.5, -80))},
            'body': {'rotate': rot((0, 6), (0.25, -10), (0.5, 0))}}},
        'get-hit': {'bones': {
            'body': {'rotate': rot((0, 12), (0.3, 0))},
            'head': {'rotate': rot((0, 18), (0.3, 0))}},
            'slots': {'body': {'color': [{'time': 0, 'color': '#FF7070'}, {'time': 0.3, 'color': '#FFFFFF'}]},
                      'head': {'color': [{'time': 0, 'color': '#FF7070'}, {'time': 0.3, 'color': '#FFFFFF'}]}}},
        'dead': {'bones': {
            'hip': {'rotate': rot((0, 0), (0.5, 88), (0.65, 80), (0.8, 88)),
                    'translate': move((0, 0, 0), (0.5, 0, -0.78), (0.65, 0, -0.72), (0.8, 0, -0.78))},
            'head': {'rotate': rot((0, 0), (0.5, 20))},
            'armBack': {'rotate': rot((0, -80), (0.5, 170))},
            'arm': {'rotate': rot((0, 0), (0.5, 40))}}},
    }


def level_end_timelines():
    """The end-of-level screens' poses: 'win' loops a hop with the gun raised high and a fist pump of the
    free hand; 'lose' drops to sit on the ground, gun lowered, and 'lose-loop' breathes there, head hung."""
    return {
        'win': {'bones': {
            'hip': {'translate': move((0, 0, 0), (0.15, 0, -0.05), (0.35, 0, 0.16), (0.55, 0, -0.04), (0.7, 0, 0), (1.0, 0, 0))},
            'legs': {'rotate': rot((0, 0), (0.15, 8), (0.35, 30), (0.55, 8), (0.7, 0), (1.0, 0))},
            'legBack': {'rotate': rot((0, 0), (0.15, -8), (0.35, -24), (0.55, -8), (0.7, 0), (1.0, 0))},
            'body': {'rotate': rot((0, 2), (0.35, 8), (0.7, 2), (1.0, 2))},
            'head': {'rotate': rot((0, 6), (0.35, 14), (0.7, 6), (1.0, 6))},
            'arm': {'rotate': rot((0, 58), (0.35, 78), (0.7, 58), (1.0, 58))},
            'armBack': {'rotate': rot((0, 115), (0.2, 170), (0.35, 120), (0.55, 170), (0.75, 115), (1.0, 115))}}},
        'lose': {'bones': {
            'hip': {'translate': move((0, 0, 0), (0.3, 0, -0.74), (0.45, 0, -0.68), (0.6, 0, -0.7))},
            'legs': {'rotate': rot((0, 0), (0.3, 84), (0.6, 80))},
            'legBack': {'rotate': rot((0, 0), (0.3, 76), (0.6, 72))},
            'body': {'rotate': rot((0, 0), (0.35, -24), (0.6, -20))},
            'head': {'rotate': rot((0, 0), (0.4, -26), (0.6, -22))},
            'arm': {'rotate': rot((0, 0), (0.35, -62), (0.6, -58))},
            'armBack': {'rotate': rot((0, -80), (0.35, -110), (0.6, -104))}}},
        'lose-loop': {'bones': {
            'hip': {'translate': move((0, 0, -0.7), (1.6, 0, -0.7))},
            'legs': {'rotate': rot((0, 80), (1.6, 80))},
            'legBack': {'rotate': rot((0, 72), (1.6, 72))},
            'body': {'rotate': rot((0, -20), (0.8, -16), (1.6, -20))},
            'head': {'rotate': rot((0, -22), (0.8, -28), (1.6, -22))},
            'arm': {'rotate': rot((0, -58), (0.8, -54), (1.6, -58))},
            'armBack': {'rotate': rot((0, -104), (0.8, -98), (1.6, -104))}}},
    }


def _scaled(v, f):
    return v if f == 1 else round(v * f, 3)


def tuned_timelines(tempo=1, stride=1, bounce=1, drop=1, recoil=1, reach=0):
    """Ricky's timelines fitted to another build: `tempo` stretches the loops in time (under 1 is quicker),
    `stride` widens the leg swing, `bounce` deepens the hip bob, `drop` is the fall to the ground when dead
    (hip height over Ricky's), `recoil` the gun's kick and `reach` raises the back arm by that many degrees
    where it moves with the body (a hero with a gun in each hand keeps both pointed ahead)."""
    lines = dict(ricky_timelines(), **level_end_timelines())
    if reach:
        for name in ('idle', 'run-forward', 'run-backward', 'aim'):
            for k in lines[name]['bones']['armBack']['rotate']:
                k['angle'] += reach
    for name in LOOPS:
        for tracks in lines[name]['bones'].values():
            for keys in tracks.values():
                for k in keys:
                    k['time'] = _scaled(k['time'], tempo)
    for name in ('run-forward', 'run-backward', 'jump', 'fall', 'win'):
        bones = lines[name]['bones']
        for leg in ('legs', 'legBack'):
            for k in bones[leg]['rotate']:
                k['angle'] = _scaled(k['angle'], stride)
        for k in bones.get('hip', {}).get('translate', []):
            k['y'] = _scaled(k['y'], bounce)
    for name in ('dead', 'lose', 'lose-loop'):
        for k in lines[name]['bones']['hip']['translate']:
            k['y'] = _scaled(k['y'], drop)
    for k in lines['shoot']['bones']['arm']['translate']:
        k['x'] = _scaled(k['x'], recoil)
    return lines


# The looping animations, whose length `tempo` stretches with them.
LOOPS = ('idle', 'run-forward', 'run-backward', 'fall', 'win', 'lose-loop')


def drawn_rig(hero, doc, skin_colours, gun_size, gun_tints, look):
    """Gives a hero its drawn parts from its look: the rig grows back limbs and a muzzle flash (plus any
    slots the look adds), every skin and gun stage gets its pictures, and the timelines move the rig."""
    glen, ghi = look.get('gun', gun_size[:2])
    skins = doc['skins']
    bones = doc['bones']
    for bone in bones:
        bone.update(look.get('bones', {}).get(bone['name'], {}))
    at = next(i for i, b in enumerate(bones) if b['name'] == 'arm')
    bones.insert(at, dict({'name': 'armBack', 'parent': 'body', 'x': -0.12, 'y': 0.22, 'rotation': -80},
                          **look.get('armBack', {})))
    hip = next(i for i, b in enumerate(bones) if b['name'] == 'hip')
    legs = look.get('legs', (0.07, -0.09))
    bones[hip + 1:hip + 1] = [{'name': 'legs', 'parent': 'hip', 'x': legs[0]},
                              {'name': 'legBack', 'parent': 'hip', 'x': legs[1]}]
    slots = doc['slots']
    slots[0:1] = [{'name': 'armBack', 'bone': 'armBack'}, {'name': 'legBack', 'bone': 'legBack'},
                  {'name': 'legs', 'bone': 'legs'}]
    slots.append({'name': 'flash', 'bone': 'aim'})
    # Slots the look adds, or moves when the rig has them already, each drawn just before another.
    for name, bone, before in look.get('extraSlots', []):
        slots[:] = [s for s in slots if s['name'] != name]
        at = next(i for i, s in enumerate(slots) if s['name'] == before)
        slots.insert(at, {'name': name, 'bone': bone})

    def part(name, picture, w, h, **place):
        return dict({'name': name, 'picture': 'hero/' + picture}, **place, width=w, height=h)

    def worn(slot, picture, suffix='', color=None):
        base, _, w, h, place = look['slots'][slot]
        if isinstance(picture, tuple):  # a skin's own size and placement for this slot
            picture, w, h, place = picture
        place = dict(place)
        if color:
            place['color'] = color
        return part(base + suffix, picture, w, h, **place)

    prefix = hero['characterName'].lower()
    # Each skin wears its own numbered part in the slots the look lists (e.g. body: hero_torso_2).
    wears = look.get('skins') or [{slot: f'{prefix}_{kind}_{i}' for slot, kind in look['skinned'].items()}
                                  for i in range(1, len(skin_colours) + 1)]
    skins['default'] = {slot: worn(slot, look['slots'][slot][1]) for slot in look['default']}
    for i, c in enumerate(skin_colours):
        wear = wears[i]
        skins[hero['characterSkins'][i]] = {slot: worn(slot, pic, f'-{i+1}', c if look.get('tint') else None)
                                            for slot, pic in wear.items()}
    guns = look.get('guns') or [f'{prefix}_gun_{stage}' for stage in range(1, len(hero['gunSkins']) + 1)]
    for stage, gname in enumerate(hero['gunSkins']):
        grow = 1 + 0.1 * stage
        w, h = round(glen * grow, 3), round(ghi * grow, 3)
        gun = part(f'{prefix}-gun-{stage+1}', guns[stage], w, h, x=round(glen * grow / 2 - 0.1, 3))
        if look.get('gunTint') and gun_tints[stage]:
            gun['color'] = gun_tints[stage]
        skins[gname] = {'weapon': gun}
        if 'offHand' in look:  # a second gun in the back hand, drawn behind the body
            hand = look['offHand']
            skins[gname]['weaponBack'] = part(f'{prefix}-gun-back-{stage+1}', guns[stage], w, h,
                                              x=round(hand + glen * grow / 2 - 0.1, 3), color='#C8C8C8')
    # The flash is no skin's setup attachment: only the shot shows it.
    fpic, fw, fh = look['flash']
    skins['fx/muzzle'] = {'flash': part('flash', fpic, fw, fh, x=round(glen + 0.04, 3))}
    anims = doc['animations']
    anims['fall'] = {'duration': 0.4}
    tune = look.get('motion', {})
    if tune.get('tempo', 1) != 1:
        for name in LOOPS:
            anims[name]['duration'] = round(anims[name]['duration'] * tune['tempo'], 3)
    # The timelines below give angles as drawn; the file keeps them as turns from each bone's setup pose.
    setup = {b['name']: b.get('rotation', 0) for b in bones}
    for name, timelines in tuned_timelines(**tune).items():
        for bone, tracks in timelines.get('bones', {}).items():
            for key in tracks.get('rotate', []):
                key['angle'] = round(key['angle'] - setup[bone], 3)
        anims[name].update(timelines)


DRAWN = {name: importlib.import_module('hero_art_' + name.lower()).LOOK
         for name in ('Ricky', 'Rockey', 'Shorty', 'Snup', 'Hunt', 'Gunnar', 'Flamer', 'Electric')}


def drawn_model(hero, doc, skin_colours, gun_size, gun_tints, out):
    """Turns a hero's placeholder model into its drawn one and writes its art; False for heroes not drawn yet."""
    if hero['characterName'] not in DRAWN:
        return False
    look = DRAWN[hero['characterName']]
    drawn_rig(hero, doc, skin_colours, gun_size, gun_tints, look)
    pictures = {'hero/' + part: text for part, text in look['parts'].items()}
    pictures.update(mix_effects(hero, doc))
    if 'portrait' in look:  # the head and shoulders the screens show
        pictures['portrait/' + hero['characterName']] = look['portrait']
    for picture, text in pictures.items():
        path = os.path.join(out, 'art', picture + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
    return True
