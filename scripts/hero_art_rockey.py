# Rockey, the demolition man: broad, bearded, a rocket pack on his back and a bazooka on his arm.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN, leg, arm, head, torso, flash, portrait

# Per skin: suit, its trim, pants and what he wears on the head.
SKINS = [
    dict(suit='#8F6A2E', trim='#5E4420', pants='#4A4030'),
    dict(suit='#2F4F8F', trim='#1C3060', pants='#2A3550'),
    dict(suit='#6A6E78', trim='#3E424C', pants='#34363E'),
    dict(suit='#E0B43A', trim='#9E7A1E', pants='#5A3A1E'),
]

BODY = (70, 80)
HAT = (62, 34)


def chest(i):
    s = SKINS[i]
    if i == 0:  # a bandolier of spare warheads
        return (f'<path d="M14 10 L56 58" stroke="{s["trim"]}" stroke-width="9" stroke-linecap="round"/>'
                + ''.join(f'<rect x="{18 + 8 * k}" y="{12 + 9 * k}" width="6" height="8" rx="2" fill="#C9482F" stroke="{INK}" stroke-width="1.2"/>' for k in range(5)))
    if i == 1:  # navy fatigues with pockets and a shoulder star
        return (f'<rect x="14" y="24" width="16" height="14" rx="2" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.5"/>'
                f'<rect x="40" y="24" width="16" height="14" rx="2" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.5"/>'
                '<path d="M48 8 L50 13 L55 13 L51 16 L53 21 L48 18 L43 21 L45 16 L41 13 L46 13 Z" fill="#F2F2F2"/>')
    if i == 2:  # urban armour plates
        return (f'<rect x="12" y="14" width="46" height="34" rx="5" fill="#9AA0AA" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M12 31 L58 31 M35 14 L35 48" stroke="{INK}" stroke-width="1.5"/>'
                '<rect x="6" y="4" width="20" height="14" rx="5" fill="#9AA0AA" stroke="#1E1E28" stroke-width="2"/>')
    return (f'<path d="M12 12 Q35 4 58 12 L56 46 Q35 54 14 46 Z" fill="#F6D66A" stroke="{INK}" stroke-width="2"/>'
            '<path d="M35 18 L39 28 L49 28 L41 34 L44 44 L35 38 L26 44 L29 34 L21 28 L31 28 Z" fill="#C9482F" stroke="#1E1E28" stroke-width="1.2"/>')


def shin(i):
    """Per skin: a thigh pocket, laced jump boots, steel shin guards, gold-striped red boots."""
    s = SKINS[i]
    if i == 0:
        return f'<rect x="6" y="12" width="15" height="14" rx="2" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.4"/>'
    if i == 1:
        return (f'<rect x="5" y="16" width="16" height="16" rx="2" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.4"/>'
                '<path d="M6 70 L22 70 M6 75 L22 75 M6 80 L22 80" stroke="#9E9EA8" stroke-width="1.6"/>')
    if i == 2:
        return f'<path d="M5 48 L23 48 L22 68 L6 68 Z" fill="#9AA0AA" stroke="{INK}" stroke-width="1.8"/><path d="M14 50 L14 66" stroke="#6A6E78" stroke-width="2"/>'
    return f'<path d="M2 72 L26 72" stroke="#E0B43A" stroke-width="4"/><circle cx="14" cy="41" r="3" fill="#C92F2F" stroke="{INK}" stroke-width="1"/>'


# Per skin: boots and kneepads.
BOOTS = [('#2B2118', '#5E5040'), ('#1E1E1E', None), ('#3E424C', '#9AA0AA'), ('#C9482F', '#E0B43A')]


def hat(i):
    w, h = HAT
    if i == 0:  # knit cap
        return svg(w, h, f'''
  <path d="M6 30 Q4 4 31 3 Q58 4 56 30 Z" fill="#5A6A3A" stroke="{INK}" stroke-width="2.2"/>
  <rect x="4" y="24" width="54" height="9" rx="3" fill="#46542C" stroke="{INK}" stroke-width="2"/>
  <circle cx="31" cy="4" r="3.5" fill="#46542C" stroke="{INK}" stroke-width="1.5"/>''')
    if i == 1:  # army helmet with goggles
        return svg(w, h, f'''
  <path d="M2 30 Q2 2 31 2 Q60 2 60 30 Z" fill="#3E4F7A" stroke="{INK}" stroke-width="2.4"/>
  <rect x="12" y="20" width="36" height="9" rx="4" fill="#2B2B2B" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="40" cy="24.5" r="4" fill="#8FD3FF" stroke="{INK}" stroke-width="1.5"/>''')
    if i == 2:  # steel helmet with a visor over the eyes
        return svg(w, h, f'''
  <path d="M4 22 Q4 1 31 1 Q58 1 58 22 L60 33 L30 33 L30 24 L4 24 Z" fill="#8A8F99" stroke="{INK}" stroke-width="2.4"/>
  <rect x="30" y="22" width="30" height="7" rx="2" fill="#E04A3A" stroke="{INK}" stroke-width="1.5"/>''')
    return svg(w, h, f'''
  <path d="M26 8 Q30 -2 46 2 Q38 4 34 10 Z" fill="#C92F2F" stroke="{INK}" stroke-width="1.5"/>
  <path d="M4 32 Q2 8 31 6 Q60 8 58 32 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2.4"/>
  <path d="M31 6 L31 32" stroke="#9E7A1E" stroke-width="4"/>''')


HEAD = head(56, 56, SKIN, front=f'''
  <path d="M28 36 Q30 54 44 52 Q54 48 50 34 Q44 40 36 38 Z" fill="#6B3E1E" stroke="{INK}" stroke-width="2"/>
  <path d="M38 40 L48 40" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>''', face=(28, 30, 21, 19), mouth=False)


def gun(stage):
    """The bazooka: a sight at stage 2, stripes at 3, a second tube at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#4A5A3A'
    dark = '#8A6A1E' if stage == 4 else '#34402A'
    parts = [f'<path d="M60 9 Q72 4 80 13 Q72 22 60 17 Z" fill="#C9482F" stroke="{INK}" stroke-width="1.5"/>',
             f'<rect x="2" y="8" width="62" height="10" rx="2" fill="{metal}" stroke="{INK}" stroke-width="1.6"/>',
             f'<path d="M0 6 L8 8 L8 18 L0 20 Z" fill="{dark}" stroke="{INK}" stroke-width="1.4"/>',
             f'<rect x="12" y="17" width="6" height="8" rx="1.5" fill="{dark}" stroke="{INK}" stroke-width="1.2"/>',
             f'<rect x="30" y="17" width="5" height="7" rx="1.5" fill="#2B2B2B" stroke="{INK}" stroke-width="1.2"/>']
    extras = [
        f'<rect x="22" y="3" width="14" height="6" rx="1.5" fill="#2B2B2B" stroke="{INK}" stroke-width="1.2"/><circle cx="34" cy="6" r="2" fill="#8FD3FF"/>',
        '<path d="M44 8 L44 18 M50 8 L50 18" stroke="#E0B43A" stroke-width="2.5"/>',
        f'<rect x="40" y="0.5" width="40" height="6" rx="2" fill="{dark}" stroke="{INK}" stroke-width="1.2"/>'
        f'<path d="M78 0 Q84 3.5 78 7 Z" fill="#C9482F"/>',
        '<path d="M2 13 L64 13" stroke="#FFF1A8" stroke-width="1.5"/>',
    ]
    return gun_stage(84, 26, parts, extras, stage)


PARTS = {
    'rockey_head': HEAD,
    'rockey_pack': svg(34, 60, f'''
  <rect x="3" y="8" width="28" height="50" rx="5" fill="#5A4A2A" stroke="{INK}" stroke-width="2.2"/>
  <path d="M7 10 Q10 0 13 10 Z M15 10 Q18 0 21 10 Z M23 10 Q26 0 29 10 Z" fill="#C9482F" stroke="{INK}" stroke-width="1.3"/>
  <rect x="6" y="28" width="22" height="6" fill="#3A2E1A"/>'''),
    'rockey_flash': flash(36, 22, '#FF9A3A', '#FFF1A8', '#D8502E'),
}
for i, s in enumerate(SKINS):
    PARTS[f'rockey_torso_{i+1}'] = torso(*BODY, s['suit'], s['pants'], '#3A2E1A', chest(i), waist=0.06)
    PARTS[f'rockey_arm_{i+1}'] = arm(58, 20, s['suit'], s['trim'], '#3B3B3B', skin=SKIN)
    PARTS[f'rockey_hat_{i+1}'] = hat(i)
    PARTS[f'rockey_leg_{i+1}'] = leg(28, s['pants'], BOOTS[i][0], knee=BOOTS[i][1], details=shin(i))
for stage in range(5):
    PARTS[f'rockey_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'pack': ('pack', 'rockey_pack', 0.34, 0.6, dict(x=-0.3, y=0.06)),
        'armBack': ('arm-back', 'rockey_arm_1', 0.52, 0.18, dict(x=0.2, color='#BDBDBD')),
        'legBack': ('leg-back', 'rockey_leg_1', 0.26, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'rockey_leg_1', 0.28, 0.9, dict(y=-0.45)),
        'body': ('body', 'rockey_torso_1', 0.7, 0.8, {}),
        'head': ('head', 'rockey_head', 0.56, 0.56, dict(y=0.06)),
        'arm': ('arm', 'rockey_arm_1', 0.58, 0.2, dict(x=0.24)),
        'hat': ('hat', 'rockey_hat_1', 0.62, 0.34, dict(y=0.2)),
    },
    'default': ['pack', 'armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    'extraSlots': [('pack', 'body', 'armBack')],
    'legs': (0.09, -0.1),
    'gun': (0.84, 0.26),
    'flash': ('rockey_flash', 0.36, 0.22),
    'motion': dict(tempo=1.15, stride=0.8, bounce=1.4, recoil=1.8),
    'portrait': portrait('#D8B070', f'''
  <path d="M10 120 Q12 90 38 84 L82 84 Q108 90 110 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M30 86 L60 120" stroke="{SKINS[0]['trim']}" stroke-width="10"/>''',
                         [(HEAD, 0.56, 0.56, 0, 0.06), (hat(0), 0.62, 0.34, 0, 0.2)]),
}
