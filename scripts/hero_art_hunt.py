# Hunt, the gunslinger: a long duster coat, a wide-brimmed hat and a pistol in each hand.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN, leg, arm, head, torso, flash, portrait

SKINS = [
    dict(suit='#C9482F', trim='#8A2A1A', pants='#4A3A2A'),
    dict(suit='#2E4F9E', trim='#1C3060', pants='#2A2A38'),
    dict(suit='#2E5A3A', trim='#1E3A26', pants='#2B2B2B'),
    dict(suit='#F2EEE0', trim='#E0B43A', pants='#6B5335'),
]
HAT = (76, 30)


def coat(i):
    s = SKINS[i]
    lapels = f'<path d="M20 6 L31 30 L42 6" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.8"/>'
    if i == 0:  # a bandana knotted at the neck
        return lapels + '<path d="M22 4 L31 16 L40 4 Z" fill="#3A6FD8" stroke="#1E1E28" stroke-width="1.2"/>'
    if i == 1:  # a sheriff's star
        return lapels + '<path d="M46 24 L48 29 L53 29 L49 32 L51 37 L46 34 L41 37 L43 32 L39 29 L44 29 Z" fill="#E0B43A" stroke="#1E1E28" stroke-width="1"/>'
    if i == 2:  # a poncho over the coat
        return f'<path d="M4 10 L58 10 L50 44 L31 52 L12 44 Z" fill="#6B8A3A" stroke="{INK}" stroke-width="2"/><path d="M10 24 L52 24 M14 34 L48 34" stroke="#C9482F" stroke-width="3"/>'
    return lapels + '<path d="M8 40 L54 40" stroke="#E0B43A" stroke-width="3"/><circle cx="31" cy="36" r="3" fill="#E0B43A"/>'


def hat(i):
    w, h = HAT
    crown = {0: '#6B4A2A', 1: '#2B2B33', 2: '#1E1E1E', 3: '#F6F2E6'}[i]
    band = {0: '#3B2A1E', 1: '#E0B43A', 2: '#C9482F', 3: '#E0B43A'}[i]
    top = 'Q38 -2 50 6' if i != 1 else 'L38 6 L50 6'
    return svg(w, h, f'''
  <path d="M22 22 L24 6 Q30 2 38 4 {top} L54 22 Z" fill="{crown}" stroke="{INK}" stroke-width="2.2"/>
  <rect x="23" y="15" width="30" height="5" fill="{band}"/>
  <path d="M2 22 Q38 30 74 22 Q70 28 38 28 Q6 28 2 22 Z" fill="{crown}" stroke="{INK}" stroke-width="2"/>''')


HEAD = head(50, 56, SKIN, back=f'''
  <path d="M6 24 Q6 8 26 8 Q44 8 44 22 L8 34 Z" fill="#2B1E14" stroke="{INK}" stroke-width="1.5"/>''',
            front=f'''
  <path d="M26 40 Q34 46 44 40" fill="none" stroke="#2B1E14" stroke-width="3" stroke-linecap="round"/>
  <path d="M28 43 L28 46 M32 44 L32 47 M36 44 L36 47" stroke="#6B5335" stroke-width="1"/>''', face=(25, 29, 18, 19), mouth=False)


def gun(stage):
    """One revolver: an engraved barrel at 2, a longer barrel at 3, a sight at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#6A6A72'
    grip = '#F2EEE0' if stage >= 3 else '#7A5230'
    barrel = 36 if stage >= 2 else 32
    parts = [f'<path d="M0 4 L6 4 L10 16 L3 18 Z" fill="{grip}" stroke="{INK}" stroke-width="1.3"/>',
             f'<rect x="6" y="3" width="10" height="7" rx="2" fill="{metal}" stroke="{INK}" stroke-width="1.3"/>',
             f'<rect x="14" y="4" width="{barrel - 14}" height="4" fill="{metal}" stroke="{INK}" stroke-width="1.1"/>',
             f'<path d="M9 10 Q11 14 14 10" fill="none" stroke="{INK}" stroke-width="1.2"/>']
    extras = [
        '<path d="M17 6 L30 6" stroke="#E0B43A" stroke-width="1" stroke-dasharray="2 1"/>',
        '',
        f'<rect x="20" y="0.5" width="8" height="3" rx="1" fill="#2B2B2B"/><circle cx="{barrel - 1}" cy="3" r="1.2" fill="#C92F2F"/>',
        '',
    ]
    return gun_stage(38, 18, parts, extras, stage)


PARTS = {
    'hunt_head': HEAD,
    'hunt_flash': flash(24, 16, '#FFB060', '#FFF1A8', '#D8502E'),
}
for i, s in enumerate(SKINS):
    PARTS[f'hunt_torso_{i+1}'] = torso(62, 96, s['suit'], s['suit'], '#3B2A1E', coat(i), waist=-0.04)
    PARTS[f'hunt_arm_{i+1}'] = arm(56, 17, s['suit'], s['trim'], '#6B4A2A', skin=SKIN)
    PARTS[f'hunt_leg_{i+1}'] = leg(24, s['pants'], '#5A3A1E', sole='#2B1E14')
    PARTS[f'hunt_hat_{i+1}'] = hat(i)
for stage in range(5):
    PARTS[f'hunt_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'weaponBack': ('gun-back', 'hunt_gun_1', 0.38, 0.18, {}),
        'armBack': ('arm-back', 'hunt_arm_1', 0.52, 0.16, dict(x=0.21, color='#BDBDBD')),
        'legBack': ('leg-back', 'hunt_leg_1', 0.22, 0.84, dict(y=-0.42, color='#B8B8B8')),
        'legs': ('legs', 'hunt_leg_1', 0.24, 0.9, dict(y=-0.45)),
        'body': ('body', 'hunt_torso_1', 0.62, 0.96, dict(y=-0.06)),
        'head': ('head', 'hunt_head', 0.5, 0.56, dict(y=0.06)),
        'arm': ('arm', 'hunt_arm_1', 0.56, 0.17, dict(x=0.24)),
        'hat': ('hat', 'hunt_hat_1', 0.76, 0.3, dict(x=-0.02, y=0.22)),
    },
    'default': ['armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    # The back arm and its pistol show across the coat, under the front arm.
    'extraSlots': [('armBack', 'armBack', 'head'), ('weaponBack', 'armBack', 'head')],
    'offHand': 0.42,
    'armBack': {'rotation': -18},
    'gun': (0.38, 0.18),
    'flash': ('hunt_flash', 0.24, 0.16),
    'motion': dict(tempo=0.9, stride=1.1, bounce=0.9, recoil=1.2, reach=62),
    'portrait': portrait('#E8A070', f'''
  <path d="M14 120 Q16 90 40 84 L80 84 Q104 90 106 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <path d="M48 84 L60 112 L72 84" fill="{SKINS[0]['trim']}" stroke="{INK}" stroke-width="2"/>
  <path d="M50 82 L60 96 L70 82 Z" fill="#3A6FD8" stroke="{INK}" stroke-width="1.5"/>''',
                         [(HEAD, 0.5, 0.56, 0, 0.06), (hat(0), 0.76, 0.3, -0.02, 0.22)]),
}
