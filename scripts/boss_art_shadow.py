# The shadow boss: a tall hooded wraith in a tattered violet cloak, glowing eyes under the hood and long
# clawed arms it rakes along the ground to send its waves. It rises out of the ground and sinks back into
# it. Drawn facing left: an arm swung forward turns clockwise (negative), the body leaning forward
# counter-clockwise (positive).
from art_kit import INK, svg, rot, move, swing, bob
from boss_rig import part, build, animate, wave, lift, tint, fade_out, GONE, WHITE

CLOAK = '#2A1E3A'
CLOAK_LIGHT = '#4A2E6A'
GLOW = '#B07AFF'
RIM = '#7A4AB8'  # a violet edge keeps the dark cloak apart from night backgrounds

PARTS = {
    'boss/shadow_body': svg(130, 160, f'''
  <path d="M40 6 Q66 0 92 6 Q112 40 118 90 L126 152 L112 140 L102 158 L90 142 L78 160 L66 144 L54 158 L42 142
           L30 156 L22 140 L6 150 Q12 90 22 44 Q28 14 40 6 Z" fill="{CLOAK}" stroke="{RIM}" stroke-width="4"
        stroke-linejoin="round"/>
  <path d="M50 16 Q44 70 40 140 M84 16 Q92 70 100 138" fill="none" stroke="{CLOAK_LIGHT}" stroke-width="5"
        stroke-linecap="round"/>
  <path d="M34 60 Q64 72 98 60 L96 70 Q64 82 36 70 Z" fill="#5A2E8A" stroke="{INK}" stroke-width="2"/>
  <circle cx="66" cy="70" r="7" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/shadow_cape': svg(80, 160, f'''
  <path d="M10 4 Q40 0 60 10 Q74 60 78 120 L70 112 L66 140 L56 120 L48 156 L38 124 L26 146 L22 110 Q12 60 10 4 Z"
        fill="#221830" stroke="{RIM}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M30 20 Q40 70 40 120" fill="none" stroke="{CLOAK_LIGHT}" stroke-width="4" stroke-linecap="round"/>
'''),
    'boss/shadow_hood': svg(80, 75, f'''
  <path d="M8 62 Q0 22 34 6 Q62 -2 74 26 Q82 50 72 72 L40 70 Q28 72 8 62 Z" fill="{CLOAK}" stroke="{INK}"
        stroke-width="3"/>
  <path d="M6 58 Q4 26 30 18 Q50 14 54 40 Q56 62 40 70 Q20 72 6 58 Z" fill="#0C0812"/>
  <path d="M58 14 Q72 30 70 62" fill="none" stroke="{CLOAK_LIGHT}" stroke-width="4" stroke-linecap="round"/>
'''),
    'boss/shadow_eyes': svg(40, 16, f'''
  <path d="M2 8 Q8 2 16 6 Q10 12 2 8 Z M24 6 Q32 2 38 8 Q30 12 24 6 Z" fill="#F0DCFF" stroke="{GLOW}"
        stroke-width="2"/>
'''),
    'boss/shadow_arm': svg(30, 120, f'''
  <path d="M6 4 Q15 0 24 4 L22 84 Q15 88 8 84 Z" fill="{CLOAK_LIGHT}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M4 4 Q15 -2 26 4 L26 30 Q15 34 4 30 Z" fill="{CLOAK}" stroke="{INK}" stroke-width="2"/>
  <path d="M8 84 L4 116 L10 98 L13 118 L16 98 L20 116 L22 84 Z" fill="#D8C8F0" stroke="{INK}" stroke-width="2"
        stroke-linejoin="round"/>
'''),
    'boss/shadow_leg': svg(30, 115, f'''
  <path d="M6 2 L24 2 L22 96 L8 96 Z" fill="#1A1224" stroke="{INK}" stroke-width="2.5"/>
  <path d="M4 94 L24 94 L28 112 L2 112 Z" fill="#0C0812" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
'''),
    'boss/shadow_orb': svg(50, 50, f'''
  <circle cx="25" cy="25" r="23" fill="#6A3AB0" fill-opacity="0.5"/>
  <circle cx="25" cy="25" r="15" fill="{GLOW}" stroke="#F0DCFF" stroke-width="3"/>
  <circle cx="20" cy="20" r="5" fill="#FFFFFF"/>
'''),
}

LOOK = ('cape', 'armBack', 'legBack', 'legFront', 'body', 'head', 'eyes', 'armFront')


def rig(doc):
    build(doc, [
        ('hip', 'root', 0, 1.1),
        ('legBack', 'hip', 0.15, 0), ('legFront', 'hip', -0.12, 0),
        ('body', 'hip', 0, 0.05),
        ('cape', 'body', 0.35, 1.3),
        ('armBack', 'body', 0.22, 1.25),
        ('head', 'body', -0.1, 1.45),
        ('armFront', 'body', -0.3, 1.2),
        ('orb', 'armFront', 0, -1.25),
    ], [
        ('cape', 'cape', part('shadow_cape', 0.8, 1.6, x=0.15, y=-0.7)),
        ('armBack', 'armBack', part('shadow_arm', 0.3, 1.2, y=-0.55, color='#A898B8')),
        ('legBack', 'legBack', part('shadow_leg', 0.3, 1.15, y=-0.53, color='#A898B8')),
        ('legFront', 'legFront', part('shadow_leg', 0.3, 1.15, y=-0.53)),
        ('body', 'body', part('shadow_body', 1.3, 1.6, y=0.75)),
        ('head', 'head', part('shadow_hood', 0.8, 0.75, y=0.15)),
        ('eyes', 'head', part('shadow_eyes', 0.4, 0.16, x=-0.15, y=0.12)),
        ('orb', 'orb', part('shadow_orb', 0.5, 0.5), GONE),
        ('armFront', 'armFront', part('shadow_arm', 0.3, 1.2, y=-0.55)),
    ])


def glow(duration, bright='#FFFFFF', dim='#B89AE0'):
    return tint(['eyes'], (0, dim), (duration / 2, bright), (duration, dim))


def rake(bone, t_up, t_hit, end):
    """An arm raised behind and raked down across the ground in front at `t_hit`."""
    return {bone: {'rotate': rot((0, 0), (t_up, 150), (t_hit, -60), (end, 0))}}


def timelines():
    # Rakes with each arm in turn, one wave per event.
    skill1 = {'bones': {
        'armFront': {'rotate': rot((0, 0), (0.25, 150), (0.4, -60), (0.65, 150), (1.2, -60), (1.5, 0), (2.0, 0))},
        'armBack': {'rotate': rot((0, 0), (0.45, 0), (0.65, -150), (0.8, -70), (1.05, -150), (1.6, -70), (2.0, 0))},
        'body': {'rotate': rot((0, 0), (0.4, 14), (0.6, 0), (0.8, 14), (1.0, 0), (1.2, 14), (1.4, 0), (1.6, 14), (2.0, 0))},
        'hip': {'translate': move((0, 0, 0), (0.4, 0, -0.08), (0.8, 0, -0.08), (1.2, 0, -0.08), (1.6, 0, -0.08), (2.0, 0, 0))}},
        'slots': glow(0.4)}
    return {
        'idle': {'bones': {
            'hip': {'translate': lift(1.2, 0.04)},
            'body': {'rotate': wave(1.2, 4, 2)}, 'head': {'rotate': wave(1.2, 0, 4, 0.25)},
            'cape': {'rotate': wave(1.2, 0, 6, 0.5)},
            'armFront': {'rotate': wave(1.2, -5, 5)}, 'armBack': {'rotate': wave(1.2, 5, 5, 0.5)}},
            'slots': glow(1.2)},
        'run': {'bones': {
            'legFront': {'rotate': swing(0.7, 26)}, 'legBack': {'rotate': swing(0.7, -26)},
            'hip': {'translate': bob(0.7, 0.05)},
            'body': {'rotate': wave(0.7, 8, 2)}, 'cape': {'rotate': wave(0.7, 14, 6, 0.25)},
            'armFront': {'rotate': swing(0.7, -20, 15)}, 'armBack': {'rotate': swing(0.7, 20, 15)}}},
        # Rises out of the ground, dark at first, the eyes lighting last.
        'intro': {'bones': {
            'root': {'scale': [{'time': 0, 'x': 0.4, 'y': 0.05}, {'time': 0.9, 'x': 1.05, 'y': 1.05},
                               {'time': 1.2, 'x': 1, 'y': 1}]},
            'armFront': {'rotate': rot((0, 0), (0.9, 0), (1.2, 140), (1.5, 0))},
            'armBack': {'rotate': rot((0, 0), (0.9, 0), (1.2, -140), (1.5, 0))},
            'head': {'rotate': rot((0, 20), (1.0, 0), (1.2, -12), (1.5, 0))}},
            'slots': dict(tint([s for s in LOOK if s != 'eyes'], (0, '#000000'), (0.9, WHITE)),
                          **tint(['eyes'], (0, GONE), (0.9, GONE), (1.2, WHITE)))},
        'hit': {'bones': {'body': {'rotate': rot((0, -8), (0.3, 0))}, 'head': {'rotate': rot((0, -12), (0.3, 0))}}},
        # Writhes and melts back into the ground.
        'dead': {'bones': {
            'root': {'scale': [{'time': 0, 'x': 1, 'y': 1}, {'time': 0.4, 'x': 1.1, 'y': 1.05},
                               {'time': 1.4, 'x': 1.6, 'y': 0.02}]},
            'armFront': {'rotate': rot((0, 0), (0.4, 160), (1.4, 120))},
            'armBack': {'rotate': rot((0, 0), (0.4, -160), (1.4, -120))},
            'head': {'rotate': rot((0, 0), (0.4, -25), (1.4, 20))}},
            'slots': fade_out(LOOK, 0.6, 1.4)},
        # Rakes the ground in front at the event: the wave runs off from there.
        'attack': {'bones': dict(rake('armFront', 0.3, 0.5, 0.9),
                                 body={'rotate': rot((0, 0), (0.3, -8), (0.5, 18), (0.9, 0))},
                                 head={'rotate': rot((0, 0), (0.3, -6), (0.5, 10), (0.9, 0))}),
                   'slots': glow(0.5)},
        'skill1': skill1,
        'skill2': {'bones': {'head': {'rotate': rot((0, 0), (0.25, -14), (0.5, 0))}}},
        # Raises a ball of shadow overhead, hurls a meteor at each round's event, then lowers the arms.
        'skill2_start': {'bones': {
            'armFront': {'rotate': rot((0, 0), (0.6, 175))}, 'armBack': {'rotate': rot((0, 0), (0.6, -170))},
            'body': {'rotate': rot((0, 0), (0.6, -10))}, 'head': {'rotate': rot((0, 0), (0.6, -15))}},
            'slots': tint(['orb'], (0, GONE), (0.3, GONE), (0.6, WHITE))},
        'skill2_loop': {'bones': {
            'armFront': {'rotate': rot((0, 175), (0.35, 160), (0.5, -110), (0.75, 175), (1.0, 175))},
            'armBack': {'rotate': rot((0, -170), (0.5, -165), (1.0, -170))},
            'body': {'rotate': rot((0, -10), (0.35, -14), (0.5, 14), (1.0, -10))},
            'cape': {'rotate': rot((0, 0), (0.5, 20), (1.0, 0))}},
            'slots': dict(tint(['orb'], (0, WHITE), (0.5, WHITE), (0.52, GONE), (0.8, GONE), (1.0, WHITE)),
                          **glow(1.0))},
        'skill2_end': {'bones': {
            'armFront': {'rotate': rot((0, 175), (0.6, 0))}, 'armBack': {'rotate': rot((0, -170), (0.6, 0))},
            'body': {'rotate': rot((0, -10), (0.6, 0))}, 'head': {'rotate': rot((0, -15), (0.6, 0))}},
            'slots': tint(['orb'], (0, WHITE), (0.3, GONE), (0.6, GONE))},
    }


def draw(name, doc):
    rig(doc)
    animate(name, doc, timelines())
    return PARTS
