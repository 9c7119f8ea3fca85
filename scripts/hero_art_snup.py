# Snup, the sniper: tall and lean, a scarf over the face and a long scoped rifle.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN, leg, arm, head, torso, flash, portrait

SKINS = [
    dict(suit='#5A5A66', trim='#3A3A44', pants='#33333C'),
    dict(suit='#2E7F8F', trim='#4A6A2A', pants='#2A4A3A'),
    dict(suit='#9E3A3A', trim='#5E1E1E', pants='#2B2B33'),
    dict(suit='#1E1E28', trim='#E0B43A', pants='#2B2B33'),
]
HAT = (54, 40)


def chest(i):
    s = SKINS[i]
    if i == 0:  # cloak edges and a strap of rounds
        return (f'<path d="M8 8 L4 60 M42 8 L46 60" stroke="{s["trim"]}" stroke-width="5"/>'
                f'<path d="M12 12 L38 50" stroke="#6B5335" stroke-width="5" stroke-linecap="round"/>'
                + ''.join(f'<rect x="{15 + 5 * k}" y="{15 + 7 * k}" width="3" height="6" fill="#E0B43A"/>' for k in range(4)))
    if i == 1:  # ghillie leaves hanging off the shoulders
        return ''.join(f'<path d="M{4 + 7 * k} {6 + (k % 2) * 5} q3 10 -1 16 q-4 -8 1 -16 Z" fill="{"#4A6A2A" if k % 2 else "#6A8A3A"}" stroke="{INK}" stroke-width="1"/>' for k in range(7))
    if i == 2:  # an officer's tunic with buttons
        return (f'<path d="M25 8 L25 60" stroke="{s["trim"]}" stroke-width="3"/>'
                + ''.join(f'<circle cx="29" cy="{14 + 9 * k}" r="2" fill="#E0B43A" stroke="{INK}" stroke-width="0.8"/>' for k in range(5)))
    return (f'<path d="M10 10 L40 10 L38 40 L12 40 Z" fill="#2B2B33" stroke="{s["trim"]}" stroke-width="2"/>'
            f'<path d="M25 16 L29 24 L25 32 L21 24 Z" fill="{s["trim"]}"/>')


def hat(i):
    w, h = HAT
    if i == 0:  # a hood framing the face
        return svg(w, h, f'''
  <path d="M4 38 Q0 4 28 2 Q52 2 52 20 L44 20 Q30 12 16 20 L14 38 Z" fill="#4A4A55" stroke="{INK}" stroke-width="2.2"/>''')
    if i == 1:  # a boonie hat with leaves
        return svg(w, h, f'''
  <path d="M0 28 Q4 22 10 22 Q12 6 28 6 Q44 6 46 22 Q52 22 54 28 Z" fill="#5A7A3A" stroke="{INK}" stroke-width="2"/>
  <path d="M14 10 q4 -8 8 0 M30 6 q5 -8 9 1 M20 20 q4 -6 8 0" fill="#7A9A4A" stroke="{INK}" stroke-width="1.2"/>''')
    if i == 2:  # a beret and an eye patch strap
        return svg(w, h, f'''
  <path d="M6 26 Q4 10 24 8 Q48 6 50 18 Q44 26 6 26 Z" fill="#7A1E1E" stroke="{INK}" stroke-width="2"/>
  <circle cx="40" cy="14" r="4" fill="#E0B43A" stroke="{INK}" stroke-width="1"/>
  <path d="M8 26 L44 36" stroke="{INK}" stroke-width="2"/>''')
    return svg(w, h, f'''
  <path d="M4 30 Q4 4 28 4 Q52 4 52 30 Z" fill="#2B2B33" stroke="#E0B43A" stroke-width="2.4"/>
  <rect x="30" y="18" width="22" height="10" rx="3" fill="#1E1E28" stroke="#E0B43A" stroke-width="1.5"/>
  <circle cx="46" cy="23" r="3.5" fill="#6CF08A"/><path d="M10 4 L6 0" stroke="#E0B43A" stroke-width="2"/>''')


HEAD = head(46, 58, SKIN, back=f'''
  <path d="M6 24 Q6 8 24 8 Q40 8 40 18 Q30 14 20 18 L10 34 Z" fill="#1E1E28" stroke="{INK}" stroke-width="1.5"/>''',
            front=f'''
  <path d="M10 38 Q24 44 42 34 L42 44 Q26 52 12 46 Z" fill="#3A3A44" stroke="{INK}" stroke-width="1.8"/>''',
            face=(23, 30, 17, 21), mouth=False)


def gun(stage):
    """The long rifle: camo wrap at 2, a bipod at 3, a silencer at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#2B2B2B'
    stock = '#E0B43A' if stage == 4 else '#4A4A40'
    parts = [f'<path d="M0 6 L22 6 L22 12 L6 15 L0 14 Z" fill="{stock}" stroke="{INK}" stroke-width="1.4"/>',
             f'<rect x="20" y="6" width="36" height="6" rx="1.5" fill="{metal}" stroke="{INK}" stroke-width="1.3"/>',
             f'<rect x="54" y="7.5" width="40" height="3" fill="{metal}" stroke="{INK}" stroke-width="0.8"/>',
             f'<rect x="26" y="0.5" width="24" height="5" rx="2" fill="#1E1E28" stroke="{INK}" stroke-width="1"/>',
             '<circle cx="49" cy="3" r="1.8" fill="#8FD3FF"/>',
             f'<path d="M26 12 L30 12 L28 16 L24 16 Z" fill="#2B2B2B"/>']
    extras = [
        '<path d="M58 7 L62 11 M66 7 L70 11 M74 7 L78 11" stroke="#6A8A3A" stroke-width="2"/>',
        f'<path d="M60 10 L56 16 M60 10 L64 16" stroke="{INK}" stroke-width="1.4"/>',
        f'<rect x="92" y="6" width="16" height="6" rx="2" fill="#3B3B3B" stroke="{INK}" stroke-width="1"/>',
        '<path d="M22 9 L56 9" stroke="#FFF1A8" stroke-width="1.2"/>',
    ]
    return gun_stage(110, 16, parts, extras, stage)


PARTS = {
    'snup_head': HEAD,
    'snup_flash': flash(26, 14, '#CFF3FF', '#FFFFFF', '#6FB8E0'),
}
for i, s in enumerate(SKINS):
    PARTS[f'snup_torso_{i+1}'] = torso(50, 82, s['suit'], s['pants'], '#2B2118', chest(i), waist=0.0, buckle='#9E9E9E')
    PARTS[f'snup_arm_{i+1}'] = arm(58, 16, s['suit'], s['trim'], '#2B2B2B')
    PARTS[f'snup_leg_{i+1}'] = leg(22, s['pants'], '#1E1E1E', knee=s['trim'])
    PARTS[f'snup_hat_{i+1}'] = hat(i)
for stage in range(5):
    PARTS[f'snup_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'armBack': ('arm-back', 'snup_arm_1', 0.54, 0.15, dict(x=0.22, color='#BDBDBD')),
        'legBack': ('leg-back', 'snup_leg_1', 0.2, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'snup_leg_1', 0.22, 0.9, dict(y=-0.45)),
        'body': ('body', 'snup_torso_1', 0.5, 0.82, {}),
        'head': ('head', 'snup_head', 0.46, 0.58, dict(y=0.08)),
        'arm': ('arm', 'snup_arm_1', 0.58, 0.16, dict(x=0.24)),
        'hat': ('hat', 'snup_hat_1', 0.54, 0.4, dict(y=0.18)),
    },
    'default': ['armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    'legs': (0.06, -0.07),
    'armBack': {'x': -0.1},
    'gun': (1.1, 0.16),
    'flash': ('snup_flash', 0.26, 0.14),
    'motion': dict(tempo=1.05, stride=1.15, bounce=0.7, recoil=0.6),
    'portrait': portrait('#9AA0B8', f'''
  <path d="M20 120 Q22 92 44 86 L76 86 Q98 92 100 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M40 88 L70 120" stroke="#6B5335" stroke-width="7"/>''',
                         [(HEAD, 0.46, 0.58, 0, 0.08), (hat(0), 0.54, 0.4, 0, 0.18)]),
}
