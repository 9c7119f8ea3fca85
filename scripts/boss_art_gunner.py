# The gunner boss: a big commando in body armour with a heavy rifle at the hip. It clubs with the stock up
# close, fires a straight shot, and for its barrage points the rifle at the sky and fires a row of shots
# that come down over the hero; beaten, it sinks to a knee and walks off to the right.
from math import cos, radians, sin

from art_kit import INK, svg, rot, move
from enemy_art import biped_figure, biped_pictures, finish, gunshot, sleeve_arm, boot_leg, FLASH

FOLDER = 'boss'
ARMOUR, CLOTH, SKIN = '#4A5A3A', '#3A4430', '#D9A47A'

PARTS = {
    'gunner_boss_torso': svg(110, 105, f'''
  <path d="M14 8 Q55 -4 96 8 L104 92 Q55 108 6 92 Z" fill="{CLOTH}" stroke="{INK}" stroke-width="3"/>
  <path d="M18 14 L92 14 L96 70 L14 70 Z" fill="{ARMOUR}" stroke="{INK}" stroke-width="2.5"/>
  <rect x="22" y="28" width="16" height="22" rx="3" fill="#8A7A4A" stroke="{INK}" stroke-width="2"/>
  <rect x="42" y="28" width="16" height="22" rx="3" fill="#8A7A4A" stroke="{INK}" stroke-width="2"/>
  <path d="M70 10 L30 88" stroke="#C8A040" stroke-width="7"/>
  <path d="M70 10 L30 88" stroke="{INK}" stroke-width="7" stroke-dasharray="2 5"/>
  <rect x="6" y="78" width="98" height="14" rx="3" fill="#2A2A24" stroke="{INK}" stroke-width="2.5"/>
'''),
    'gunner_boss_head': svg(62, 62, f'''
  <rect x="24" y="44" width="16" height="16" fill="#B88A62" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="31" cy="34" rx="21" ry="22" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <path d="M9 26 Q8 6 32 5 Q56 6 54 26 Q40 18 10 26 Z" fill="#2A2A24" stroke="{INK}" stroke-width="2.5"/>
  <rect x="7" y="26" width="28" height="8" rx="3" fill="#C83A2A" stroke="{INK}" stroke-width="2"/>
  <path d="M35 30 L56 24 L58 30 L36 33 Z" fill="#C83A2A" stroke="{INK}" stroke-width="1.6"/>
  <circle cx="18" cy="38" r="2.6" fill="{INK}"/>
  <path d="M10 44 Q18 56 34 54 Q26 50 24 44 Z" fill="#5A3A24" stroke="{INK}" stroke-width="1.8"/>
  <path d="M14 48 L24 48" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>
  <path d="M40 36 L46 46" stroke="#A8704A" stroke-width="2"/>
'''),
    'gunner_boss_arm': sleeve_arm(CLOTH, SKIN, w=85, h=26, cuff=ARMOUR),
    'gunner_boss_leg': boot_leg(CLOTH, ARMOUR, boot='#24241E', w=34, h=135),
    'gunner_boss_rifle': svg(120, 32, f'''
  <rect x="2" y="6" width="34" height="8" rx="2" fill="#2A2A2E" stroke="{INK}" stroke-width="2"/>
  <rect x="0.5" y="4" width="6" height="12" rx="1.5" fill="#1A1A1E" stroke="{INK}" stroke-width="1.5"/>
  <rect x="32" y="3" width="54" height="16" rx="3" fill="#3A3A40" stroke="{INK}" stroke-width="2.2"/>
  <rect x="46" y="0.5" width="24" height="5" rx="2" fill="#1A1A1E"/>
  <path d="M54 18 L66 18 L62 31 L52 31 Z" fill="#2A2A2E" stroke="{INK}" stroke-width="1.8"/>
  <path d="M84 5 L118 8 L118 26 L84 18 Z" fill="#5A4A30" stroke="{INK}" stroke-width="2"/>
  <path d="M40 11 L80 11" stroke="#5A5A62" stroke-width="2.5"/>
'''),
    'gunner_boss_flash': FLASH,
}

REST = 32
MEASURES = {'leg': (0.34, 1.35), 'torso': (1.1, 1.05), 'head': (0.62, 0.62, -0.08, -0.08), 'shoulder': (0.0, 0.9),
        'arm': (0.85, 0.26), 'rest': REST, 'back_rest': 50, 'heavy': 0.8, 'falls': False, 'arm_swings': False,
        'weapon': ('gunner_boss_rifle', 1.2, 0.32, -0.12, 0.02, -REST), 
        # Along the rifle, which is turned level against the arm: its muzzle lies 0.6 ahead of its middle.
        'flash': (0.45, 0.3, round(-0.12 - 0.82 * cos(radians(REST)), 3), round(0.02 + 0.82 * sin(radians(REST)), 3), -REST)}
PICS = dict(biped_pictures('gunner_boss'), flash='gunner_boss_flash')


def draw(name, doc):
    tl, t = biped_figure(doc, FOLDER, PICS, MEASURES)
    d, e = t['attack']
    # Up close it drives the stock forward.
    tl['attack'] = {'bones': {
        'arm': {'rotate': rot((0, REST), (e * 0.6, 60), (e, -10), (e + (d - e) * 0.4, -10), (d, REST)),
                'translate': move((0, 0, 0), (e * 0.6, 0.2, 0), (e, -0.2, 0), (d, 0, 0))},
        'body': {'rotate': rot((0, 0), (e * 0.6, -8), (e, 12), (d, 0))}}}
    d, e = t['skill1']
    tl['skill1'] = gunshot(d, e, REST, kick=12)
    d, e = t['skill2']
    # Rifle to the sky, a burst of shots, back down.
    up = -60
    burst = [e - 0.2, e - 0.1, e, e + 0.1, e + 0.2]
    keys = [(0, REST), (e * 0.5, up)] + [k for b in burst for k in ((b, up - 8), (b + 0.05, up))] + [(d, REST)]
    tl['skill2'] = {'bones': {
        'arm': {'rotate': rot(*keys)},
        'body': {'rotate': rot((0, 0), (e * 0.5, -14), (burst[-1] + 0.05, -14), (d, 0))},
        'head': {'rotate': rot((0, 0), (e * 0.5, -20), (burst[-1] + 0.05, -20), (d, 0))}},
        'slots': {'flash': {'attachment': [{'time': 0, 'name': None}] + [
            k for b in burst for k in ({'time': b, 'name': 'flash'}, {'time': b + 0.05, 'name': None})]}}}
    return finish(doc, tl, FOLDER, PARTS)
