# The drawn heroes: SVG parts (written under data/art/hero/), the rig that carries them and the timelines
# that move it. gen_hero_models.py asks `drawn_model` for each hero; heroes without art here keep their
# placeholder shapes. Art is drawn in 1/100 units (100 per world unit); a part's viewBox matches the size
# its attachment gives it, so nothing is stretched.
import os

from art_kit import INK, svg, bezier, rot, move, swing, bob

SKIN = '#E8C39E'
SKIN_DARK = '#C99A74'


# The suit parts are drawn light so the skin colour tints them; skin, boots and the gun keep their colours.
RICKY_PARTS = {
    'ricky_torso': svg(60, 80, f'''
  <path d="M10 8 Q30 0 50 8 L54 62 Q30 70 6 62 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="2.5"/>
  <path d="M12 14 Q30 8 48 14 L49 26 Q30 21 11 26 Z" fill="#D6D6D6"/>
  <path d="M22 6 L30 18 L38 6" fill="none" stroke="{INK}" stroke-width="2"/>
  <rect x="6" y="56" width="48" height="9" rx="2" fill="#4A3A2A" stroke="{INK}" stroke-width="2"/>
  <rect x="26" y="56.5" width="8" height="8" rx="1.5" fill="#E0B43A" stroke="{INK}" stroke-width="1.5"/>
  <path d="M16 10 L44 54" stroke="#6B5335" stroke-width="6" stroke-linecap="round"/>
  <rect x="36" y="32" width="10" height="8" rx="1.5" fill="#BFBFBF" stroke="{INK}" stroke-width="1.5"/>
  <path d="M10 66 L50 66 L48 78 L12 78 Z" fill="#3A3F55" stroke="{INK}" stroke-width="2"/>
'''),
    'ricky_head': svg(50, 56, f'''
  <rect x="19" y="40" width="12" height="12" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="25" cy="28" rx="18" ry="19" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M7 26 Q6 6 26 6 Q44 6 44 20 L36 16 L30 21 L24 15 L16 22 L10 30 Z" fill="#3B2A1E" stroke="{INK}" stroke-width="2"/>
  <path d="M7 19 Q25 13 44 19 L44 24 Q25 18 7 24 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.5"/>
  <path d="M7 21 L1 17 M7 23 L0 26" stroke="#C92F2F" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="35" cy="29" rx="3" ry="4" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2"/>
  <circle cx="36.2" cy="29.5" r="1.8" fill="{INK}"/>
  <path d="M30 24 L40 23" stroke="#3B2A1E" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M33 39 Q37 41 41 38" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>
  <ellipse cx="16" cy="31" rx="4" ry="5" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="1.5"/>
  <path d="M42 31 Q46 33 42 35" fill="{SKIN}" stroke="{INK}" stroke-width="1.5"/>
'''),
    'ricky_arm': svg(56, 18, f'''
  <rect x="1.5" y="2" width="34" height="14" rx="7" fill="#F2F2F2" stroke="{INK}" stroke-width="2.2"/>
  <rect x="28" y="3" width="8" height="12" rx="2" fill="#D6D6D6" stroke="{INK}" stroke-width="1.5"/>
  <rect x="35" y="3.5" width="13" height="11" rx="3" fill="#3B3B3B" stroke="{INK}" stroke-width="1.8"/>
  <ellipse cx="49" cy="9" rx="6" ry="6" fill="{SKIN}" stroke="{INK}" stroke-width="2"/>
'''),
    'ricky_leg': svg(24, 90, f'''
  <path d="M3 2 L21 2 L20 66 L4 66 Z" fill="#3A3F55" stroke="{INK}" stroke-width="2.2"/>
  <rect x="3" y="36" width="18" height="11" rx="3" fill="#5A5F75" stroke="{INK}" stroke-width="1.6"/>
  <path d="M2 64 L20 64 L23 74 Q24 80 23 86 L1 86 Z" fill="#2B2118" stroke="{INK}" stroke-width="2.2"/>
  <rect x="1" y="82" width="23" height="6" rx="2" fill="#15110C"/>
'''),
    'ricky_gun': svg(70, 14, f'''
  <rect x="14" y="2" width="40" height="7" rx="1.5" fill="#4A4A4A" stroke="{INK}" stroke-width="1.5"/>
  <rect x="52" y="3.5" width="17" height="3.5" fill="#2B2B2B" stroke="{INK}" stroke-width="1"/>
  <path d="M1 3 L16 2.5 L16 9 L3 12.5 Z" fill="#7A5230" stroke="{INK}" stroke-width="1.5"/>
  <path d="M30 8.5 L36 8.5 L33 13.5 L28 13.5 Z" fill="#2B2B2B" stroke="{INK}" stroke-width="1.2"/>
  <path d="M40 8.5 L46 8.5 L47 13 L41 13 Z" fill="#7A5230" stroke="{INK}" stroke-width="1.2"/>
  <rect x="24" y="0.5" width="14" height="2.5" rx="1" fill="#222222"/>
'''),
    'ricky_helmet': svg(50, 12, f'''
  <path d="M2 11 Q4 1 25 1 Q46 1 48 11 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="2"/>
  <path d="M30 4 L46 4" stroke="#BFBFBF" stroke-width="2"/>
'''),
    'ricky_flash': svg(30, 20, '''
  <path d="M0 10 L12 1 L14 7 L30 10 L14 13 L12 19 Z" fill="#FFD84A" stroke="#FF8A1F" stroke-width="1.5"/>
  <path d="M4 10 L13 5 L22 10 L13 15 Z" fill="#FFF8D0"/>
'''),
}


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


def ricky(hero, doc, skin_colours, gun_size, gun_tints):
    """Gives the first hero its drawn parts: the rig grows back limbs and a muzzle flash."""
    glen, ghi, _ = gun_size
    skins = doc['skins']
    bones = doc['bones']
    at = next(i for i, b in enumerate(bones) if b['name'] == 'arm')
    bones.insert(at, {'name': 'armBack', 'parent': 'body', 'x': -0.12, 'y': 0.22, 'rotation': -80})
    hip = next(i for i, b in enumerate(bones) if b['name'] == 'hip')
    bones[hip + 1:hip + 1] = [{'name': 'legs', 'parent': 'hip', 'x': 0.07}, {'name': 'legBack', 'parent': 'hip', 'x': -0.09}]
    slots = doc['slots']
    slots[0:1] = [{'name': 'armBack', 'bone': 'armBack'}, {'name': 'legBack', 'bone': 'legBack'},
                  {'name': 'legs', 'bone': 'legs'}]
    slots.append({'name': 'flash', 'bone': 'aim'})

    def part(name, picture, w, h, **place):
        return dict({'name': name, 'picture': 'hero/' + picture}, **place, width=w, height=h)

    arm = dict(x=0.24, width=0.56, height=0.18)
    skins['default'] = {
        'armBack': part('arm-back', 'ricky_arm', 0.5, 0.16, x=0.21, color='#BDBDBD'),
        'legBack': part('leg-back', 'ricky_leg', 0.22, 0.84, y=-0.42, color='#B8B8B8'),
        'legs': part('legs', 'ricky_leg', 0.24, 0.9, y=-0.45),
        'body': part('body', 'ricky_torso', 0.6, 0.8),
        'head': part('head', 'ricky_head', 0.5, 0.56, y=0.06),
        'arm': part('arm', 'ricky_arm', arm['width'], arm['height'], x=arm['x']),
    }
    for i, c in enumerate(skin_colours):
        s = skins[hero['characterSkins'][i]]
        s['body'] = part(f'body-{i+1}', 'ricky_torso', 0.6, 0.8, color=c)
        s['arm'] = part(f'arm-{i+1}', 'ricky_arm', arm['width'], arm['height'], x=arm['x'], color=c)
        s['armBack'] = part(f'arm-back-{i+1}', 'ricky_arm', 0.5, 0.16, x=0.21, color=c)
        if 'hat' in s:
            s['hat'] = part(f'hat-{i+1}', 'ricky_helmet', 0.5, 0.12, y=0.25, color=c)
    for stage, gname in enumerate(hero['gunSkins']):
        grow = 1 + 0.1 * stage
        gun = part(f'ricky-gun-{stage+1}', 'ricky_gun', round(glen * grow, 3), round(ghi * grow, 3),
                   x=round(glen * grow / 2 - 0.1, 3))
        if gun_tints[stage]:
            gun['color'] = gun_tints[stage]
        skins[gname] = {'weapon': gun}
    # The flash is no skin's setup attachment: only the shot shows it.
    skins['fx/muzzle'] = {'flash': part('flash', 'ricky_flash', 0.3, 0.2, x=round(glen + 0.04, 3))}
    anims = doc['animations']
    anims['fall'] = {'duration': 0.4}
    # The timelines below give angles as drawn; the file keeps them as turns from each bone's setup pose.
    setup = {b['name']: b.get('rotation', 0) for b in bones}
    for name, timelines in ricky_timelines().items():
        for bone, tracks in timelines.get('bones', {}).items():
            for key in tracks.get('rotate', []):
                key['angle'] = round(key['angle'] - setup[bone], 3)
        anims[name].update(timelines)


DRAWN = {'Ricky': (ricky, RICKY_PARTS)}


def drawn_model(hero, doc, skin_colours, gun_size, gun_tints, out):
    """Turns a hero's placeholder model into its drawn one and writes its art; False for heroes not drawn yet."""
    if hero['characterName'] not in DRAWN:
        return False
    build, parts = DRAWN[hero['characterName']]
    build(hero, doc, skin_colours, gun_size, gun_tints)
    for part, text in parts.items():
        path = os.path.join(out, 'art', 'hero', part + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
    return True
