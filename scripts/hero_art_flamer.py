# Flamer, the firestarter: a hazard suit, a gas mask and fuel tanks on the back feeding a flamethrower.
from art_kit import INK, svg
from hero_kit import gun_stage, leg, arm, torso, flash, portrait

SKINS = [
    dict(suit='#D8782E', trim='#9E4A1A', pants='#5A3A1E', tank='#C92F2F'),
    dict(suit='#2E4F9E', trim='#E0B43A', pants='#1E2A4A', tank='#9E9EA8'),
    dict(suit='#3A1E1E', trim='#C92F2F', pants='#2B1414', tank='#3A3A3A'),
    dict(suit='#E0B43A', trim='#9E4A1A', pants='#6B3A1E', tank='#F6D66A'),
]
HAT = (56, 34)


def chest(i):
    s = SKINS[i]
    hose = f'<path d="M6 30 Q20 50 40 40" fill="none" stroke="#2B2B2B" stroke-width="5"/>'
    if i == 0:  # hazard stripes
        return hose + f'<path d="M6 44 L54 44" stroke="#F2D03A" stroke-width="7"/><path d="M10 41 L14 47 M22 41 L26 47 M34 41 L38 47 M46 41 L50 47" stroke="{INK}" stroke-width="3"/>'
    if i == 1:  # a firefighter's reflective bands
        return hose + '<path d="M6 24 L54 24 M6 42 L54 42" stroke="#F2F26A" stroke-width="5"/><path d="M6 24 L54 24 M6 42 L54 42" stroke="#C8C8C8" stroke-width="1.5"/>'
    if i == 2:  # glowing cracks of a lava suit
        return hose + '<path d="M14 10 L22 24 L16 34 L28 50 M42 8 L36 22 L46 34" fill="none" stroke="#FF8A1F" stroke-width="2.5"/>'
    return hose + '<path d="M30 14 Q40 24 30 40 Q20 24 30 14 Z" fill="#C92F2F" stroke="#1E1E28" stroke-width="1.5"/><path d="M30 22 Q35 28 30 36 Q25 28 30 22 Z" fill="#FFD84A"/>'


def shin(i):
    """Per skin: a hazard band, a firefighter's reflective bands, glowing cracks, flames licking up."""
    if i == 0:
        return f'<path d="M4 50 L22 50" stroke="#F2D03A" stroke-width="7"/><path d="M8 47 L12 53 M16 47 L20 53" stroke="{INK}" stroke-width="2.5"/>'
    if i == 1:
        return '<path d="M4 30 L22 30 M3 58 L23 58" stroke="#F2F26A" stroke-width="5"/><path d="M4 30 L22 30 M3 58 L23 58" stroke="#C8C8C8" stroke-width="1.5"/>'
    if i == 2:
        return '<path d="M8 6 L14 20 L9 32 L16 46 M19 40 L13 56 L18 64" fill="none" stroke="#FF8A1F" stroke-width="2.2"/>'
    return f'<path d="M4 66 Q6 52 10 58 Q12 44 16 56 Q20 48 22 66 Z" fill="#FF8A1F" stroke="{INK}" stroke-width="1.4"/>'


# Per skin: boots and kneepads.
BOOTS = [('#2B2B2B', '#3A3A3A'), ('#1A1A1A', None), ('#5E1E1E', '#C92F2F'), ('#C92F2F', '#F6D66A')]


def hat(i):
    w, h = HAT
    s = SKINS[i]
    if i == 0:  # the hazard hood
        return svg(w, h, f'''
  <path d="M4 34 Q0 2 28 2 Q54 2 54 22 L44 22 Q30 16 16 24 L14 34 Z" fill="{s['suit']}" stroke="{INK}" stroke-width="2.2"/>''')
    if i == 1:  # a fire helmet with a front badge and a long back brim
        return svg(w, h, f'''
  <path d="M0 30 L8 26 Q6 4 28 4 Q50 4 50 26 L54 28 L44 30 Z" fill="#C92F2F" stroke="{INK}" stroke-width="2.2"/>
  <path d="M28 4 L28 26" stroke="#9E1E1E" stroke-width="4"/>
  <rect x="40" y="12" width="10" height="12" rx="2" fill="#E0B43A" stroke="{INK}" stroke-width="1.2"/>''')
    if i == 2:  # devil horns on a black hood
        return svg(w, h, f'''
  <path d="M12 16 Q6 6 10 0 Q14 10 20 12 Z M38 12 Q44 8 46 0 Q50 8 44 18 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.6"/>
  <path d="M4 34 Q0 8 28 8 Q54 8 54 24 L44 24 Q30 18 16 26 L14 34 Z" fill="#2B1414" stroke="{INK}" stroke-width="2.2"/>''')
    return svg(w, h, f'''
  <path d="M4 34 Q0 6 28 6 Q54 6 54 24 L14 34 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2.2"/>
  <path d="M10 10 L14 0 L20 8 L26 -2 L32 8 L38 0 L42 10 Z" fill="#FF8A1F" stroke="{INK}" stroke-width="1.4"/>''')


# The gas mask hides the face: round goggles and a filter snout.
HEAD = svg(50, 56, f'''
  <rect x="19" y="40" width="12" height="12" fill="#3A3A3A" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="25" cy="28" rx="18" ry="19" fill="#4A4A4A" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="34" cy="24" r="6.5" fill="#FFB040" stroke="{INK}" stroke-width="2.2"/>
  <circle cx="35.5" cy="22.5" r="2" fill="#FFF1C8"/>
  <path d="M30 36 L44 34 L46 42 L34 46 Z" fill="#2B2B2B" stroke="{INK}" stroke-width="2"/>
  <circle cx="45" cy="38" r="4" fill="#6A6A6A" stroke="{INK}" stroke-width="1.5"/>
  <path d="M12 30 L20 30" stroke="#2B2B2B" stroke-width="4"/>''')


def tanks(i):
    s = SKINS[i]
    return svg(36, 62, f'''
  <rect x="2" y="6" width="15" height="52" rx="7" fill="{s['tank']}" stroke="{INK}" stroke-width="2.2"/>
  <rect x="18" y="6" width="15" height="52" rx="7" fill="{s['tank']}" stroke="{INK}" stroke-width="2.2"/>
  <rect x="6" y="0" width="6" height="8" fill="#6A6A6A" stroke="{INK}" stroke-width="1.5"/>
  <rect x="22" y="0" width="6" height="8" fill="#6A6A6A" stroke="{INK}" stroke-width="1.5"/>
  <path d="M2 30 L34 30" stroke="#F2D03A" stroke-width="3"/>''')


def gun(stage):
    """The flamethrower: a pilot light always, a gauge at 2, a second fuel line at 3, a wide nozzle at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#6A6A72'
    nozzle = 12 if stage >= 3 else 8
    parts = [f'<rect x="0" y="6" width="22" height="12" rx="4" fill="{SKINS[0]["tank"] if stage < 4 else "#E0B43A"}" stroke="{INK}" stroke-width="1.6"/>',
             f'<rect x="20" y="8" width="46" height="7" rx="2" fill="{metal}" stroke="{INK}" stroke-width="1.4"/>',
             f'<path d="M64 {12 - nozzle / 2} L74 {12 - nozzle / 2 - 2} L74 {12 + nozzle / 2 + 2} L64 {12 + nozzle / 2} Z" fill="#3B3B3B" stroke="{INK}" stroke-width="1.3"/>',
             f'<path d="M10 18 L14 18 L12 24 L8 24 Z" fill="#2B2B2B"/>',
             '<path d="M74 9 Q79 6 76 12 Q80 14 74 15 Z" fill="#3AB8FF"/>']
    extras = [
        f'<circle cx="30" cy="5" r="4" fill="#F2F2F2" stroke="{INK}" stroke-width="1.2"/><path d="M30 5 L32 3" stroke="#C92F2F" stroke-width="1.2"/>',
        '<path d="M22 17 Q40 22 58 15" fill="none" stroke="#2B2B2B" stroke-width="2.5"/>',
        '<path d="M36 8 L36 15 M44 8 L44 15 M52 8 L52 15" stroke="#FF8A1F" stroke-width="2"/>',
        '',
    ]
    return gun_stage(80, 24, parts, extras, stage)


PARTS = {
    'flamer_head': HEAD,
    'flamer_flash': svg(40, 24, f'''
  <path d="M0 12 Q10 0 22 4 Q30 0 40 12 Q30 24 22 20 Q10 24 0 12 Z" fill="#FF8A1F" stroke="#D8302E" stroke-width="1.5"/>
  <path d="M6 12 Q14 6 24 9 Q30 12 24 15 Q14 18 6 12 Z" fill="#FFE070"/>'''),
}
for i, s in enumerate(SKINS):
    PARTS[f'flamer_torso_{i+1}'] = torso(60, 80, s['suit'], s['pants'], '#2B2B2B', chest(i), waist=0.02, buckle='#9E9E9E')
    PARTS[f'flamer_arm_{i+1}'] = arm(56, 19, s['suit'], s['trim'], '#2B2B2B')
    PARTS[f'flamer_hat_{i+1}'] = hat(i)
    PARTS[f'flamer_leg_{i+1}'] = leg(26, s['pants'], BOOTS[i][0], knee=BOOTS[i][1], details=shin(i))
    PARTS[f'flamer_tanks_{i+1}'] = tanks(i)
for stage in range(5):
    PARTS[f'flamer_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'pack': ('tanks', 'flamer_tanks_1', 0.36, 0.62, dict(x=-0.3, y=0.08)),
        'armBack': ('arm-back', 'flamer_arm_1', 0.52, 0.18, dict(x=0.21, color='#BDBDBD')),
        'legBack': ('leg-back', 'flamer_leg_1', 0.24, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'flamer_leg_1', 0.26, 0.9, dict(y=-0.45)),
        'body': ('body', 'flamer_torso_1', 0.6, 0.8, {}),
        'head': ('head', 'flamer_head', 0.5, 0.56, dict(y=0.06)),
        'arm': ('arm', 'flamer_arm_1', 0.56, 0.19, dict(x=0.24)),
        'hat': ('hat', 'flamer_hat_1', 0.56, 0.34, dict(x=-0.02, y=0.2)),
    },
    'default': ['pack', 'armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'pack': 'tanks', 'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    'extraSlots': [('pack', 'body', 'armBack')],
    'gun': (0.8, 0.24),
    'flash': ('flamer_flash', 0.4, 0.24),
    'motion': dict(tempo=1.05, stride=0.95, bounce=1.1, recoil=0.4),
    'portrait': portrait('#F0B070', f'''
  <rect x="14" y="74" width="20" height="46" rx="9" fill="{SKINS[0]['tank']}" stroke="{INK}" stroke-width="3"/>
  <path d="M18 120 Q20 92 42 86 L78 86 Q100 92 102 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M22 108 L98 108" stroke="#F2D03A" stroke-width="8"/>''',
                         [(HEAD, 0.5, 0.56, 0, 0.06), (hat(0), 0.56, 0.34, -0.02, 0.2)]),
}
