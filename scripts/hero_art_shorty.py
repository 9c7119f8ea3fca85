# Shorty, the field medic: short and stocky, a big round head, a first-aid pouch and a pump shotgun.
from art_kit import INK, svg
from hero_kit import gun_stage, SKIN, SKIN_DARK, leg, arm, head, torso, flash, portrait

SKINS = [
    dict(suit='#4F9A3A', trim='#356B26', pants='#3A4A30'),
    dict(suit='#3A6FD8', trim='#24457F', pants='#2A3550'),
    dict(suit='#8A4FBF', trim='#5E3385', pants='#3A2A4A'),
    dict(suit='#E0B43A', trim='#9E7A1E', pants='#F2F2F2'),
]
HAT = (60, 30)


def chest(i):
    s = SKINS[i]
    cross = '<rect x="44" y="12" width="14" height="14" rx="2" fill="#F2F2F2" stroke="#1E1E28" stroke-width="1.5"/><path d="M51 14 L51 24 M46 19 L56 19" stroke="#D83A3A" stroke-width="3"/>'
    if i == 0:  # medic vest with the cross and a pouch
        return cross + f'<rect x="12" y="34" width="18" height="14" rx="3" fill="{s["trim"]}" stroke="{INK}" stroke-width="1.5"/>'
    if i == 1:  # a sports jersey with a number 7
        return f'<path d="M20 8 L33 20 L46 8" fill="none" stroke="#F2F2F2" stroke-width="3"/><path d="M28 30 L38 30 L32 48" fill="none" stroke="#F2F2F2" stroke-width="4"/>'
    if i == 2:  # a punk jacket with studs and zip
        return (f'<path d="M33 6 L33 54" stroke="#C8C8C8" stroke-width="2" stroke-dasharray="3 2"/>'
                + ''.join(f'<circle cx="{14 + 6 * k}" cy="12" r="1.8" fill="#E8E8E8"/>' for k in range(4)))
    return cross + '<path d="M8 20 L58 20" stroke="#F2F2F2" stroke-width="4"/><path d="M8 28 L58 28" stroke="#C92F2F" stroke-width="3"/>'


def hat(i):
    w, h = HAT
    if i == 0:  # medic cap with a red cross
        return svg(w, h, f'''
  <path d="M6 28 Q6 4 30 4 Q54 4 54 28 Z" fill="#F2F2F2" stroke="{INK}" stroke-width="2.2"/>
  <path d="M30 8 L30 22 M23 15 L37 15" stroke="#D83A3A" stroke-width="4"/>
  <path d="M44 26 L60 28" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>''')
    if i == 1:  # baseball cap worn backwards
        return svg(w, h, f'''
  <path d="M8 28 Q6 4 30 4 Q54 4 52 28 Z" fill="#2E5FC0" stroke="{INK}" stroke-width="2.2"/>
  <path d="M8 26 L-2 29 L0 24 L10 22 Z" fill="#1C3C80" stroke="{INK}" stroke-width="1.8"/>
  <circle cx="30" cy="5" r="2.5" fill="#F2F2F2"/>''')
    if i == 2:  # mohawk and headphones
        return svg(w, h, f'''
  <path d="M14 26 L18 4 L24 14 L28 0 L33 13 L38 2 L42 16 L46 26 Z" fill="#E04AB0" stroke="{INK}" stroke-width="1.8"/>
  <path d="M6 30 Q6 10 30 10 Q54 10 54 30" fill="none" stroke="#2B2B2B" stroke-width="4"/>
  <rect x="0" y="20" width="10" height="10" rx="3" fill="#3A3A3A" stroke="{INK}" stroke-width="1.5"/>''')
    return svg(w, h, f'''
  <path d="M8 28 L6 6 L18 16 L30 2 L42 16 L54 6 L52 28 Z" fill="#E0B43A" stroke="{INK}" stroke-width="2.2"/>
  <circle cx="30" cy="20" r="3.5" fill="#C92F2F" stroke="{INK}" stroke-width="1.2"/>
  <circle cx="16" cy="22" r="2.5" fill="#3A9ED8"/><circle cx="44" cy="22" r="2.5" fill="#3A9ED8"/>''')


HEAD = head(58, 58, SKIN, back=f'''
  <path d="M8 30 Q6 8 30 8 Q52 8 52 24 L46 20 L40 24 L34 18 L24 24 L14 22 Z" fill="#D8702E" stroke="{INK}" stroke-width="2"/>''',
            front=f'''
  <ellipse cx="50" cy="36" rx="5" ry="4" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="40" cy="40" r="1.2" fill="#B86A4A"/><circle cx="44" cy="42" r="1.2" fill="#B86A4A"/>
  <path d="M8 24 Q10 12 20 14" fill="none" stroke="#D8702E" stroke-width="5"/>''', face=(29, 32, 23, 21))


def gun(stage):
    """The pump shotgun: a shell holder at 2, a drum at 3, a heat shield at 4, gold at 5."""
    metal = '#C9A82E' if stage == 4 else '#5B5B5B'
    wood = '#E8D08A' if stage == 4 else '#7A5230'
    parts = [f'<path d="M0 6 L18 5 L18 13 L2 18 Z" fill="{wood}" stroke="{INK}" stroke-width="1.5"/>',
             f'<rect x="16" y="4" width="44" height="6" rx="1.5" fill="{metal}" stroke="{INK}" stroke-width="1.4"/>',
             f'<rect x="20" y="10" width="36" height="4" rx="1.5" fill="#3B3B3B" stroke="{INK}" stroke-width="1"/>',
             f'<rect x="34" y="9" width="16" height="7" rx="3" fill="{wood}" stroke="{INK}" stroke-width="1.3"/>',
             f'<path d="M22 13 L26 13 L24 19 L20 19 Z" fill="#2B2B2B" stroke="{INK}" stroke-width="1"/>']
    extras = [
        ''.join(f'<rect x="{4 + 4 * k}" y="7" width="3" height="5" fill="#D83A3A" stroke="{INK}" stroke-width="0.8"/>' for k in range(3)),
        f'<circle cx="28" cy="15" r="4.5" fill="#3B3B3B" stroke="{INK}" stroke-width="1.2"/>',
        f'<rect x="38" y="1" width="22" height="4" rx="1" fill="#2B2B2B" stroke="{INK}" stroke-width="1"/>'
                     + ''.join(f'<circle cx="{41 + 4 * k}" cy="3" r="1" fill="#9E9E9E"/>' for k in range(5)),
        '<path d="M16 7 L60 7" stroke="#FFF1A8" stroke-width="1.2"/>',
    ]
    return gun_stage(62, 20, parts, extras, stage)


PARTS = {
    'shorty_head': HEAD,
    'shorty_flash': flash(34, 26, '#FFE070', '#FFFFFF', '#FF8A1F'),
}
for i, s in enumerate(SKINS):
    PARTS[f'shorty_torso_{i+1}'] = torso(66, 72, s['suit'], s['pants'], '#4A3A2A', chest(i), waist=0.04)
    PARTS[f'shorty_arm_{i+1}'] = arm(50, 20, s['suit'], s['trim'], '#F2F2F2' if i == 0 else '#3B3B3B', skin=SKIN)
    PARTS[f'shorty_leg_{i+1}'] = leg(28, s['pants'], '#2B2118', h=76)
    PARTS[f'shorty_hat_{i+1}'] = hat(i)
for stage in range(5):
    PARTS[f'shorty_gun_{stage+1}'] = gun(stage)

LOOK = {
    'parts': PARTS,
    'slots': {
        'armBack': ('arm-back', 'shorty_arm_1', 0.45, 0.18, dict(x=0.19, color='#BDBDBD')),
        'legBack': ('leg-back', 'shorty_leg_1', 0.26, 0.7, dict(y=-0.35, color='#B8B8B8')),
        'legs': ('legs', 'shorty_leg_1', 0.28, 0.76, dict(y=-0.36)),
        'body': ('body', 'shorty_torso_1', 0.66, 0.72, {}),
        'head': ('head', 'shorty_head', 0.58, 0.58, dict(y=0.08)),
        'arm': ('arm', 'shorty_arm_1', 0.5, 0.2, dict(x=0.22)),
        'hat': ('hat', 'shorty_hat_1', 0.6, 0.3, dict(y=0.26)),
    },
    'default': ['armBack', 'legBack', 'legs', 'body', 'head', 'arm', 'hat'],
    'skinned': {'body': 'torso', 'arm': 'arm', 'armBack': 'arm', 'legs': 'leg', 'legBack': 'leg', 'hat': 'hat'},
    # Short legs and a low body; the arm stays at the height the gun fires from.
    'bones': {'hip': {'y': 0.72}, 'body': {'y': 0.4}, 'head': {'y': 0.5}, 'arm': {'y': 0.33}},
    'gun': (0.62, 0.2),
    'flash': ('shorty_flash', 0.34, 0.26),
    'motion': dict(tempo=0.85, stride=1.1, bounce=0.8, drop=0.8, recoil=1.5),
    'portrait': portrait('#9ED88A', f'''
  <path d="M12 120 Q14 92 40 86 L80 86 Q106 92 108 120 Z" fill="{SKINS[0]['suit']}" stroke="{INK}" stroke-width="3"/>
  <rect x="78" y="94" width="16" height="16" rx="2" fill="#F2F2F2" stroke="{INK}" stroke-width="2"/>
  <path d="M86 97 L86 107 M81 102 L91 102" stroke="#D83A3A" stroke-width="3"/>''',
                         [(HEAD, 0.58, 0.58, 0, 0.08), (hat(0), 0.6, 0.3, 0, 0.26)]),
}
