# The blue medic: a lanky doctor in a blue coat and surgical mask with a giant syringe. It jabs with the
# needle, raises both hands to call up a crackling electric field, and throws a needle that bounces.
from art_kit import INK, svg, rot, move
from enemy_art import biped_figure, biped_pictures, part, finish, glow, sleeve_arm, boot_leg

FOLDER = 'boss'
COAT, COAT_DARK, SKIN = '#3A7AD8', '#24569E', '#E8C4A0'

PARTS = {
    'medic_torso': svg(95, 105, f'''
  <path d="M14 6 Q48 -4 82 6 L92 100 L4 100 Z" fill="{COAT}" stroke="{INK}" stroke-width="3"/>
  <path d="M36 4 L48 30 L60 4" fill="#F2F6FF" stroke="{INK}" stroke-width="2"/>
  <path d="M48 30 L46 100" stroke="{COAT_DARK}" stroke-width="3"/>
  <rect x="14" y="52" width="18" height="14" rx="2" fill="{COAT_DARK}" stroke="{INK}" stroke-width="2"/>
  <path d="M60 22 L72 22 M66 16 L66 28" stroke="#E03A3A" stroke-width="5" stroke-linecap="round"/>
  <path d="M20 8 Q12 30 22 44" fill="none" stroke="#3A3A44" stroke-width="3"/>
  <circle cx="22" cy="46" r="4" fill="#B8B8C8" stroke="{INK}" stroke-width="1.5"/>
'''),
    'medic_head': svg(60, 62, f'''
  <rect x="24" y="46" width="13" height="14" fill="#C8A07C" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="31" cy="34" rx="20" ry="21" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <path d="M10 30 Q8 8 30 6 Q52 6 52 26 L46 20 L40 26 L34 18 L28 24 L20 18 Z" fill="#E8E8F0" stroke="{INK}" stroke-width="2.2"/>
  <path d="M9 36 L36 34 L38 48 Q22 54 12 48 Z" fill="#9AD0F0" stroke="{INK}" stroke-width="2"/>
  <path d="M36 38 L50 32 M37 44 L50 44" stroke="#9AD0F0" stroke-width="1.8"/>
  <circle cx="20" cy="27" r="6" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="18" cy="27" r="2.5" fill="{INK}"/>
  <path d="M26 27 L40 26" stroke="{INK}" stroke-width="1.8"/>
  <path d="M12 20 L24 22" stroke="#5A5A66" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'medic_arm': sleeve_arm(COAT, '#F2F6FF', w=80, h=24, cuff=COAT_DARK),
    'medic_leg': boot_leg('#2A3A5A', '#34486E', boot='#1A1A24', w=30, h=135),
    'medic_syringe': svg(84, 22, f'''
  <path d="M0.5 11 L20 9.5 L20 12.5 Z" fill="#D8D8E0" stroke="{INK}" stroke-width="1.2"/>
  <rect x="20" y="5" width="44" height="12" rx="2" fill="#DDF4FF" fill-opacity="0.8" stroke="{INK}" stroke-width="2"/>
  <rect x="22" y="7" width="28" height="8" fill="#5AF08A"/>
  <path d="M30 5 L30 10 M38 5 L38 10 M46 5 L46 10" stroke="{INK}" stroke-width="1.3"/>
  <rect x="64" y="2" width="5" height="18" rx="1" fill="#8A8A9A" stroke="{INK}" stroke-width="1.5"/>
  <rect x="69" y="9" width="10" height="4" fill="#8A8A9A" stroke="{INK}" stroke-width="1.2"/>
  <rect x="78" y="4" width="5" height="14" rx="1.5" fill="#8A8A9A" stroke="{INK}" stroke-width="1.5"/>
'''),
    'medic_spark': svg(100, 100, '''
  <circle cx="50" cy="50" r="44" fill="#8AE0FF" fill-opacity="0.15" stroke="#8AE0FF" stroke-width="3"/>
  <path d="M50 6 L42 30 L56 34 L44 60 M10 40 L30 46 L26 58 L46 62 M90 36 L70 46 L76 58 L56 66 M50 94 L52 72 L60 70"
        fill="none" stroke="#E8FAFF" stroke-width="4" stroke-linejoin="round"/>
'''),
}

REST = 62
MEASURES = {'leg': (0.3, 1.35), 'torso': (0.95, 1.05), 'head': (0.6, 0.62, -0.06, -0.08), 'shoulder': (0.0, 0.9),
        'arm': (0.8, 0.24), 'rest': REST, 'back_rest': 78, 'heavy': 0.8,
        'weapon': ('medic_syringe', 0.84, 0.22, -0.22, 0.05, -REST),
        'slots_front': [{'name': 'spark', 'bone': 'body'}]}
PICS = biped_pictures('medic')


def draw(name, doc):
    tl, t = biped_figure(doc, FOLDER, PICS, MEASURES)
    doc['skins']['fx/spark'] = {'spark': part(FOLDER, 'spark', 'medic_spark', 2.2, 2.2, y=0.6)}
    d, e = t['attack']
    # Pulls the syringe back and jabs it forward.
    tl['attack'] = {'bones': {
        'arm': {'rotate': rot((0, REST), (e * 0.6, 85), (e, 20), (e + (d - e) * 0.4, 20), (d, REST)),
                'translate': move((0, 0, 0), (e * 0.6, 0.18, 0.05), (e, -0.25, 0.1), (d, 0, 0))},
        'body': {'rotate': rot((0, 0), (e * 0.6, -6), (e, 14), (d, 0))}}}
    d, e = t['skill1']
    # Hands up, the coat glowing, then the field bursts.
    tl['skill1'] = {'bones': {
        'arm': {'rotate': rot((0, REST), (e * 0.7, -120), (e, -135), (e + (d - e) * 0.5, -120), (d, REST))},
        'armBack': {'rotate': rot((0, 78), (e * 0.7, -110), (e, -125), (e + (d - e) * 0.5, -110), (d, 78))},
        'body': {'rotate': rot((0, 0), (e * 0.7, -8), (e, -4), (d, 0))},
        'head': {'rotate': rot((0, 0), (e * 0.7, -18), (d, 0))}},
        'slots': dict(glow(['body', 'arm', 'head'], 0, e, d, '#9AF0FF'),
                      spark={'attachment': [{'time': 0, 'name': None}, {'time': e * 0.5, 'name': 'spark'},
                                            {'time': min(d, e + 0.2), 'name': None}]})}
    d, e = t['skill2']
    # An overarm throw of a needle: back, up over the shoulder and forward (angles keep climbing).
    tl['skill2'] = {'bones': {
        'arm': {'rotate': rot((0, REST), (e * 0.6, 150), (e, 340), (e + (d - e) * 0.4, 390), (d, REST + 360))},
        'body': {'rotate': rot((0, 0), (e * 0.6, -12), (e, 12), (d, 0))},
        'legs': {'rotate': rot((0, 0), (e, -15), (d, 0))}}}
    return finish(doc, tl, FOLDER, PARTS)
