# The cyborg boss: a great armoured war machine on tank treads, a red visor for a face, a glowing reactor
# in its chest that drops the plasma bombs and rocket pods on its shoulders; and its two detached hands,
# steel claws that hover, clench into fists to slam and sweep. Drawn facing left: a part leaning forward
# turns counter-clockwise (a positive angle).
from art_kit import INK, svg, rot, move
from boss_rig import part, build, animate, wave, lift, tint, WHITE

STEEL = '#5A6070'
STEEL_DARK = '#3A4050'
STEEL_LIGHT = '#8A92A4'
RED = '#C8302C'
PLASMA = '#7AFF9A'

PARTS = {
    'boss/cyborg_treads': svg(260, 100, f'''
  <rect x="30" y="4" width="200" height="30" rx="6" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3"/>
  <rect x="4" y="30" width="252" height="66" rx="33" fill="#2A2E38" stroke="{INK}" stroke-width="3.5"/>
  <circle cx="38" cy="63" r="22" fill="{STEEL}" stroke="{INK}" stroke-width="3"/>
  <circle cx="222" cy="63" r="22" fill="{STEEL}" stroke="{INK}" stroke-width="3"/>
  <circle cx="96" cy="70" r="14" fill="{STEEL}" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="130" cy="70" r="14" fill="{STEEL}" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="164" cy="70" r="14" fill="{STEEL}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M20 36 L240 36 M20 92 L240 92" stroke="#55596A" stroke-width="3" stroke-dasharray="8 6"/>
'''),
    'boss/cyborg_chest': svg(240, 180, f'''
  <path d="M30 176 L14 60 Q12 20 60 10 L180 10 Q228 20 226 60 L210 176 Z" fill="{STEEL}" stroke="{INK}"
        stroke-width="4" stroke-linejoin="round"/>
  <path d="M40 40 Q120 24 200 40 L196 64 Q120 50 44 64 Z" fill="{STEEL_LIGHT}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M60 176 L70 110 L170 110 L180 176" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3"/>
  <path d="M90 130 L150 130 M90 150 L150 150" stroke="#2A2E38" stroke-width="5" stroke-linecap="round"/>
  <circle cx="186" cy="84" r="6" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="2"/>
  <circle cx="206" cy="120" r="6" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="2"/>
  <rect x="150" y="70" width="40" height="10" rx="3" fill="{RED}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/cyborg_core': svg(56, 56, f'''
  <circle cx="28" cy="28" r="26" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3"/>
  <circle cx="28" cy="28" r="18" fill="{PLASMA}" stroke="#2A8A4A" stroke-width="3"/>
  <circle cx="22" cy="22" r="6" fill="#E8FFEE"/>
'''),
    'boss/cyborg_head': svg(100, 80, f'''
  <rect x="40" y="66" width="30" height="14" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M10 70 L6 30 Q8 6 40 4 L80 4 Q96 8 96 30 L94 70 Z" fill="{STEEL}" stroke="{INK}" stroke-width="3.5"
        stroke-linejoin="round"/>
  <path d="M76 10 L80 66" stroke="{STEEL_LIGHT}" stroke-width="5" stroke-linecap="round"/>
  <path d="M14 56 L14 64 L40 64 L44 56 Z" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="2"/>
  <path d="M50 14 L50 0 M58 14 L62 0" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
'''),
    'boss/cyborg_visor': svg(60, 22, f'''
  <path d="M2 4 L58 2 L54 20 L6 20 Z" fill="{RED}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M8 8 L40 7" stroke="#FFB0A0" stroke-width="4" stroke-linecap="round"/>
'''),
    'boss/cyborg_pod': svg(90, 60, f'''
  <rect x="10" y="6" width="76" height="48" rx="8" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3"/>
  <circle cx="24" cy="20" r="7" fill="#1A1A22" stroke="{RED}" stroke-width="3"/>
  <circle cx="24" cy="40" r="7" fill="#1A1A22" stroke="{RED}" stroke-width="3"/>
  <circle cx="44" cy="20" r="7" fill="#1A1A22" stroke="{RED}" stroke-width="3"/>
  <circle cx="44" cy="40" r="7" fill="#1A1A22" stroke="{RED}" stroke-width="3"/>
  <rect x="62" y="14" width="16" height="32" rx="3" fill="{STEEL}" stroke="{INK}" stroke-width="2"/>
  <rect x="2" y="12" width="10" height="36" rx="2" fill="{STEEL_LIGHT}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/cyborg_palm': svg(80, 60, f'''
  <rect x="56" y="14" width="22" height="30" rx="4" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3"/>
  <path d="M10 10 Q10 2 22 2 L58 4 Q64 30 58 56 L22 58 Q8 58 8 46 Z" fill="{STEEL}" stroke="{INK}" stroke-width="3"/>
  <path d="M18 14 L50 14 M18 30 L50 30 M18 46 L50 46" stroke="{STEEL_LIGHT}" stroke-width="4" stroke-linecap="round"/>
  <circle cx="66" cy="29" r="5" fill="{RED}" stroke="{INK}" stroke-width="1.5"/>
'''),
    'boss/cyborg_fingers': svg(50, 50, f'''
  <path d="M46 4 L18 4 Q2 6 4 22 L6 46 L18 46 L18 24 Q18 18 24 18 L46 18 Z" fill="{STEEL_LIGHT}" stroke="{INK}"
        stroke-width="3" stroke-linejoin="round"/>
  <path d="M46 22 L30 22 Q24 22 24 30 L24 46 L34 46 L34 34 L46 34 Z" fill="{STEEL}" stroke="{INK}" stroke-width="2.5"
        stroke-linejoin="round"/>
  <path d="M6 46 L12 50 L18 46" fill="#E0E4EC" stroke="{INK}" stroke-width="1.5"/>
'''),
    'boss/cyborg_thumb': svg(30, 40, f'''
  <path d="M26 2 L10 4 Q2 8 4 20 L8 38 L18 38 L16 20 L26 16 Z" fill="{STEEL_LIGHT}" stroke="{INK}" stroke-width="2.5"
        stroke-linejoin="round"/>
'''),
}

BODY_LOOK = ('podBack', 'treads', 'chest', 'core', 'head', 'visor', 'podFront')
HAND_LOOK = ('thumb', 'palm', 'fingers')
DEAD = '#707070'


def body_rig(doc):
    build(doc, [
        ('hip', 'root', 0, 0.55),
        ('body', 'hip', 0, 0.3),
        ('podBack', 'body', 0.75, 1.65),
        ('core', 'body', -0.55, 0.95),
        ('head', 'body', -0.2, 1.75),
        ('podFront', 'body', -0.75, 1.6),
    ], [
        ('podBack', 'podBack', part('cyborg_pod', 0.9, 0.6, color='#B0B4C0')),
        ('treads', 'hip', part('cyborg_treads', 2.6, 1.0, y=-0.05)),
        ('chest', 'body', part('cyborg_chest', 2.4, 1.8, y=0.9)),
        ('core', 'core', part('cyborg_core', 0.56, 0.56)),
        ('head', 'head', part('cyborg_head', 1.0, 0.8, y=0.38)),
        ('visor', 'head', part('cyborg_visor', 0.6, 0.22, x=-0.12, y=0.45)),
        ('podFront', 'podFront', part('cyborg_pod', 0.9, 0.6)),
    ])


def pulse(slot, duration, bright, dim, *, times=1):
    d = duration / times
    keys = []
    for i in range(times):
        keys += [(i * d, dim), (i * d + d / 2, bright)]
    keys.append((duration, dim))
    return tint([slot], *keys)


def hum(d):
    """The body idling: a low throb, the reactor and visor glowing with it."""
    return {'bones': {'body': {'translate': lift(d, 0.03)}, 'head': {'rotate': wave(d, 0, 2, 0.25)},
                      'podFront': {'rotate': wave(d, 0, 3, 0.5)}, 'podBack': {'rotate': wave(d, 0, 3)}},
            'slots': dict(pulse('core', d, WHITE, '#9AC8A8'), **pulse('visor', d, WHITE, '#D09090'))}


def body_timelines():
    return {
        'idle': hum(1.2),
        'run': hum(0.7),
        # Powers up: slumped and dark, then the visor and the reactor light and the head comes up.
        'intro': {'bones': {'body': {'rotate': rot((0, 12), (1.0, 0))}, 'head': {'rotate': rot((0, 30), (1.0, 0))},
                            'podFront': {'rotate': rot((0, -30), (1.0, 0))}, 'podBack': {'rotate': rot((0, -30), (1.0, 0))}},
                  'slots': dict(tint(['visor', 'core'], (0, '#303030'), (0.6, '#303030'), (0.7, WHITE), (0.8, '#505050'),
                                     (1.0, WHITE)))},
        'active': {'bones': {'head': {'rotate': rot((0, 0), (0.3, -14), (0.8, 0))},
                             'body': {'scale': [{'time': 0, 'x': 1, 'y': 1}, {'time': 0.3, 'x': 1.04, 'y': 1.04},
                                                {'time': 0.8, 'x': 1, 'y': 1}]},
                             'podFront': {'rotate': rot((0, 0), (0.3, -25), (0.8, 0))},
                             'podBack': {'rotate': rot((0, 0), (0.3, -25), (0.8, 0))}},
                   'slots': pulse('visor', 0.8, WHITE, '#FF8080', times=2)},
        'hit': {'bones': {'body': {'rotate': rot((0, -4), (0.3, 0))}, 'head': {'rotate': rot((0, -10), (0.3, 0))}}},
        # Sparks out and slumps forward over its treads, where it stays.
        'dead': {'bones': {'body': {'rotate': rot((0, 0), (0.3, -5), (1.0, 16), (1.1, 13), (1.2, 16))},
                           'head': {'rotate': rot((0, 0), (0.3, -20), (1.0, 40), (1.2, 36))},
                           'podFront': {'rotate': rot((0, 0), (1.0, 30))}, 'podBack': {'rotate': rot((0, 0), (1.0, 20))}},
                 'slots': dict(tint(['visor', 'core'], (0, WHITE), (0.15, '#404040'), (0.25, WHITE), (0.4, '#404040'),
                                    (1.4, '#303030')),
                               **tint(['chest', 'head', 'treads', 'podFront', 'podBack'], (0, WHITE), (1.4, '#909090')))},
        # The phase-three pose: beats the air with its pods and flashes its visor, hurting no one.
        'attack': {'bones': {'head': {'rotate': rot((0, 0), (0.3, -18), (0.7, -18), (1.0, 0))},
                             'podFront': {'rotate': rot((0, 0), (0.3, -40), (0.5, -20), (0.7, -40), (1.0, 0))},
                             'podBack': {'rotate': rot((0, 0), (0.3, -40), (0.5, -20), (0.7, -40), (1.0, 0))}},
                   'slots': pulse('visor', 1.0, WHITE, '#FF6060', times=3)},
        # Leans forward, the reactor swelling bright, and drops the plasma bomb at the event.
        'skill1': {'bones': {'body': {'rotate': rot((0, 0), (0.6, 10), (0.75, 4), (1.2, 0))},
                             'core': {'scale': [{'time': 0, 'x': 1, 'y': 1}, {'time': 0.65, 'x': 1.5, 'y': 1.5},
                                                {'time': 0.75, 'x': 0.8, 'y': 0.8}, {'time': 1.2, 'x': 1, 'y': 1}]},
                             'head': {'rotate': rot((0, 0), (0.6, 10), (1.2, 0))}},
                   'slots': tint(['core'], (0, WHITE), (0.65, '#E8FFF0'), (0.75, '#508060'), (1.2, WHITE))},
        # Swings its pods up to the sky and lets the rockets go at the event.
        'skill2': {'bones': {'podFront': {'rotate': rot((0, 0), (0.5, -70), (0.8, -60), (0.9, -75), (1.1, -62), (1.5, 0)),
                                          'translate': move((0, 0, 0), (0.8, 0, 0), (0.85, 0.08, -0.08), (1.0, 0, 0))},
                             'podBack': {'rotate': rot((0, 0), (0.5, -60), (0.8, -50), (0.9, -65), (1.1, -52), (1.5, 0)),
                                         'translate': move((0, 0, 0), (0.8, 0, 0), (0.85, 0.08, -0.08), (1.0, 0, 0))},
                             'body': {'rotate': rot((0, 0), (0.5, -6), (0.85, -9), (1.5, 0))},
                             'head': {'rotate': rot((0, 0), (0.5, -15), (1.5, 0))}},
                   'slots': pulse('visor', 1.5, WHITE, '#FF8080', times=2)},
    }


def hand_rig(doc):
    build(doc, [
        ('palm', 'root', 0.1, 0.1),
        ('thumb', 'palm', -0.25, -0.25),
        ('fingers', 'palm', -0.3, 0.05),
    ], [
        ('thumb', 'thumb', part('cyborg_thumb', 0.3, 0.4, y=-0.15, color='#B0B4C0')),
        ('palm', 'palm', part('cyborg_palm', 0.8, 0.6)),
        ('fingers', 'fingers', part('cyborg_fingers', 0.5, 0.5, x=-0.15, y=-0.17)),
    ])


def clench(t, hold, end, angle=60):
    """Fingers and thumb closing into a fist by `t`, open again from `hold` to `end`."""
    return {'fingers': {'rotate': rot((0, 0), (t, angle), (hold, angle), (end, 0))},
            'thumb': {'rotate': rot((0, 0), (t, -angle * 0.6), (hold, -angle * 0.6), (end, 0))}}


def hover(d):
    """A hand floating in place, its fingers flexing."""
    return {'bones': {'palm': {'translate': lift(d, 0.06), 'rotate': wave(d, 0, 3, 0.25)},
                      'fingers': {'rotate': wave(d, 6, 6, 0.5)}, 'thumb': {'rotate': wave(d, -4, 4, 0.5)}}}


def hand_timelines():
    return {
        'idle': hover(1.0),
        'run': hover(0.7),
        # Unfolds from a fist as it comes alive.
        'intro': {'bones': {'fingers': {'rotate': rot((0, 70), (0.5, 0))}, 'thumb': {'rotate': rot((0, -40), (0.5, 0))},
                            'palm': {'rotate': rot((0, 30), (0.5, 0))}}},
        'hit': {'bones': {'palm': {'rotate': rot((0, -12), (0.3, 0))}}},
        # Sparks, goes limp and dark, and hangs where it died.
        'dead': {'bones': dict(clench(0.4, 1.0, 1.0, -25), palm={'rotate': rot((0, 0), (0.15, -20), (0.6, 35)),
                                                                'translate': move((0, 0, 0), (0.6, 0, -0.15))}),
                 'slots': tint(HAND_LOOK, (0, WHITE), (0.1, '#FFD080'), (0.2, WHITE), (1.0, DEAD))},
        # Clenches into a fist turned down for the slam; the chase starts at the event.
        'attack1': {'bones': dict(clench(0.3, 1.0, 1.0, 75),
                                  palm={'rotate': rot((0, 0), (0.2, -15), (0.35, 80), (1.0, 80)),
                                        'translate': move((0, 0, 0), (0.2, 0, 0.15), (0.35, 0, 0), (1.0, 0, 0))})},
        # Draws back open-handed and swipes through at the event.
        'attack2': {'bones': dict(clench(0.45, 0.55, 0.8, -20),
                                  palm={'rotate': rot((0, 0), (0.3, -35), (0.45, 40), (0.8, 0)),
                                        'translate': move((0, 0, 0), (0.3, 0.25, 0.1), (0.45, -0.35, -0.05), (0.8, 0, 0))})},
    }


def draw(name, doc):
    if name == 'Boss_CyborgHand':
        hand_rig(doc)
        animate(name, doc, hand_timelines())
    else:
        body_rig(doc)
        animate(name, doc, body_timelines())
    return PARTS
