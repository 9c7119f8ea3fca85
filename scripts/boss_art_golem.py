# The golem: a walking heap of boulders with moss on its shoulders and fists like rocks. It punches, and
# for its skill brings both fists down on the ground in front of it; beaten, it sinks to a knee and trudges
# off to the right.
from art_kit import INK, svg, rot, move
from enemy_art import biped_figure, biped_pictures, finish, glow

FOLDER = 'boss'
STONE, DARK, MOSS = '#8A7E70', '#6A5E52', '#5E8A3A'

PARTS = {
    'golem_torso': svg(200, 150, f'''
  <path d="M30 12 Q100 -4 170 12 Q196 60 184 120 Q100 160 16 120 Q4 60 30 12 Z" fill="{STONE}" stroke="{INK}" stroke-width="4"/>
  <path d="M40 40 Q70 30 96 44 L90 86 Q60 92 44 80 Z M110 48 Q140 36 164 52 L158 96 Q130 104 114 92 Z" fill="{DARK}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M60 110 L90 100 L120 112 L150 104" fill="none" stroke="{INK}" stroke-width="3"/>
  <path d="M26 18 Q60 2 100 8 Q140 2 174 18 Q150 26 120 20 Q100 30 76 20 Q50 28 26 18 Z" fill="{MOSS}" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="62" cy="62" r="6" fill="#F0A03A" stroke="{INK}" stroke-width="2"/>
'''),
    'golem_head': svg(80, 70, f'''
  <path d="M10 60 Q2 20 28 8 Q56 0 72 20 Q80 46 70 62 Z" fill="{STONE}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M8 34 L34 30 L34 40 L10 42 Z" fill="{INK}"/>
  <path d="M14 35 L28 33 L28 38 L14 39 Z" fill="#FFB03A"/>
  <path d="M10 52 L30 50" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
  <path d="M44 12 L54 26 L64 20" fill="none" stroke="{DARK}" stroke-width="3"/>
  <path d="M24 8 Q46 -2 66 12 Q50 10 36 16 Z" fill="{MOSS}" stroke="{INK}" stroke-width="2"/>
'''),
    'golem_arm': svg(140, 50, f'''
  <path d="M40 8 Q90 0 136 10 Q140 25 136 40 Q90 50 40 42 Z" fill="{STONE}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M70 10 L78 40 M100 8 L104 42" stroke="{DARK}" stroke-width="3"/>
  <path d="M4 12 Q2 2 16 2 L44 4 Q52 25 44 48 L14 48 Q2 46 4 36 Z" fill="{DARK}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M6 18 L22 18 M5 28 L22 28 M6 38 L22 38" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'golem_leg': svg(55, 120, f'''
  <path d="M6 4 Q28 -2 50 4 L48 96 L8 96 Z" fill="{STONE}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M10 50 L46 46" stroke="{DARK}" stroke-width="3"/>
  <path d="M2 94 Q2 86 10 86 L48 86 Q54 100 52 118 L2 118 Z" fill="{DARK}" stroke="{INK}" stroke-width="3.5"/>
'''),
}

MEASURES = {'leg': (0.55, 1.2), 'torso': (2.0, 1.5), 'head': (0.8, 0.7, -0.35, -0.22), 'shoulder': (-0.45, 1.2),
        'arm': (1.4, 0.5), 'rest': 78, 'back_rest': 84, 'heavy': 0.6, 'falls': False, 'spread': 0.35, 'weapon': None}
PICS = biped_pictures('golem')


def draw(name, doc):
    tl, t = biped_figure(doc, FOLDER, PICS, MEASURES)
    d, e = t['attack']
    # A straight punch: the fist drawn back, thrown at the event.
    tl['attack'] = {'bones': {
        'arm': {'rotate': rot((0, 78), (e * 0.6, 120), (e, 5), (e + (d - e) * 0.4, 5), (d, 78))},
        'body': {'rotate': rot((0, 0), (e * 0.6, -6), (e, 10), (d, 0))},
        'hip': {'translate': move((0, 0, 0), (e, -0.15, 0), (d, 0, 0))}}}
    d, e = t['skill1']
    # Both fists high over the head, then down on the ground.
    slam = {'rotate': rot((0, 80), (e * 0.65, -150), (e, 70), (e + (d - e) * 0.5, 70), (d, 80))}
    tl['skill1'] = {'bones': {
        'arm': slam, 'armBack': {'rotate': rot((0, 84), (e * 0.65, -145), (e, 75), (e + (d - e) * 0.5, 75), (d, 84))},
        'body': {'rotate': rot((0, 0), (e * 0.65, -12), (e, 28), (e + (d - e) * 0.5, 24), (d, 0))},
        'hip': {'translate': move((0, 0, 0), (e * 0.65, 0, 0.04), (e, 0, -0.12), (e + (d - e) * 0.5, 0, -0.1), (d, 0, 0))},
        'legs': {'rotate': rot((0, 0), (e, -30), (d, 0))}, 'legBack': {'rotate': rot((0, 0), (e, 25), (d, 0))},
        'head': {'rotate': rot((0, 0), (e * 0.65, -10), (e, 12), (d, 0))}},
        'slots': glow(['head'], 0, e * 0.65, d, '#FFC070')}
    return finish(doc, tl, FOLDER, PARTS)
