# The flower boss: a giant carnivorous flower rooted in a leafy mound, a ring of magenta petals around a
# yellow face with a fanged mouth, a long stem and two broad leaves it slams into the ground to send its
# roots. It spits poison, swells to charge its big shot, and wilts when its smoke is spent. Drawn facing
# left: a part bending forward turns counter-clockwise (a positive angle).
from art_kit import INK, svg, rot, move
from boss_rig import part, build, animate, wave, tint, WHITE

PETAL = '#C83A78'
PETAL_DARK = '#8A2050'
FACE = '#F4D23A'
GREEN = '#3A8A3A'
GREEN_DARK = '#24602A'
WILTED = '#A89070'

PARTS = {
    'boss/flower_mound': svg(200, 60, f'''
  <path d="M4 58 Q10 18 50 14 Q70 2 100 8 Q130 0 152 14 Q192 16 196 58 Z" fill="#5A4030" stroke="{INK}"
        stroke-width="3"/>
  <path d="M20 58 Q30 30 54 34 M150 36 Q176 36 182 58 M84 24 Q100 16 118 24" fill="none" stroke="#7A5A40"
        stroke-width="5" stroke-linecap="round"/>
  <path d="M40 58 L52 40 L60 58 M130 58 L140 38 L150 58" fill="{GREEN_DARK}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/flower_stem': svg(30, 120, f'''
  <path d="M8 2 L22 2 Q26 60 22 118 L8 118 Q4 60 8 2 Z" fill="{GREEN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M14 10 Q16 60 14 110" fill="none" stroke="#6AC05A" stroke-width="3" stroke-linecap="round"/>
  <path d="M22 40 L30 34 M8 78 L0 72" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'boss/flower_leaf': svg(120, 50, f'''
  <path d="M118 26 Q90 2 50 6 Q14 10 2 24 Q16 44 52 46 Q92 48 118 26 Z" fill="{GREEN}" stroke="{INK}"
        stroke-width="3"/>
  <path d="M116 26 Q70 22 8 24 M40 24 L56 12 M40 24 L56 38 M72 24 L86 12 M72 24 L86 38" fill="none"
        stroke="{GREEN_DARK}" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'boss/flower_petals': svg(160, 160, f'''
  <g stroke="{INK}" stroke-width="3" fill="{PETAL}">
    <ellipse cx="80" cy="26" rx="22" ry="30"/><ellipse cx="80" cy="134" rx="22" ry="30"/>
    <ellipse cx="26" cy="80" rx="30" ry="22"/><ellipse cx="134" cy="80" rx="30" ry="22"/>
    <ellipse cx="42" cy="42" rx="24" ry="28" transform="rotate(-45 42 42)"/>
    <ellipse cx="118" cy="42" rx="24" ry="28" transform="rotate(45 118 42)"/>
    <ellipse cx="42" cy="118" rx="24" ry="28" transform="rotate(45 42 118)"/>
    <ellipse cx="118" cy="118" rx="24" ry="28" transform="rotate(-45 118 118)"/>
  </g>
  <g fill="{PETAL_DARK}">
    <ellipse cx="80" cy="30" rx="8" ry="16"/><ellipse cx="80" cy="130" rx="8" ry="16"/>
    <ellipse cx="30" cy="80" rx="16" ry="8"/><ellipse cx="130" cy="80" rx="16" ry="8"/>
  </g>
'''),
    'boss/flower_face': svg(90, 90, f'''
  <circle cx="45" cy="45" r="42" fill="{FACE}" stroke="{INK}" stroke-width="3.5"/>
  <circle cx="60" cy="26" r="4" fill="#D8A820"/><circle cx="72" cy="40" r="4" fill="#D8A820"/>
  <circle cx="66" cy="60" r="4" fill="#D8A820"/>
  <path d="M10 30 L30 38 M34 22 L46 34" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  <ellipse cx="22" cy="42" rx="6" ry="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="42" cy="38" rx="6" ry="7" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="20" cy="43" r="3" fill="{INK}"/><circle cx="40" cy="39" r="3" fill="{INK}"/>
  <path d="M6 56 Q30 50 54 56 Q46 80 24 80 Q8 76 6 56 Z" fill="#5A1030" stroke="{INK}" stroke-width="3"/>
  <path d="M10 56 L14 64 L20 55 L26 64 L32 54 L38 64 L44 55 L48 62 L52 56" fill="#FFFFFF" stroke="{INK}"
        stroke-width="1.5" stroke-linejoin="round"/>
  <path d="M18 78 L22 70 L28 79" fill="#FFFFFF" stroke="{INK}" stroke-width="1.5"/>
'''),
}

LOOK = ('leafBack', 'mound', 'stem', 'neck', 'petals', 'face', 'leafFront')
PLANT = ('leafBack', 'stem', 'neck', 'leafFront')


def rig(doc):
    build(doc, [
        ('hip', 'root', 0, 0.3),
        ('leafBack', 'hip', 0.3, 0.15, 30),
        ('stem', 'hip', 0, 0.15),
        ('neck', 'stem', 0, 1.15),
        ('head', 'neck', -0.05, 0.85),
        ('leafFront', 'hip', -0.3, 0.15, -20),
    ], [
        ('leafBack', 'leafBack', part('flower_leaf', 1.2, 0.5, x=0.55, color='#B8C8B0')),
        ('stem', 'stem', part('flower_stem', 0.3, 1.2, y=0.6)),
        ('neck', 'neck', part('flower_stem', 0.25, 1.0, y=0.45)),
        ('mound', 'hip', part('flower_mound', 2.0, 0.6, y=-0.02)),
        ('petals', 'head', part('flower_petals', 1.6, 1.6)),
        ('face', 'head', part('flower_face', 0.9, 0.9, x=-0.12)),
        ('leafFront', 'leafFront', part('flower_leaf', 1.2, 0.5, x=-0.55, rotation=180)),
    ])


def sway(d, depth=1.0):
    """Swaying on its stem, leaves fanning."""
    return {'bones': {'stem': {'rotate': wave(d, 3 * depth, 3 * depth)}, 'neck': {'rotate': wave(d, 2, 4 * depth, 0.2)},
                      'head': {'rotate': wave(d, 0, 5 * depth, 0.4)},
                      'leafFront': {'rotate': wave(d, -20, 6 * depth, 0.5)},
                      'leafBack': {'rotate': wave(d, 30, 6 * depth)}}}


def bloom(keys):
    """Petal ring scale keys: (time, scale) pairs."""
    return {'scale': [{'time': t, 'x': s, 'y': s} for t, s in keys]}


def timelines():
    return {
        'idle': sway(1.2),
        'run': sway(0.7),
        # Pushes up out of its mound, bud shut, swaying as it grows.
        'intro': {'bones': {'stem': {'scale': move((0, 1, 0.35), (1.0, 1, 1), ease=False),
                                     'rotate': wave(1.0, 0, 6)},
                            'neck': {'rotate': wave(1.0, 0, 8, 0.25)},
                            'head': bloom([(0, 0.35), (1.0, 0.4)]),
                            'leafFront': {'rotate': rot((0, 60), (1.0, -20))}, 'leafBack': {'rotate': rot((0, -40), (1.0, 30))}}},
        # The bud bursts open and the face roars.
        'active': {'bones': {'head': dict(bloom([(0, 0.35), (0.35, 1.2), (0.8, 1)]), rotate=rot((0, 0), (0.35, -18), (0.8, 0))),
                             'neck': {'rotate': rot((0, 0), (0.35, -10), (0.8, 0))}}},
        'hit': {'bones': {'neck': {'rotate': rot((0, -8), (0.3, 0))}, 'head': {'rotate': rot((0, -14), (0.3, 0))}}},
        # Wilts: the neck folds, the head hangs to the ground and the colour drains. It stays so.
        'dead': {'bones': {'stem': {'rotate': rot((0, 0), (0.5, 12), (1.4, 20))},
                           'neck': {'rotate': rot((0, 0), (0.4, -10), (1.2, 70), (1.4, 66))},
                           'head': dict(bloom([(0, 1), (1.2, 0.8)]), rotate=rot((0, 0), (1.2, 50))),
                           'leafFront': {'rotate': rot((0, -20), (1.2, 40))}, 'leafBack': {'rotate': rot((0, 30), (1.2, -40))}},
                 'slots': tint(LOOK, (0, WHITE), (1.4, WILTED))},
        # Slams its leaves into the ground at the event; the roots then run along it.
        'attack1': {'bones': {'leafFront': {'rotate': rot((0, -20), (0.25, -70), (0.35, 30), (1.2, 30), (1.6, -20))},
                              'leafBack': {'rotate': rot((0, 30), (0.25, 80), (0.35, -10), (1.2, -10), (1.6, 30))},
                              'stem': {'rotate': rot((0, 0), (0.25, -6), (0.35, 8), (1.2, 8), (1.6, 0))},
                              'head': {'rotate': rot((0, 0), (0.25, -15), (0.35, 20), (1.2, 20), (1.6, 0))}}},
        # Rears back and spits the poison bullet at the event.
        'attack2': {'bones': {'neck': {'rotate': rot((0, 0), (0.4, -16), (0.5, 16), (0.9, 0))},
                              'head': dict(bloom([(0, 1), (0.4, 1.12), (0.5, 0.9), (0.9, 1)]),
                                           rotate=rot((0, 0), (0.4, -20), (0.5, 18), (0.9, 0)))}},
        # The charged shot: the head draws back and swells for three seconds, then fires at the event.
        'skill1': {'bones': {'head': dict(bloom([(0, 1), (0.3, 1.05), (3.3, 1.3), (3.4, 0.85), (3.7, 1)]),
                                          rotate=rot((0, 0), (0.3, -20), (3.3, -28), (3.4, 22), (3.7, 0)))}},
        'skill1Start': {'bones': {'stem': {'rotate': rot((0, 0), (0.3, -8))}, 'neck': {'rotate': rot((0, 0), (0.3, -10))},
                                  'leafFront': {'rotate': rot((0, -20), (0.3, -60))}, 'leafBack': {'rotate': rot((0, 30), (0.3, 70))}}},
        'skill1Charge': {'bones': {'stem': {'rotate': wave(0.5, -8, 2, steps=8)}, 'neck': {'rotate': wave(0.5, -10, 3, 0.5, steps=8)},
                                   'leafFront': {'rotate': wave(0.5, -60, 6, steps=8)},
                                   'leafBack': {'rotate': wave(0.5, 70, 6, 0.5, steps=8)}},
                         'slots': tint(['petals', 'face'], (0, WHITE), (0.25, '#E0FFB0'), (0.5, WHITE))},
        'skill1End': {'bones': {'stem': {'rotate': rot((0, -8), (0.1, 10), (0.4, 0))}, 'neck': {'rotate': rot((0, -10), (0.1, 16), (0.4, 0))},
                                'leafFront': {'rotate': rot((0, -60), (0.4, -20))}, 'leafBack': {'rotate': rot((0, 70), (0.4, 30))}}},
        # Spins its petals and shakes out the toxic smoke.
        'skill2': {'bones': {'head': dict(bloom([(0, 1), (0.3, 1.3), (0.9, 1.3), (1.2, 1)]),
                                          rotate=rot((0, 0), (0.2, -15), (0.4, 15), (0.6, -15), (0.8, 15), (1.2, 0))),
                             'leafFront': {'rotate': rot((0, -20), (0.3, -80), (0.9, -80), (1.2, -20))},
                             'leafBack': {'rotate': rot((0, 30), (0.3, 90), (0.9, 90), (1.2, 30))}},
                   'slots': tint(['petals'], (0, WHITE), (0.3, '#D0FF90'), (0.9, '#D0FF90'), (1.2, WHITE))},
        # Spent: petals half shut and dull, the head hanging, breathing slowly.
        'withered': {'bones': {'neck': {'rotate': wave(1.6, 35, 4)}, 'stem': {'rotate': wave(1.6, 8, 2, 0.25)},
                               'head': dict(bloom([(0, 0.8), (0.8, 0.85), (1.6, 0.8)]), rotate=wave(1.6, 25, 4, 0.5)),
                               'leafFront': {'rotate': wave(1.6, 30, 4)}, 'leafBack': {'rotate': wave(1.6, -30, 4)}},
                     'slots': tint(['petals', 'face'] + list(PLANT), (0, '#C8B898'), (0.8, '#D0C0A0'), (1.6, '#C8B898'))},
    }


def draw(name, doc):
    rig(doc)
    animate(name, doc, timelines())
    return PARTS
