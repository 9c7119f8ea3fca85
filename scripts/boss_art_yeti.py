# The yeti boss: a hunched snow ape with a shaggy white coat, long knuckle-dragging arms, blue face and
# fists and two short horns. It throws snow shells overhand, smashes with both fists and roars. Drawn
# facing left: an arm or leg swung forward turns clockwise (a negative angle), a body leaning
# forward counter-clockwise (a positive one).
from art_kit import INK, svg, rot, move, swing, bob
from boss_rig import part, build, animate, wave, lift, tint, fade_out, GONE, WHITE

FUR = '#E6EEF7'
FUR_SHADE = '#B8C8DA'
SKIN = '#7A8CA8'
SKIN_DARK = '#4A5A78'

PARTS = {
    'boss/yeti_torso': svg(190, 170, f'''
  <path d="M34 160 L28 150 Q8 118 16 76 Q26 22 88 10 Q156 2 178 58 Q194 108 172 150 L166 160 L156 150 L146 162
           L134 150 L122 162 L110 150 L98 162 L86 150 L74 162 L62 150 L50 162 Z"
        fill="{FUR}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M120 30 Q150 40 160 70 M132 64 Q150 80 152 104 M100 20 Q118 22 128 34" fill="none" stroke="{FUR_SHADE}"
        stroke-width="5" stroke-linecap="round"/>
  <path d="M30 84 Q40 60 70 64 Q92 70 90 104 Q86 136 58 138 Q32 136 30 110 Z" fill="{SKIN}" stroke="{INK}"
        stroke-width="2.5"/>
  <path d="M42 92 Q58 86 74 96 M40 114 Q58 108 76 118" fill="none" stroke="{SKIN_DARK}" stroke-width="3"
        stroke-linecap="round"/>
'''),
    'boss/yeti_head': svg(90, 85, f'''
  <path d="M22 20 L14 2 L32 14 Z M58 14 L70 0 L70 20 Z" fill="#F4E6C8" stroke="{INK}" stroke-width="2.5"
        stroke-linejoin="round"/>
  <path d="M10 50 Q4 18 40 12 Q80 8 86 42 Q90 72 64 80 L40 82 Q14 78 10 50 Z" fill="{FUR}" stroke="{INK}"
        stroke-width="3"/>
  <path d="M6 42 Q8 26 26 26 Q46 26 46 44 L44 66 Q26 74 8 66 Z" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M8 34 L24 40 M30 40 L44 32" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  <circle cx="17" cy="44" r="4.5" fill="#FFEE88" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="36" cy="44" r="4.5" fill="#FFEE88" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="15.5" cy="45" r="2" fill="{INK}"/><circle cx="34.5" cy="45" r="2" fill="{INK}"/>
  <path d="M14 56 Q20 52 24 56" fill="none" stroke="{SKIN_DARK}" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M56 30 Q68 36 72 52" fill="none" stroke="{FUR_SHADE}" stroke-width="4" stroke-linecap="round"/>
'''),
    'boss/yeti_jaw': svg(40, 24, f'''
  <path d="M2 2 L38 2 Q36 20 20 22 Q4 20 2 2 Z" fill="#8A2A3A" stroke="{INK}" stroke-width="2.5"/>
  <path d="M4 2 L8 9 L12 2 M28 2 L32 9 L36 2" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2"/>
  <path d="M6 14 Q20 26 34 14 L34 20 Q20 28 6 20 Z" fill="{SKIN}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/yeti_arm': svg(50, 150, f'''
  <path d="M6 12 Q6 2 25 2 Q44 2 44 14 L42 108 L8 108 Z" fill="{FUR}" stroke="{INK}" stroke-width="3"/>
  <path d="M10 96 L14 108 L20 98 L26 110 L32 98 L38 108 L42 96" fill="{FUR}" stroke="{INK}" stroke-width="2"/>
  <path d="M34 20 Q38 60 34 92" fill="none" stroke="{FUR_SHADE}" stroke-width="4" stroke-linecap="round"/>
  <path d="M4 112 Q4 102 25 102 Q47 102 47 116 L46 138 Q40 148 25 148 Q6 148 4 134 Z" fill="{SKIN}" stroke="{INK}"
        stroke-width="3"/>
  <path d="M10 126 L40 126 M12 136 L38 136" stroke="{SKIN_DARK}" stroke-width="2.5" stroke-linecap="round"/>
'''),
    'boss/yeti_leg': svg(56, 110, f'''
  <path d="M6 10 Q6 2 28 2 Q50 2 50 12 L48 82 L8 82 Z" fill="{FUR}" stroke="{INK}" stroke-width="3"/>
  <path d="M8 72 L12 86 L20 76 L28 88 L36 76 L44 86 L48 72" fill="{FUR}" stroke="{INK}" stroke-width="2"/>
  <path d="M2 92 Q4 80 28 82 Q50 82 52 94 L52 106 L2 106 Z" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <path d="M8 106 L8 98 M18 106 L18 98" stroke="{SKIN_DARK}" stroke-width="2.5"/>
'''),
    'boss/yeti_snowball': svg(50, 50, f'''
  <circle cx="25" cy="25" r="22" fill="#F4FAFF" stroke="#8AA8C8" stroke-width="3"/>
  <path d="M12 20 Q18 10 28 12" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>
  <circle cx="30" cy="30" r="4" fill="#CFE2F4"/><circle cx="18" cy="32" r="3" fill="#CFE2F4"/>
'''),
}

LOOK = ('armBack', 'legBack', 'legFront', 'body', 'head', 'jaw', 'armFront')


def rig(doc):
    build(doc, [
        ('hip', 'root', 0, 1.05),
        ('legBack', 'hip', 0.3, 0), ('legFront', 'hip', -0.2, 0),
        ('body', 'hip', 0, 0.1),
        ('armBack', 'body', 0.35, 1.3),
        ('head', 'body', -0.5, 1.45),
        ('jaw', 'head', -0.05, -0.26),
        ('armFront', 'body', -0.45, 1.2),
        ('snowball', 'armFront', 0, -1.45),
    ], [
        ('armBack', 'armBack', part('yeti_arm', 0.5, 1.5, y=-0.65, color='#C4CEDC')),
        ('legBack', 'legBack', part('yeti_leg', 0.56, 1.1, y=-0.5, color='#C4CEDC')),
        ('body', 'body', part('yeti_torso', 1.9, 1.7, y=0.8)),
        ('legFront', 'legFront', part('yeti_leg', 0.56, 1.1, y=-0.5)),
        ('jaw', 'jaw', part('yeti_jaw', 0.4, 0.24, x=-0.15)),
        ('head', 'head', part('yeti_head', 0.9, 0.85, y=0.1)),
        ('snowball', 'snowball', part('yeti_snowball', 0.5, 0.5), GONE),
        ('armFront', 'armFront', part('yeti_arm', 0.5, 1.5, y=-0.65)),
    ])


def holding(*keys):
    """The snowball in the front fist: shown from the first time to the second."""
    shown, thrown = keys
    return tint(['snowball'], (0, GONE), (shown, WHITE), (thrown, WHITE), (thrown + 0.01, GONE))


def roar(t_open, t_close, end):
    return {'rotate': rot((0, 0), (t_open, 28), (t_close, 28), (end, 0))}


def timelines():
    walk = {'bones': {
        'legFront': {'rotate': swing(0.7, 28)}, 'legBack': {'rotate': swing(0.7, -28)},
        'armFront': {'rotate': swing(0.7, -30, -6)}, 'armBack': {'rotate': swing(0.7, 30, -6)},
        'hip': {'translate': bob(0.7, 0.08)},
        'body': {'rotate': wave(0.7, 6, 2, 0, 4)}, 'head': {'rotate': wave(0.7, 4, 3, 0.25)}}}
    return {
        'idle': {'bones': {
            'body': {'rotate': rot((0, 3), (0.6, 6), (1.2, 3)),
                     'scale': [{'time': 0, 'x': 1, 'y': 1}, {'time': 0.6, 'x': 1.03, 'y': 1.03}, {'time': 1.2, 'x': 1, 'y': 1}]},
            'hip': {'translate': lift(1.2, 0.03, 0.25)},
            'head': {'rotate': rot((0, 2), (0.6, -3), (1.2, 2))},
            'armFront': {'rotate': wave(1.2, 2, 4)}, 'armBack': {'rotate': wave(1.2, 2, 4, 0.5)},
            'jaw': {'rotate': rot((0, 0), (0.6, 8), (1.2, 0))}}},
        'run': walk,
        # Leaps in from above the view: legs tucked, arms flailing overhead, roaring all the way (it loops
        # until the arc ends).
        'intro': {'bones': {
            'legFront': {'rotate': wave(1.0, -35, 8)}, 'legBack': {'rotate': wave(1.0, 40, 8, 0.5)},
            'body': {'rotate': wave(1.0, -6, 4, 0.25)},
            'armFront': {'rotate': wave(1.0, -115, 25)}, 'armBack': {'rotate': wave(1.0, 150, 25, 0.5)},
            'head': {'rotate': wave(1.0, -12, 5, 0.25)},
            'jaw': {'rotate': wave(1.0, 24, 6)}}},
        'hit': {'bones': {'body': {'rotate': rot((0, -8), (0.3, 0))}, 'head': {'rotate': rot((0, -14), (0.3, 0))}}},
        # Topples onto its back and sinks into the snow.
        'dead': {'bones': {
            'hip': {'rotate': rot((0, 0), (0.6, -80), (0.75, -72), (0.9, -80)),
                    'translate': move((0, 0, 0), (0.6, 0.5, -0.55), (0.75, 0.5, -0.5), (0.9, 0.5, -0.55))},
            'armFront': {'rotate': rot((0, 0), (0.6, -150))}, 'armBack': {'rotate': rot((0, 0), (0.6, 140))},
            'legFront': {'rotate': rot((0, 0), (0.6, -30))},
            'head': {'rotate': rot((0, 0), (0.6, -20))}, 'jaw': {'rotate': rot((0, 0), (0.6, 30))}},
            'slots': fade_out(LOOK, 1.0, 1.4)},
        # Scoops a snowball, winds up overhead and hurls it at the event.
        'attack': {'bones': {
            'armFront': {'rotate': rot((0, 0), (0.2, 30), (0.4, 170), (0.5, -80), (0.9, 0))},
            'body': {'rotate': rot((0, 0), (0.4, -10), (0.5, 14), (0.9, 0))},
            'head': {'rotate': rot((0, 0), (0.4, -6), (0.5, 6), (0.9, 0))},
            'jaw': roar(0.45, 0.6, 0.8)},
            'slots': holding(0.2, 0.5)},
        # Both fists raised high and brought down on the ground in front at the event.
        'special': {'bones': {
            'armFront': {'rotate': rot((0, 0), (0.3, 175), (0.45, -70), (0.8, 0))},
            'armBack': {'rotate': rot((0, 0), (0.3, -175), (0.45, -80), (0.8, 0))},
            'body': {'rotate': rot((0, 0), (0.3, -12), (0.45, 22), (0.8, 0))},
            'hip': {'translate': move((0, 0, 0), (0.3, 0, 0.08), (0.45, 0, -0.15), (0.8, 0, 0))},
            'jaw': roar(0.3, 0.5, 0.8)}},
        # A big two-handed heave that scatters the shells at the event.
        'skill1': {'bones': {
            'armFront': {'rotate': rot((0, 0), (0.35, 40), (0.6, 160), (0.7, -100), (1.2, 0))},
            'armBack': {'rotate': rot((0, 0), (0.35, 60), (0.6, 170), (0.7, -70), (1.2, 0))},
            'body': {'rotate': rot((0, 0), (0.35, 20), (0.6, -14), (0.7, 16), (1.2, 0))},
            'hip': {'translate': move((0, 0, 0), (0.35, 0, -0.15), (0.6, 0, 0.05), (1.2, 0, 0))},
            'jaw': roar(0.65, 0.95, 1.2)},
            'slots': holding(0.35, 0.7)},
        # The sweep: hunched low, arms thrown back, roaring as it charges along.
        'skill2': {'bones': {
            'body': {'rotate': rot((0, 0), (0.2, 22), (0.8, 22), (1.0, 0))},
            'armFront': {'rotate': rot((0, 0), (0.2, 60), (0.5, 40), (0.8, 60), (1.0, 0))},
            'armBack': {'rotate': rot((0, 0), (0.2, 70), (0.5, 50), (0.8, 70), (1.0, 0))},
            'head': {'rotate': rot((0, 0), (0.2, -18), (0.8, -18), (1.0, 0))},
            'jaw': roar(0.2, 0.8, 1.0)}},
    }


def draw(name, doc):
    rig(doc)
    animate(name, doc, timelines())
    return PARTS
