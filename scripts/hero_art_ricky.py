# Ricky, the rifleman: a lean soldier with an assault rifle. Each skin is its own outfit: the blue rifleman in
# his red headband, the jungle commando in a bush hat and webbing, the red-beret raider in a tactical vest
# and the gold elite in plate armour and a crested helmet.
from art_kit import INK, svg
from hero_kit import SKIN, SKIN_DARK, leg, arm, torso, portrait

# Per skin: suit, its trim, pants and boots.
SKINS = [
    dict(suit='#3A6FD8', trim='#24457F', pants='#3A3F55', boot='#2B2118'),
    dict(suit='#2E9E5B', trim='#1E6A3A', pants='#3E4A2E', boot='#3A2E1E'),
    dict(suit='#C9482F', trim='#8A2A1A', pants='#2B2B33', boot='#1E1E1E'),
    dict(suit='#E0B43A', trim='#9E7A1E', pants='#F2EEE0', boot='#8A6A1E'),
]


def chest(i):
    s = SKINS[i]
    if i == 0:  # a shoulder strap with a pouch, the collar open
        return (f'<path d="M22 6 L30 18 L38 6" fill="none" stroke="{INK}" stroke-width="2"/>'
                '<path d="M16 10 L44 54" stroke="#6B5335" stroke-width="6" stroke-linecap="round"/>'
                f'<rect x="36" y="32" width="10" height="8" rx="1.5" fill="#BFBFBF" stroke="{INK}" stroke-width="1.5"/>')
    if i == 1:  # camouflage blotches under crossed webbing with two grenades
        return (f'<path d="M12 18 Q18 12 24 18 Q20 26 12 24 Z M36 30 Q44 24 50 32 Q44 40 36 36 Z M18 40 Q26 36 30 44 Q22 50 16 46 Z" fill="{s["trim"]}"/>'
                '<path d="M40 16 Q46 12 48 18 Q44 22 40 20 Z" fill="#6B5335"/>'
                '<path d="M16 8 L22 56 M44 8 L38 56" stroke="#4A3A2A" stroke-width="5"/>'
                f'<circle cx="21" cy="30" r="4" fill="#4A5A2A" stroke="{INK}" stroke-width="1.3"/>'
                f'<circle cx="39" cy="30" r="4" fill="#4A5A2A" stroke="{INK}" stroke-width="1.3"/>')
    if i == 2:  # a black tactical vest with magazine pouches and a radio
        return (f'<path d="M12 12 L24 8 L30 20 L36 8 L48 12 L50 52 L10 52 Z" fill="#2B2B33" stroke="{INK}" stroke-width="2"/>'
                + ''.join(f'<rect x="{13 + 9 * k}" y="34" width="7" height="12" rx="1.5" fill="#3E3E48" stroke="{INK}" stroke-width="1.2"/>' for k in range(4))
                + f'<rect x="40" y="14" width="7" height="12" rx="1.5" fill="#4A4A52" stroke="{INK}" stroke-width="1.2"/>'
                '<path d="M45 14 L47 2" stroke="#1E1E28" stroke-width="1.6"/>')
    return (f'<path d="M10 10 Q30 2 50 10 L48 40 Q30 48 12 40 Z" fill="#F6D66A" stroke="{INK}" stroke-width="2"/>'
            '<path d="M30 14 L33.5 22 L42 22 L35 27 L38 35 L30 30 L22 35 L25 27 L18 22 L26.5 22 Z" fill="#3A6FD8" stroke="#1E1E28" stroke-width="1.2"/>'
            f'<path d="M2 8 Q8 2 16 6 L14 18 Q6 18 2 14 Z M58 8 Q52 2 44 6 L46 18 Q54 18 58 14 Z" fill="#C9A82E" stroke="{INK}" stroke-width="1.6"/>')


def hat(i):
    """What he wears over his hair; the rifleman's headband is part of his head."""
    if i == 1:  # a bush hat with a wide soft brim
        return svg(60, 22, f'''
  <path d="M14 14 Q14 2 30 2 Q46 2 46 14 Z" fill="#4A7A3A" stroke="{INK}" stroke-width="2"/>
  <rect x="14" y="10" width="32" height="4" fill="#3A2E1E"/>
  <path d="M1 17 Q30 8 59 17 Q54 22 30 20 Q6 22 1 17 Z" fill="#4A7A3A" stroke="{INK}" stroke-width="2"/>
  <path d="M20 6 L24 10 M36 5 L40 9" stroke="#2E5A2A" stroke-width="2"/>''')
    if i == 2:  # a red beret pulled to one side with a gold badge
        return svg(56, 18, f'''
  <path d="M2 16 Q0 2 24 2 Q50 2 54 12 Q50 16 40 14 L6 17 Z" fill="#A8281E" stroke="{INK}" stroke-width="2"/>
  <path d="M6 15 L42 13" stroke="#6A1A12" stroke-width="3"/>
  <path d="M38 4 L40 9 L45 9 L41 12 L43 16 L38 13 L33 16 L35 12 L31 9 L36 9 Z" fill="#E0B43A" stroke="{INK}" stroke-width="1"/>''')
    # a gold helmet with a red crest and a blue visor
    return svg(56, 34, f'''
  <path d="M14 10 Q20 -2 40 2 Q30 4 26 12 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.5"/>
  <path d="M4 32 Q2 8 28 8 Q54 8 52 26 L54 32 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2.4"/>
  <path d="M32 22 L54 22 L54 30 L34 30 Z" fill="#3A6FD8" stroke="{INK}" stroke-width="1.6"/>
  <path d="M28 8 L28 22" stroke="#9E7A1E" stroke-width="4"/>''')


def hair(band):
    """His head in profile: cropped hair, with the red headband and its tails when `band`."""
    knot = (f'''
  <path d="M7 19 Q25 13 44 19 L44 24 Q25 18 7 24 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.5"/>
  <path d="M7 21 L1 17 M7 23 L0 26" stroke="#C92F2F" stroke-width="3" stroke-linecap="round"/>''' if band else '')
    return svg(50, 56, f'''
  <rect x="19" y="40" width="12" height="12" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="25" cy="28" rx="18" ry="19" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M7 26 Q6 6 26 6 Q44 6 44 20 L36 16 L30 21 L24 15 L16 22 L10 30 Z" fill="#3B2A1E" stroke="{INK}" stroke-width="2"/>{knot}
  <ellipse cx="35" cy="29" rx="3" ry="4" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2"/>
  <circle cx="36.2" cy="29.5" r="1.8" fill="{INK}"/>
  <path d="M30 24 L40 23" stroke="#3B2A1E" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M33 39 Q37 41 41 38" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>
  <ellipse cx="16" cy="31" rx="4" ry="5" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="1.5"/>
  <path d="M42 31 Q46 33 42 35" fill="{SKIN}" stroke="{INK}" stroke-width="1.5"/>
''')


def shin(i):
    """What a skin wears on the legs: the commando's cargo pocket, the raider's holster, gold greaves."""
    s = SKINS[i]
    if i == 1:
        return f'<rect x="5" y="18" width="13" height="14" rx="2" fill="{s["suit"]}" stroke="{INK}" stroke-width="1.4"/>'
    if i == 2:
        return (f'<path d="M3 14 L21 14 M3 24 L21 24" stroke="#1E1E1E" stroke-width="3"/>'
                f'<rect x="8" y="10" width="9" height="18" rx="2" fill="#3E3E48" stroke="{INK}" stroke-width="1.2"/>')
    if i == 3:
        return f'<path d="M4 44 L20 44 L19 66 L5 66 Z" fill="#E0B43A" stroke="{INK}" stroke-width="1.6"/>'
    return ''


def named(kind, i):
    """Skin 1 keeps the rifleman's first part names; the others are numbered by skin."""
    return f'ricky_{kind}' if i == 0 else f'ricky_{kind}_{i+1}'


RICKY_PARTS = {
    'ricky_head': hair(True),
    'ricky_head_bare': hair(False),
    'ricky_gun': svg(70, 14, f'''
  <rect x="14" y="2" width="40" height="7" rx="1.5" fill="#4A4A4A" stroke="{INK}" stroke-width="1.5"/>
  <rect x="52" y="3.5" width="17" height="3.5" fill="#2B2B2B" stroke="{INK}" stroke-width="1"/>
  <path d="M1 3 L16 2.5 L16 9 L3 12.5 Z" fill="#7A5230" stroke="{INK}" stroke-width="1.5"/>
  <path d="M30 8.5 L36 8.5 L33 13.5 L28 13.5 Z" fill="#2B2B2B" stroke="{INK}" stroke-width="1.2"/>
  <path d="M40 8.5 L46 8.5 L47 13 L41 13 Z" fill="#7A5230" stroke="{INK}" stroke-width="1.2"/>
  <rect x="24" y="0.5" width="14" height="2.5" rx="1" fill="#222222"/>
'''),
    'ricky_flash': svg(30, 20, '''
  <path d="M0 10 L12 1 L14 7 L30 10 L14 13 L12 19 Z" fill="#FFD84A" stroke="#FF8A1F" stroke-width="1.5"/>
  <path d="M4 10 L13 5 L22 10 L13 15 Z" fill="#FFF8D0"/>
'''),
}
for i, s in enumerate(SKINS):
    RICKY_PARTS[named('torso', i)] = torso(60, 80, s['suit'], s['pants'], '#4A3A2A', chest(i), waist=0.06)
    RICKY_PARTS[named('arm', i)] = arm(56, 18, s['suit'], s['trim'], '#3B3B3B', skin=SKIN)
    RICKY_PARTS[named('leg', i)] = leg(24, s['pants'], s['boot'], knee='#5A5F75' if i == 0 else None, details=shin(i))
    if i:
        RICKY_PARTS[named('hat', i)] = hat(i)

# Per skin, the hat's size and place over the head bone (the rifleman wears none).
HATS = {1: (0.6, 0.22, dict(y=0.24)), 2: (0.56, 0.18, dict(x=-0.02, y=0.27)), 3: (0.56, 0.34, dict(y=0.18))}


def wear(i):
    worn = {'body': named('torso', i), 'arm': named('arm', i), 'armBack': named('arm', i),
            'legs': named('leg', i), 'legBack': named('leg', i), 'head': 'ricky_head' if i == 0 else 'ricky_head_bare'}
    if i in HATS:
        worn['hat'] = (named('hat', i), *HATS[i])
    return worn


# slot: (attachment name, picture, width, height, placement); the skins below swap pictures in these slots.
LOOK = {
    'parts': RICKY_PARTS,
    'slots': {
        'armBack': ('arm-back', 'ricky_arm', 0.5, 0.16, dict(x=0.21, color='#BDBDBD')),
        'legBack': ('leg-back', 'ricky_leg', 0.22, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'ricky_leg', 0.24, 0.9, dict(y=-0.45)),
        'body': ('body', 'ricky_torso', 0.6, 0.8, {}),
        'head': ('head', 'ricky_head', 0.5, 0.56, dict(y=0.06)),
        'arm': ('arm', 'ricky_arm', 0.56, 0.18, dict(x=0.24)),
        'hat': ('hat', 'ricky_hat_4', 0.56, 0.34, dict(y=0.18)),
    },
    'default': ['armBack', 'legBack', 'legs', 'body', 'head', 'arm'],
    'skins': [wear(i) for i in range(len(SKINS))],
    'guns': ['ricky_gun'] * 5,
    'gunTint': True,
    'flash': ('ricky_flash', 0.3, 0.2),
    'portrait': portrait('#8AB0F0', f'''
  <path d="M16 120 Q18 90 42 84 L78 84 Q102 90 104 120 Z" fill="#3A6FD8" stroke="{INK}" stroke-width="3"/>
  <path d="M48 84 L60 100 L72 84" fill="none" stroke="{INK}" stroke-width="2.5"/>
  <path d="M36 88 L84 120" stroke="#6B5335" stroke-width="9"/>''', [(RICKY_PARTS['ricky_head'], 0.5, 0.56, 0, 0.06)]),
}
