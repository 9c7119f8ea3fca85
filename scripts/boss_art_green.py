# The green boss: a hulking swamp ogre with tusks, a leather kilt and a spiked log for a club. It swings
# the log, brings it down overhead, sweeps it round low, and in its last phase throws its head back and
# roars.
from art_kit import INK, svg, rot, move
from enemy_art import biped_figure, biped_pictures, part, finish, melee, glow, swap, boot_leg

FOLDER = 'boss'
HIDE, HIDE_DARK = '#5AA83A', '#3E7A28'

HEAD = '''
  <path d="M10 50 Q2 22 26 10 Q50 0 66 16 Q76 34 70 56 Q56 72 28 70 Q14 66 10 50 Z" fill="{hide}" stroke="{ink}" stroke-width="3.5"/>
  <path d="M8 32 Q20 24 36 30" fill="none" stroke="{dark}" stroke-width="5" stroke-linecap="round"/>
  <circle cx="22" cy="36" r="4.5" fill="#FFE23A" stroke="{ink}" stroke-width="2"/>
  <circle cx="21" cy="36" r="2" fill="{ink}"/>
  <path d="M58 20 Q72 10 74 26 Q66 28 60 30 Z" fill="{hide}" stroke="{ink}" stroke-width="2.5"/>
  {mouth}
'''
SHUT = '''<path d="M8 54 Q20 60 36 56" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>
  <path d="M12 56 L10 46 L16 55 M28 57 L28 47 L32 56" fill="#F4F0D8" stroke="{ink}" stroke-width="1.5"/>'''
OPEN = '''<path d="M6 48 Q20 44 36 50 L32 68 Q16 72 8 62 Z" fill="#6A1A1A" stroke="{ink}" stroke-width="3"/>
  <path d="M10 50 L12 42 L16 50 M26 50 L28 42 L31 51" fill="#F4F0D8" stroke="{ink}" stroke-width="1.5"/>'''


def head(mouth):
    return svg(75, 75, HEAD.format(hide=HIDE, dark=HIDE_DARK, ink=INK, mouth=mouth.format(ink=INK)))


PARTS = {
    'green_torso': svg(160, 130, f'''
  <path d="M24 10 Q80 -6 136 10 Q160 60 150 104 L10 104 Q0 60 24 10 Z" fill="{HIDE}" stroke="{INK}" stroke-width="4"/>
  <path d="M30 36 Q60 50 70 30 M90 30 Q100 50 130 36" fill="none" stroke="{HIDE_DARK}" stroke-width="4"/>
  <path d="M40 70 Q80 86 120 70" fill="none" stroke="{HIDE_DARK}" stroke-width="3"/>
  <path d="M8 96 L152 96 L146 128 L120 118 L100 128 L80 118 L60 128 L40 118 L14 128 Z" fill="#7A5230" stroke="{INK}" stroke-width="3"/>
  <path d="M112 6 L44 100" stroke="#5A3A20" stroke-width="8"/>
'''),
    'green_head': head(SHUT),
    'green_head_roar': head(OPEN),
    'green_arm': svg(110, 40, f'''
  <path d="M28 6 Q70 -2 106 8 Q110 20 106 32 Q70 42 28 34 Z" fill="{HIDE}" stroke="{INK}" stroke-width="3.5"/>
  <rect x="22" y="4" width="12" height="32" rx="3" fill="#7A5230" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="16" cy="20" rx="15" ry="17" fill="{HIDE_DARK}" stroke="{INK}" stroke-width="3.5"/>
'''),
    'green_leg': boot_leg(HIDE, HIDE_DARK, boot='#4A3020', w=45, h=120),
    'green_log': svg(130, 34, f'''
  <path d="M2 13 L40 11 Q80 2 126 4 Q132 17 126 30 Q80 32 40 22 L2 21 Z" fill="#8A5A32" stroke="{INK}" stroke-width="3"/>
  <path d="M60 8 L58 0 L66 6 M84 5 L84 -2 L90 5 M108 4 L110 -3 L114 4 M70 27 L68 34 L76 28 M98 29 L100 34 L104 29"
        fill="#D8D0B8" stroke="{INK}" stroke-width="1.5"/>
  <ellipse cx="126" cy="17" rx="4" ry="12" fill="#B0824A" stroke="{INK}" stroke-width="2"/>
'''),
}

REST = 70
MEASURES = {'leg': (0.45, 1.2), 'torso': (1.6, 1.3), 'head': (0.75, 0.75, -0.35, -0.25), 'shoulder': (-0.25, 1.05),
        'arm': (1.1, 0.4), 'rest': REST, 'back_rest': 82, 'heavy': 0.7, 'spread': 0.25,
        'weapon': ('green_log', 1.3, 0.34, -0.05, 0.55, 70),
        'skin': {}}
PICS = biped_pictures('green')


def draw(name, doc):
    tl, t = biped_figure(doc, FOLDER, PICS, MEASURES)
    head = doc['skins']['default']['head']
    doc['skins']['fx/roar'] = {'head': part(FOLDER, 'head-roar', 'green_head_roar', head['width'], head['height'], y=head['y'])}
    d, e = t['attack']
    tl['attack'] = {'bones': melee(d, e, REST, up=-60, down=80, lean=8)}
    d, e = t['skill1']
    # Both hands on the log, high overhead, down on the ground.
    over = melee(d, e, REST, up=-150, down=85, lean=16)
    over['armBack'] = {'rotate': rot((0, 82), (e * 0.7, -140), (e, 80), (d, 82))}
    over['hip'] = {'translate': move((0, 0, 0), (e * 0.7, 0, 0.04), (e, 0, -0.07), (d, 0, 0))}
    over['legs'] = {'rotate': rot((0, 0), (e, -20), (d, 0))}
    over['legBack'] = {'rotate': rot((0, 0), (e, 18), (d, 0))}
    tl['skill1'] = {'bones': over, 'slots': glow(['weapon'], 0, e * 0.7, d, '#FFC070')}
    d, e = t['skill2']
    # A low sweep from behind to far in front, the body twisting into it.
    tl['skill2'] = {'bones': {
        'arm': {'rotate': rot((0, REST), (e * 0.6, 170), (e, 10), (e + (d - e) * 0.4, -10), (d, REST))},
        'body': {'rotate': rot((0, 0), (e * 0.6, -15), (e, 18), (d, 0))},
        'hip': {'translate': move((0, 0, 0), (e * 0.6, 0.1, -0.03), (e, -0.15, -0.07), (d, 0, 0))},
        'legs': {'rotate': rot((0, 0), (e, -25), (d, 0))}, 'legBack': {'rotate': rot((0, 0), (e, 20), (d, 0))}}}
    for anim in ('skill3', 'intro'):
        d, _ = t[anim]
        # Head back and a roar, fists out to the sides.
        tl[anim] = {'bones': {
            'head': {'rotate': rot((0, 0), (d * 0.25, -28), (d * 0.75, -24), (d, 0))},
            'body': {'rotate': rot((0, 0), (d * 0.25, -10), (d * 0.75, -8), (d, 0)),
                     'scale': move((0, 1, 1), (d * 0.25, 1.05, 1.05), (d * 0.75, 1.04, 1.04), (d, 1, 1))},
            'arm': {'rotate': rot((0, REST), (d * 0.25, 10), (d * 0.75, 16), (d, REST))},
            'armBack': {'rotate': rot((0, 82), (d * 0.25, 150), (d * 0.75, 145), (d, 82))}},
            'slots': swap('head', 'head', 'head-roar', d * 0.2, d * 0.8)}
    return finish(doc, tl, FOLDER, PARTS)
