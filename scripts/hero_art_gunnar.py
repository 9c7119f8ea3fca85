# Gunnar, the heavy gunner: a giant in shoulder armour with a mohawk, spinning a gatling gun.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN_DARK, leg, arm, head, torso, flash, portrait

TAN = '#D8A47E'
SKINS = [
    dict(suit='#7A3AA8', trim='#4E2470', pants='#33283E', plate='#9E9EA8'),
    dict(suit='#4A6A2A', trim='#2E4A1A', pants='#3A3A2A', plate='#6A7A4A'),
    dict(suit='#8A2E2E', trim='#4E1A1A', pants='#2B2B2B', plate='#3A3A3A'),
    dict(suit='#E0B43A', trim='#9E7A1E', pants='#4A3A1E', plate='#F6D66A'),
]
HAT = (70, 44)


def chest(i):
    s = SKINS[i]
    pads = (f'<path d="M0 8 Q10 -2 26 6 L24 22 Q10 24 2 20 Z" fill="{s["plate"]}" stroke="{INK}" stroke-width="2.2"/>'
            f'<path d="M80 8 Q70 -2 54 6 L56 22 Q70 24 78 20 Z" fill="{s["plate"]}" stroke="{INK}" stroke-width="2.2"/>')
    if i == 0:  # bare-armed vest with an ammo belt
        return pads + f'<path d="M16 14 L64 60" stroke="#6B5335" stroke-width="8"/>' + ''.join(
            f'<rect x="{20 + 8 * k}" y="{16 + 8 * k}" width="4" height="8" fill="#E0B43A" stroke="{INK}" stroke-width="0.8"/>' for k in range(6))
    if i == 1:  # camo blotches
        return pads + ''.join(f'<ellipse cx="{cx}" cy="{cy}" rx="8" ry="5" fill="#2E4A1A"/>' for cx, cy in ((24, 36), (54, 30), (40, 52), (60, 56)))
    if i == 2:  # a riveted chest plate
        return pads + f'<rect x="18" y="20" width="44" height="34" rx="4" fill="{s["plate"]}" stroke="{INK}" stroke-width="2"/>' + ''.join(
            f'<circle cx="{x}" cy="{y}" r="1.8" fill="#9E9E9E"/>' for x in (22, 58) for y in (24, 50))
    return pads + f'<path d="M40 22 L50 32 L40 52 L30 32 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.5"/><path d="M14 58 L66 58" stroke="#F6D66A" stroke-width="4"/>'


def hat(i):
    w, h = HAT
    if i == 0:  # a tall mohawk
        return svg(w, h, f'''
  <path d="M18 42 L16 14 L24 22 L26 4 L34 18 L38 2 L44 18 L50 8 L52 42 Z" fill="#C92F2F" stroke="{INK}" stroke-width="2"/>''')
    if i == 1:  # an army helmet with a net
        return svg(w, h, f'''
  <path d="M4 42 Q4 14 35 14 Q66 14 66 42 Z" fill="#4A5A2A" stroke="{INK}" stroke-width="2.4"/>
  <path d="M10 32 L60 32 M14 24 L56 24 M24 16 L24 42 M35 14 L35 42 M46 16 L46 42" stroke="#2E3A1A" stroke-width="1.2"/>''')
    if i == 2:  # a spiked iron helmet with a slit
        return svg(w, h, f'''
  <path d="M4 44 Q2 14 35 12 Q68 14 66 44 L60 44 L60 36 L36 36 L36 44 Z" fill="#4A4A52" stroke="{INK}" stroke-width="2.4"/>
  <path d="M20 16 L24 2 L28 13 M33 12 L36 0 L39 12 M44 13 L48 2 L52 16" fill="#9E9EA8" stroke="{INK}" stroke-width="1.5"/>
  <rect x="36" y="36" width="30" height="4" fill="#FF5A3A"/>''')
    return svg(w, h, f'''
  <path d="M8 26 Q0 16 4 2 Q10 16 18 20 Z M62 26 Q70 16 66 2 Q60 16 52 20 Z" fill="#F6F2E6" stroke="{INK}" stroke-width="1.8"/>
  <path d="M8 42 Q6 16 35 16 Q64 16 62 42 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2.4"/>
  <path d="M35 16 L35 42 M8 34 L62 34" stroke="#9E7A1E" stroke-width="3"/>''')


HEAD = head(64, 60, TAN, back=f'''
  <path d="M10 40 Q6 16 32 12 Q56 14 56 34 Z" fill="{TAN}"/>''',
            front=f'''
  <path d="M30 44 Q40 58 56 46 L56 38 Q44 44 32 38 Z" fill="#3B2A1E" stroke="{INK}" stroke-width="1.8"/>
  <path d="M34 22 L40 26" stroke="#A86A4A" stroke-width="2"/>''', face=(32, 33, 24, 22))


def gun(stage):
    """The gatling: six barrels, an ammo box at 2, a shroud at 3, a drum at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#4A4A52'
    parts = [f'<rect x="0" y="4" width="30" height="20" rx="4" fill="{metal}" stroke="{INK}" stroke-width="1.8"/>',
             *(f'<rect x="28" y="{6 + 4 * k}" width="60" height="3" fill="#2B2B2B" stroke="{INK}" stroke-width="0.6"/>' for k in range(4)),
             f'<rect x="44" y="4" width="5" height="20" rx="1" fill="{metal}" stroke="{INK}" stroke-width="1.2"/>',
             f'<rect x="80" y="4" width="6" height="20" rx="1" fill="{metal}" stroke="{INK}" stroke-width="1.2"/>',
             f'<rect x="8" y="0" width="12" height="5" rx="2" fill="#2B2B2B" stroke="{INK}" stroke-width="1"/>']
    extras = [
        f'<rect x="4" y="22" width="18" height="8" rx="1.5" fill="#5A6A3A" stroke="{INK}" stroke-width="1.2"/>',
        f'<rect x="30" y="2" width="40" height="8" rx="3" fill="{metal}" stroke="{INK}" stroke-width="1.4"/>',
        f'<circle cx="14" cy="26" r="6" fill="#3B3B3B" stroke="{INK}" stroke-width="1.4"/><circle cx="14" cy="26" r="2" fill="#E0B43A"/>',
        '<path d="M2 14 L28 14" stroke="#FFF1A8" stroke-width="2"/>',
    ]
    return gun_stage(90, 32, parts, extras, stage)


PARTS = {
    'gunnar_head': HEAD,
    'gunnar_flash': flash(34, 26, '#FFF1A8', '#FFFFFF', '#FFB040'),
}
for i, s in enumerate(SKINS):
    PARTS[f'gunnar_torso_{i+1}'] = torso(80, 86, s['suit'], s['pants'], '#2B2B2B', chest(i), waist=0.12, buckle='#9E9E9E')
    # The vest skin leaves the arms bare.
    PARTS[f'gunnar_arm_{i+1}'] = arm(60, 24, TAN if i == 0 else s['suit'], s['trim'], '#2B2B2B', skin=TAN)
    PARTS[f'gunnar_leg_{i+1}'] = leg(32, s['pants'], '#1E1E1E', knee=s['plate'])
    PARTS[f'gunnar_hat_{i+1}'] = hat(i)
for stage in range(5):
    PARTS[f'gunnar_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'armBack': ('arm-back', 'gunnar_arm_1', 0.56, 0.22, dict(x=0.22, color='#BDBDBD')),
        'legBack': ('leg-back', 'gunnar_leg_1', 0.3, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'gunnar_leg_1', 0.32, 0.9, dict(y=-0.45)),
        'body': ('body', 'gunnar_torso_1', 0.8, 0.86, dict(y=0.04)),
        'head': ('head', 'gunnar_head', 0.64, 0.6, dict(y=0.1)),
        'arm': ('arm', 'gunnar_arm_1', 0.6, 0.24, dict(x=0.24)),
        'hat': ('hat', 'gunnar_hat_1', 0.7, 0.44, dict(y=0.3)),
    },
    'default': ['armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    'legs': (0.11, -0.12),
    'armBack': {'x': -0.2},
    'gun': (0.9, 0.32),
    'flash': ('gunnar_flash', 0.34, 0.26),
    'motion': dict(tempo=1.25, stride=0.75, bounce=1.6, recoil=0.5),
    'portrait': portrait('#B88AD8', f'''
  <path d="M4 120 Q6 86 36 80 L84 80 Q114 86 116 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M6 96 Q16 78 38 84 L36 104 Q18 106 8 102 Z M114 96 Q104 78 82 84 L84 104 Q102 106 112 102 Z" fill="{SKINS[0]['plate']}" stroke="{INK}" stroke-width="2.5"/>''',
                         [(HEAD, 0.64, 0.6, 0, 0.1), (hat(0), 0.7, 0.44, 0, 0.3)], scale=1.0, centre=(60, 66)),
}
