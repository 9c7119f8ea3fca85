# The lizard: an orange fire lizard on two legs with a heavy tail, a frill and claws. It rakes with its
# claws, leaps and lands on the hero, and for its fire line rears back, fills its chest and breathes a
# stream of fire along the ground.
from art_kit import INK, svg, rot, move
from enemy_art import biped_figure, biped_pictures, finish, melee, glow, swap, show, part

FOLDER = 'boss'
SCALE, BELLY, DARK = '#D8702A', '#F4C070', '#8A4018'

HEAD = '''
  <path d="M78 20 Q60 0 34 8 Q8 14 2 30 Q4 42 20 44 L60 46 Q80 40 78 20 Z" fill="{scale}" stroke="{ink}" stroke-width="3"/>
  <path d="M62 8 L70 -2 L72 10 L82 4 L78 18 Z" fill="#C83A2A" stroke="{ink}" stroke-width="2"/>
  <ellipse cx="36" cy="18" rx="6" ry="5" fill="#FFE23A" stroke="{ink}" stroke-width="2"/>
  <ellipse cx="35" cy="18" rx="1.8" ry="4" fill="{ink}"/>
  <circle cx="8" cy="24" r="1.8" fill="{ink}"/>
  {mouth}
'''
SHUT = '<path d="M4 34 Q30 40 56 36" fill="none" stroke="{ink}" stroke-width="2.5" stroke-linecap="round"/>'
OPEN = ('<path d="M2 32 Q30 30 58 36 L56 46 Q30 60 6 54 Z" fill="#7A1A10" stroke="{ink}" stroke-width="2.5"/>'
        '<path d="M8 33 L10 38 L13 33 M20 33 L22 38 L25 33" fill="#FFFFFF" stroke="{ink}" stroke-width="1"/>')


def head(mouth):
    return svg(80, 60, HEAD.format(scale=SCALE, ink=INK, mouth=mouth.format(ink=INK)))


PARTS = {
    'lizard_torso': svg(120, 100, f'''
  <path d="M22 8 Q60 -4 98 10 Q118 50 108 96 L12 96 Q2 50 22 8 Z" fill="{SCALE}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M20 18 Q44 50 34 94 L14 94 Q6 50 20 18 Z" fill="{BELLY}" stroke="{INK}" stroke-width="2"/>
  <path d="M16 40 L28 40 M14 56 L30 56 M14 72 L32 72" stroke="#D8A050" stroke-width="2"/>
  <path d="M98 12 L110 4 L108 20 L118 16 L112 32 L120 32 L110 46" fill="#C83A2A" stroke="{INK}" stroke-width="2"/>
  <circle cx="70" cy="40" r="5" fill="{DARK}"/><circle cx="84" cy="60" r="4" fill="{DARK}"/><circle cx="64" cy="74" r="4.5" fill="{DARK}"/>
'''),
    'lizard_head': head(SHUT),
    'lizard_head_open': head(OPEN),
    'lizard_arm': svg(70, 26, f'''
  <rect x="14" y="3" width="54" height="20" rx="10" fill="{SCALE}" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="16" cy="13" rx="10" ry="9" fill="{SCALE}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M8 6 L0 2 L6 9 M6 13 L-1 14 L6 16 M8 20 L1 25 L9 20" fill="#F4F0D8" stroke="{INK}" stroke-width="1.6"/>
'''),
    'lizard_leg': svg(40, 90, f'''
  <path d="M4 4 Q20 -2 36 4 Q40 40 30 66 L12 66 Q2 40 4 4 Z" fill="{SCALE}" stroke="{INK}" stroke-width="3"/>
  <path d="M10 62 L32 62 L34 84 L2 86 Q0 74 10 62 Z" fill="{DARK}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M2 86 L-1 89 M10 86 L8 89.5 M18 86 L17 89.5" stroke="#F4F0D8" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'lizard_tail': svg(120, 40, f'''
  <path d="M2 6 Q60 4 118 34 Q70 36 2 34 Z" fill="{SCALE}" stroke="{INK}" stroke-width="3"/>
  <path d="M20 8 L28 0 L34 8 M48 10 L56 3 L62 12 M76 18 L84 12 L88 22" fill="#C83A2A" stroke="{INK}" stroke-width="1.8"/>
  <path d="M8 28 Q60 28 100 32" fill="none" stroke="{BELLY}" stroke-width="4"/>
'''),
    'lizard_fire': svg(90, 40, '''
  <path d="M90 20 Q70 2 40 6 Q20 0 0 10 Q12 20 0 30 Q20 40 40 34 Q70 38 90 20 Z" fill="#FF7A1A" stroke="#C83A0A" stroke-width="2"/>
  <path d="M86 20 Q66 10 44 13 Q28 12 16 20 Q28 28 44 27 Q66 30 86 20 Z" fill="#FFE05A"/>
'''),
}

REST = 55
MEASURES = {'leg': (0.4, 0.9), 'torso': (1.2, 1.0), 'head': (0.8, 0.6, -0.45, -0.2), 'shoulder': (-0.2, 0.75),
        'arm': (0.7, 0.26), 'rest': REST, 'back_rest': 70, 'heavy': 0.8, 'weapon': None, 'spread': 0.2,
        'bones': [{'name': 'tail', 'parent': 'hip', 'x': 0.4, 'y': 0.15, 'rotation': -20}],
        'slots_behind': [{'name': 'tail', 'bone': 'tail'}],
        'slots_front': [{'name': 'fire', 'bone': 'head'}]}
PICS = biped_pictures('lizard')


def breath(d, chest=1.0, head_angle=0):
    """Keys held through a looping part of the fire line: a steady chest and a shaking head."""
    n = max(2, round(d / 0.1))
    return {'head': {'rotate': rot(*[(d * i / n, head_angle + (3 if i % 2 else -3)) for i in range(n + 1)], ease=False)},
            'body': {'scale': move((0, chest, chest), (d, chest, chest))}}


def draw(name, doc):
    MEASURES['skin'] = {'tail': part(FOLDER, 'tail', 'lizard_tail', 1.2, 0.4, x=0.58, y=-0.05)}
    tl, t = biped_figure(doc, FOLDER, PICS, MEASURES)
    hy = doc['skins']['default']['head']['y']
    doc['skins']['fx/mouth'] = {'head': part(FOLDER, 'head-open', 'lizard_head_open', 0.8, 0.6, y=hy),
                                'fire': part(FOLDER, 'fire', 'lizard_fire', 0.9, 0.4, x=-0.72, y=hy - 0.08)}
    for anim, (d, _) in t.items():
        if anim == 'skill2':
            continue  # see the fire line below
        # The tail sways with everything it does.
        tl.setdefault(anim, {}).setdefault('bones', {})['tail'] = {'rotate': rot((0, -20), (d / 2, -12), (d, -20))}
    d, _ = t['dead']
    # Flat on its back, the tail along the ground.
    tl['dead']['bones']['tail'] = {'rotate': rot((0, -20), (d * 0.45, -90))}
    d, e = t['attack']
    tl['attack'] = {'bones': dict(melee(d, e, REST, up=-100, down=80, lean=12),
                                  tail={'rotate': rot((0, -20), (e, -5), (d, -20))}),
                    'slots': swap('head', 'head', 'head-open', e * 0.6, min(d, e + 0.2))}
    d, e = t['skill1']
    # Crouch, spring, tuck in the air, land on the event.
    tl['skill1'] = {'bones': {
        'hip': {'translate': move((0, 0, 0), (e * 0.2, 0, -0.12), (e * 0.35, 0, 0.2), (e * 0.9, 0, 0.1), (e, 0, -0.1),
                                  (d, 0, 0))},
        'legs': {'rotate': rot((0, 0), (e * 0.2, -40), (e * 0.35, 10), (e * 0.6, -60), (e, -30), (d, 0))},
        'legBack': {'rotate': rot((0, 0), (e * 0.2, 30), (e * 0.35, 20), (e * 0.6, -30), (e, 25), (d, 0))},
        'body': {'rotate': rot((0, 0), (e * 0.2, 20), (e * 0.6, 10), (e, 30), (d, 0))},
        'arm': {'rotate': rot((0, REST), (e * 0.35, -120), (e * 0.8, -110), (e, 90), (d, REST))},
        'armBack': {'rotate': rot((0, 70), (e * 0.35, -110), (e * 0.8, -100), (e, 95), (d, 70))},
        'tail': {'rotate': rot((0, -20), (e * 0.35, 20), (e, -35), (d, -20))}},
        'slots': swap('head', 'head', 'head-open', e * 0.3, min(d, e + 0.25))}
    # The fire line: its own animation only carries the event on the attack track, while the body track
    # plays its parts (rear back, fill the chest, lunge, breathe, close), so it keys nothing to cover them.
    d, _ = t['skill2Start']
    tl['skill2Start'] = {'bones': {'body': {'rotate': rot((0, 0), (d, -18))}, 'head': {'rotate': rot((0, 0), (d, -25))},
                                   'arm': {'rotate': rot((0, REST), (d, 95))}}}
    d, _ = t['skill2Charge']
    tl['skill2Charge'] = {'bones': dict(breath(d, 1.06, -25), arm={'rotate': rot((0, 95), (d, 95))},
                                        body={'rotate': rot((0, -18), (d, -18)),
                                              'scale': move((0, 1.04, 1.04), (d / 2, 1.08, 1.08), (d, 1.04, 1.04))}),
                          'slots': glow(['body'], 0, d / 2, d, '#FFB070')}
    d, _ = t['skill2Mid']
    tl['skill2Mid'] = {'bones': {'body': {'rotate': rot((0, -18), (d, 22))}, 'head': {'rotate': rot((0, -25), (d, 18))},
                                 'arm': {'rotate': rot((0, 95), (d, 70))}},
                       'slots': swap('head', 'head', 'head-open', d * 0.5, d)}
    for anim in ('skill2Cast',):
        d, _ = t[anim]
        tl[anim] = {'bones': dict(breath(d, 1.0, 18), body={'rotate': rot((0, 22), (d, 22))},
                                  arm={'rotate': rot((0, 70), (d, 70))}),
                    'slots': {'head': {'attachment': [{'time': 0, 'name': 'head-open'}]},
                              'fire': {'attachment': [{'time': 0, 'name': 'fire'}],
                                       'color': [{'time': 0, 'color': '#FFFFFF'}, {'time': d / 2, 'color': '#FFD0A0'},
                                                 {'time': d, 'color': '#FFFFFF'}]}}}
    d, _ = t['skill2End']
    tl['skill2End'] = {'bones': {'body': {'rotate': rot((0, 22), (d, 0))}, 'head': {'rotate': rot((0, 18), (d, 0))},
                                 'arm': {'rotate': rot((0, 70), (d, REST))}}}
    return finish(doc, tl, FOLDER, PARTS)
