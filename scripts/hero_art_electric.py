# Electric, the mad inventor: wild white hair, goggles, a lab coat, a battery on the back and a coil gun.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN, leg, arm, head, torso, flash, portrait

SKINS = [
    dict(suit='#2EB8C9', trim='#F2F2F2', pants='#2A3A4A', glow='#9FF3FF'),
    dict(suit='#2E4F9E', trim='#9FB8F2', pants='#1E2A4A', glow='#7FB0FF'),
    dict(suit='#6A3A9E', trim='#C89FF2', pants='#2A1E3A', glow='#E08AFF'),
    dict(suit='#F2F2F2', trim='#E0B43A', pants='#3A3A44', glow='#FFE070'),
]
HAT = (62, 40)


def chest(i):
    s = SKINS[i]
    bolt = f'<path d="M34 12 L24 30 L32 30 L26 46 L40 24 L32 24 Z" fill="{s["glow"]}" stroke="{INK}" stroke-width="1.5"/>'
    if i == 0:  # the lab coat over the suit
        return f'<path d="M4 8 L18 6 L20 62 L4 62 Z M56 8 L42 6 L40 62 L56 62 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="1.8"/>' + bolt
    if i == 1:  # circuit traces
        return bolt + f'<path d="M8 14 L16 14 L16 24 M52 14 L44 14 L44 36 L50 36" fill="none" stroke="{s["trim"]}" stroke-width="2"/><circle cx="16" cy="26" r="2" fill="{s["trim"]}"/><circle cx="50" cy="38" r="2" fill="{s["trim"]}"/>'
    if i == 2:  # a glowing reactor core
        return f'<circle cx="30" cy="28" r="12" fill="#2A1E3A" stroke="{INK}" stroke-width="2"/><circle cx="30" cy="28" r="7" fill="{s["glow"]}"/>'
    return f'<path d="M4 8 L18 6 L20 62 L4 62 Z M56 8 L42 6 L40 62 L56 62 Z" fill="#E0B43A" stroke="{INK}" stroke-width="1.8"/>' + bolt


def hat(i):
    w, h = HAT
    s = SKINS[i]
    if i == 0:  # wild white hair and goggles pushed up
        return svg(w, h, f'''
  <path d="M4 34 L0 20 L10 22 L6 6 L18 14 L22 0 L30 12 L38 0 L42 14 L54 6 L50 22 L62 20 L56 34 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="2"/>
  <rect x="12" y="26" width="40" height="8" rx="4" fill="#3A3A3A" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="40" cy="30" r="5" fill="{s['glow']}" stroke="{INK}" stroke-width="1.5"/>''')
    if i == 1:  # headphones with antennas
        return svg(w, h, f'''
  <path d="M10 40 Q8 14 31 14 Q54 14 52 40" fill="none" stroke="#2B2B33" stroke-width="5"/>
  <path d="M18 16 L12 2 M44 16 L50 2" stroke="{INK}" stroke-width="2"/>
  <circle cx="12" cy="3" r="3" fill="{s['glow']}"/><circle cx="50" cy="3" r="3" fill="{s['glow']}"/>
  <rect x="2" y="28" width="12" height="12" rx="4" fill="#3A3A44" stroke="{INK}" stroke-width="1.5"/>''')
    if i == 2:  # a glass dome helmet
        return svg(w, h, f'''
  <path d="M2 40 Q2 2 31 2 Q60 2 60 40" fill="{s['glow']}" fill-opacity="0.35" stroke="{INK}" stroke-width="2.2"/>
  <path d="M12 14 Q18 8 26 8" fill="none" stroke="#FFFFFF" stroke-width="3"/>
  <rect x="0" y="36" width="62" height="4" fill="#4A4A52"/>''')
    return svg(w, h, f'''
  <path d="M6 40 L8 14 L18 22 L22 4 L31 18 L40 4 L44 22 L54 14 L56 40 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2"/>
  <path d="M31 20 L26 30 L32 30 L28 38 L38 26 L32 26 Z" fill="#FFFFFF"/>''')


HEAD = head(52, 56, SKIN, front=f'''
  <path d="M34 40 Q38 44 42 40" fill="none" stroke="{INK}" stroke-width="1.8"/>
  <path d="M40 34 L48 36 L40 38" fill="none" stroke="#C0C0C0" stroke-width="1.5"/>''', face=(25, 30, 18, 19), mouth=False)


def gun(stage):
    """The coil gun: two coils, a third at 2, a battery at 3, prongs at 4, gold at 5."""
    s = SKINS[0]
    metal = '#C9A82E' if stage == 4 else '#3A4A6A'
    coils = 3 if stage >= 1 else 2
    parts = [f'<path d="M0 6 L18 5 L18 13 L4 17 Z" fill="#2B2B33" stroke="{INK}" stroke-width="1.4"/>',
             f'<rect x="16" y="5" width="44" height="9" rx="3" fill="{metal}" stroke="{INK}" stroke-width="1.5"/>',
             *(f'<rect x="{26 + 10 * k}" y="2" width="6" height="15" rx="2" fill="#D88A2E" stroke="{INK}" stroke-width="1.2"/>' for k in range(coils)),
             f'<circle cx="64" cy="9.5" r="5" fill="{s["glow"]}" stroke="{INK}" stroke-width="1.5"/>',
             '<path d="M22 14 L26 14 L24 19 L20 19 Z" fill="#2B2B2B"/>']
    extras = [
        '',
        f'<rect x="2" y="0" width="12" height="6" rx="1.5" fill="#3A3A3A" stroke="{INK}" stroke-width="1"/><rect x="4" y="1.5" width="6" height="3" fill="{s["glow"]}"/>',
        f'<path d="M66 5 L72 1 M66 14 L72 18 M69 9.5 L72 9.5" stroke="{INK}" stroke-width="1.6"/>',
        '',
    ]
    return gun_stage(72, 20, parts, extras, stage)


PARTS = {
    'electric_head': HEAD,
    'electric_flash': svg(30, 20, f'''
  <path d="M0 10 L8 2 L12 9 L20 1 L18 10 L30 10 L20 13 L22 19 L12 12 L8 18 Z" fill="#9FF3FF" stroke="#3A8CFF" stroke-width="1.5"/>'''),
}
for i, s in enumerate(SKINS):
    PARTS[f'electric_torso_{i+1}'] = torso(60, 80, s['suit'], s['pants'], '#2B2B33', chest(i), waist=0.06, buckle=s['glow'])
    PARTS[f'electric_arm_{i+1}'] = arm(56, 17, '#F2F2F2' if i == 0 else s['suit'], s['trim'], '#2B2B33', skin=SKIN)
    PARTS[f'electric_leg_{i+1}'] = leg(24, s['pants'], '#3A3A44', knee=s['suit'])
    PARTS[f'electric_hat_{i+1}'] = hat(i)
    PARTS[f'electric_battery_{i+1}'] = svg(28, 48, f'''
  <rect x="2" y="6" width="24" height="40" rx="4" fill="#3A3A44" stroke="{INK}" stroke-width="2.2"/>
  <rect x="8" y="0" width="12" height="8" rx="2" fill="#9E9EA8" stroke="{INK}" stroke-width="1.5"/>
  <rect x="7" y="14" width="14" height="{6 + 6 * i}" rx="2" fill="{s['glow']}"/>''')
for stage in range(5):
    PARTS[f'electric_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'pack': ('battery', 'electric_battery_1', 0.28, 0.48, dict(x=-0.3, y=0.1)),
        'armBack': ('arm-back', 'electric_arm_1', 0.52, 0.16, dict(x=0.21, color='#BDBDBD')),
        'legBack': ('leg-back', 'electric_leg_1', 0.22, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'electric_leg_1', 0.24, 0.9, dict(y=-0.45)),
        'body': ('body', 'electric_torso_1', 0.6, 0.8, {}),
        'head': ('head', 'electric_head', 0.52, 0.56, dict(y=0.06)),
        'arm': ('arm', 'electric_arm_1', 0.56, 0.17, dict(x=0.24)),
        'hat': ('hat', 'electric_hat_1', 0.62, 0.4, dict(y=0.22)),
    },
    'default': ['pack', 'armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'pack': 'battery', 'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    'extraSlots': [('pack', 'body', 'armBack')],
    'gun': (0.72, 0.2),
    'flash': ('electric_flash', 0.3, 0.2),
    'motion': dict(tempo=0.9, stride=1.0, bounce=1.2, recoil=0.8),
    'portrait': portrait('#8AE0EA', f'''
  <path d="M16 120 Q18 90 42 84 L78 84 Q102 90 104 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M24 92 L44 86 L46 120 L22 120 Z M96 92 L76 86 L74 120 L98 120 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="2"/>
  <path d="M62 92 L54 106 L60 106 L56 118 L68 102 L62 102 Z" fill="{SKINS[0]['glow']}" stroke="{INK}" stroke-width="1.5"/>''',
                         [(HEAD, 0.52, 0.56, 0, 0.06), (hat(0), 0.62, 0.4, 0, 0.22)]),
}
