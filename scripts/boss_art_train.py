# The train boss: a steam engine gone wild, rolling on three driving wheels with an angry red smokebox
# face, a cowcatcher it snaps like a jaw and a smokestack that puffs as it runs. Drawn facing left.
import math

from art_kit import INK, svg, rot, move
from boss_rig import part, build, animate, wave, lift, spin, tint, fade_out, GONE

STEEL = '#5A5A6A'
STEEL_DARK = '#3E3E4C'
RED = '#C83A2A'
PIN = 0.2  # the crank pins' distance from the axles
BRASS = '#D8A83A'

PARTS = {
    'boss/train_body': svg(270, 200, f'''
  <rect x="0" y="172" width="270" height="22" rx="4" fill="#2A2A32" stroke="{INK}" stroke-width="3"/>
  <rect x="178" y="18" width="86" height="160" rx="6" fill="{STEEL_DARK}" stroke="{INK}" stroke-width="3.5"/>
  <rect x="170" y="6" width="100" height="18" rx="5" fill="{RED}" stroke="{INK}" stroke-width="3"/>
  <rect x="192" y="38" width="56" height="46" rx="5" fill="#FFD86A" stroke="{INK}" stroke-width="3"/>
  <path d="M192 60 L248 60 M220 38 L220 84" stroke="{INK}" stroke-width="3"/>
  <rect x="4" y="80" width="192" height="96" rx="34" fill="{STEEL}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M16 98 Q100 86 188 98" fill="none" stroke="#8A8A9C" stroke-width="6" stroke-linecap="round"/>
  <rect x="56" y="80" width="12" height="96" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>
  <rect x="128" y="80" width="12" height="96" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>
  <path d="M92 82 Q96 56 112 56 Q128 56 130 82 Z" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>
  <circle cx="214" cy="132" r="7" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>
  <circle cx="244" cy="132" r="7" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/train_face': svg(70, 110, f'''
  <rect x="6" y="4" width="62" height="102" rx="14" fill="{RED}" stroke="{INK}" stroke-width="3.5"/>
  <rect x="58" y="8" width="10" height="94" fill="#8A2A1E"/>
  <circle cx="26" cy="24" r="14" fill="#FFF4B0" stroke="{INK}" stroke-width="3"/>
  <circle cx="23" cy="22" r="6" fill="#FFFFFF"/>
  <ellipse cx="28" cy="58" rx="15" ry="12" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="21" cy="60" r="6" fill="{INK}"/>
  <path d="M8 40 L46 50" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
  <path d="M10 82 L52 82 L50 100 L12 100 Z" fill="#2A2A32" stroke="{INK}" stroke-width="2.5"/>
  <path d="M14 82 L18 92 L22 82 L26 92 L30 82 L34 92 L38 82 L42 92 L46 82" fill="#F2F2F2" stroke="{INK}" stroke-width="1.5"/>
'''),
    'boss/train_jaw': svg(70, 45, f'''
  <path d="M68 2 L68 40 L2 40 Z" fill="#2A2A32" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M56 8 L46 40 M44 16 L30 40 M32 24 L16 40" stroke="{BRASS}" stroke-width="4" stroke-linecap="round"/>
  <path d="M6 40 L12 44 L20 40 L28 44 L36 40 L44 44 L52 40" fill="#F2F2F2" stroke="{INK}" stroke-width="1.5"/>
'''),
    'boss/train_stack': svg(36, 60, f'''
  <path d="M10 58 L8 20 L2 4 L34 4 L28 20 L26 58 Z" fill="#2A2A32" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <rect x="0" y="0" width="36" height="8" rx="3" fill="{BRASS}" stroke="{INK}" stroke-width="2.5"/>
'''),
    'boss/train_puff': svg(60, 45, f'''
  <path d="M10 40 Q0 40 2 30 Q0 18 14 18 Q16 4 30 6 Q44 2 48 16 Q60 18 58 30 Q60 42 48 40 Z"
        fill="#E8E8EE" stroke="#9A9AA8" stroke-width="2.5"/>
  <path d="M16 26 Q24 20 32 24" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>
'''),
    'boss/train_wheel': svg(84, 84, f'''
  <circle cx="42" cy="42" r="39" fill="{RED}" stroke="{INK}" stroke-width="4"/>
  <circle cx="42" cy="42" r="31" fill="#2A2A32" stroke="{INK}" stroke-width="2"/>
  <path d="M42 12 L42 72 M12 42 L72 42 M21 21 L63 63 M63 21 L21 63" stroke="{RED}" stroke-width="6"/>
  <circle cx="42" cy="42" r="10" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>
  <circle cx="42" cy="22" r="5" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>
'''),
    'boss/train_rod': svg(200, 14, f'''
  <rect x="2" y="2" width="196" height="10" rx="5" fill="#BFC4CC" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="10" cy="7" r="4" fill="{INK}"/><circle cx="100" cy="7" r="4" fill="{INK}"/>
  <circle cx="190" cy="7" r="4" fill="{INK}"/>
'''),
}

WHEELS = ('wheel1', 'wheel2', 'wheel3')
LOOK = ('body', 'face', 'jaw', 'stack') + WHEELS + ('rod',)


def rig(doc):
    build(doc, [
        ('hip', 'root', 0, 0.45),
        ('body', 'hip', 0.1, 0.75),
        ('head', 'body', -1.2, 0),
        ('jaw', 'head', -0.1, -0.55),
        ('stack', 'body', -0.75, 0.6),
        ('puff', 'stack', 0, 0.7),
        ('wheel1', 'hip', -0.9, 0), ('wheel2', 'hip', 0, 0), ('wheel3', 'hip', 0.9, 0),
        ('rod', 'hip', 0, PIN),
    ], [
        ('body', 'body', part('train_body', 2.7, 2.0, x=0.05, y=0.35)),
        ('stack', 'stack', part('train_stack', 0.36, 0.6, y=0.3)),
        ('puff', 'puff', part('train_puff', 0.6, 0.45), GONE),
        ('face', 'head', part('train_face', 0.7, 1.1)),
        ('jaw', 'jaw', part('train_jaw', 0.84, 0.54, x=-0.22, y=-0.05)),
        ('wheel1', 'wheel1', part('train_wheel', 0.84, 0.84)),
        ('wheel2', 'wheel2', part('train_wheel', 0.84, 0.84)),
        ('wheel3', 'wheel3', part('train_wheel', 0.84, 0.84)),
        ('rod', 'rod', part('train_rod', 2.0, 0.14)),
    ])


def rolling(duration, turns):
    """Wheels turning together, the coupling rod riding round on their crank pins."""
    bones = {w: {'rotate': spin(duration, turns)} for w in WHEELS}
    steps = 8 * abs(turns)
    pin = []
    for i in range(steps + 1):
        a = math.radians(360 * turns * i / steps)
        pin.append({'time': duration * i / steps, 'x': -PIN * math.sin(a), 'y': PIN * math.cos(a) - PIN})
    bones['rod'] = {'translate': pin}
    return bones


def puffs(duration, size, count=1):
    """Smoke rising from the stack, `count` puffs a loop."""
    d = duration / count
    keys = []
    scale = []
    rise = []
    for i in range(count):
        t = i * d
        keys += [(t, '#FFFFFFE0'), (t + d * 0.9, '#FFFFFF00')]
        scale += [{'time': t, 'x': 0.4, 'y': 0.4}, {'time': t + d * 0.9, 'x': size, 'y': size}]
        rise += [{'time': t, 'x': 0, 'y': 0}, {'time': t + d * 0.9, 'x': 0.25, 'y': 0.5}]
    keys.append((duration, '#FFFFFF00'))
    return {'bones': {'puff': {'scale': scale, 'translate': rise}}, 'slots': tint(['puff'], *keys)}


def merge(*parts):
    out = {'bones': {}, 'slots': {}}
    for p in parts:
        for group in ('bones', 'slots'):
            for name, tracks in p.get(group, {}).items():
                out[group].setdefault(name, {}).update(tracks)
    return out


def timelines():
    run = merge({'bones': rolling(0.7, 1)}, puffs(0.7, 1.3, 2),
                {'bones': {'body': {'translate': lift(0.7, 0.03, steps=4), 'rotate': wave(0.7, -1.5, 1.5, 0.25)},
                           'head': {'rotate': wave(0.7, 0, 2, 0.5)}}})
    intro = merge({'bones': rolling(3.0, 4)}, puffs(3.0, 1.4, 6),
                  {'bones': {'body': {'translate': lift(3.0, 0.03, steps=12), 'rotate': wave(3.0, -1.5, 1.5, 0, 12)},
                             'jaw': {'rotate': rot((0, 0), (0.5, -25), (0.9, 0), (1.9, 0), (2.3, -25), (2.7, 0), (3.0, 0))}}})
    return {
        'idle': merge(puffs(1.2, 1.0),
                      {'bones': {'body': {'translate': lift(1.2, 0.025, 0.25), 'scale': [{'time': 0, 'x': 1, 'y': 1}, {'time': 0.6, 'x': 1.01, 'y': 1.03},
                                           {'time': 1.2, 'x': 1, 'y': 1}]},
                                 'head': {'rotate': rot((0, 0), (0.6, -2), (1.2, 0))},
                                 'jaw': {'rotate': rot((0, 0), (0.6, -6), (1.2, 0))}}}),
        'run': run,
        'intro': intro,
        'hit': {'bones': {'body': {'rotate': rot((0, -4), (0.3, 0))}, 'head': {'rotate': rot((0, -8), (0.3, 0))}}},
        # The boiler blows, the engine tips onto its back wheels and crashes down, then fades.
        'dead': merge(puffs(1.4, 2.2, 2), {
            'bones': {'hip': {'rotate': rot((0, 0), (0.35, -14), (0.7, 6), (0.85, 0), (1.4, 0)),
                              'translate': move((0, 0, 0), (0.35, 0, 0.25), (0.7, 0, -0.12), (0.85, 0, -0.1))},
                      'head': {'rotate': rot((0, 0), (0.7, 12), (0.85, 18))},
                      'jaw': {'rotate': rot((0, 0), (0.35, -40), (0.85, -55))},
                      'stack': {'rotate': rot((0, 0), (0.7, -25), (0.85, -35))},
                      'wheel1': {'translate': move((0, 0, 0), (0.85, -0.3, 0))},
                      'wheel3': {'translate': move((0, 0, 0), (0.85, 0.3, 0))}},
            'slots': fade_out(LOOK, 1.0, 1.4)}),
        # Snaps the cowcatcher jaw shut on what stands in front; the bite lands at the event.
        'attack': {'bones': {'body': {'rotate': rot((0, 0), (0.35, -6), (0.5, 5), (0.9, 0)),
                                      'translate': move((0, 0, 0), (0.35, 0.2, 0), (0.5, -0.35, 0), (0.9, 0, 0))},
                             'head': {'rotate': rot((0, 0), (0.35, -10), (0.5, 6), (0.9, 0))},
                             'jaw': {'rotate': rot((0, 0), (0.35, -50), (0.5, 8), (0.6, 0), (0.9, 0))}}},
        # Whistles and rears before the charge.
        'skill1': merge(puffs(1.0, 1.8, 2), {'bones': {
            'head': {'rotate': rot((0, 0), (0.3, -14), (0.7, -14), (1.0, 0))},
            'jaw': {'rotate': rot((0, 0), (0.3, -35), (0.7, -35), (1.0, 0))}}}),
        'skill1Start': {'bones': dict(rolling(0.4, -1), hip={'rotate': rot((0, 0), (0.2, -8), (0.4, 0)),
                                                                'translate': move((0, 0, 0), (0.2, 0, 0.15), (0.4, 0, 0))})},
        'skill1Loop': merge({'bones': rolling(0.5, 2)}, puffs(0.5, 1.5, 2),
                            {'bones': {'body': {'rotate': wave(0.5, 4, 1.5), 'translate': lift(0.5, 0.04)},
                                       'jaw': {'rotate': rot((0, -20), (0.25, -26), (0.5, -20))}}}),
        'skill1End': {'bones': {'body': {'rotate': rot((0, 8), (0.12, -10), (0.3, 3), (0.5, 0)),
                                         'translate': move((0, 0, 0), (0.12, 0.25, 0.1), (0.5, 0, 0))},
                                'head': {'rotate': rot((0, 0), (0.12, 15), (0.5, 0))},
                                'stack': {'rotate': rot((0, 0), (0.12, 18), (0.3, -8), (0.5, 0))}}},
        # Crouches on its springs and leaps at the event, wheels spinning in the air.
        'skill2': {'bones': dict(rolling(0.8, 2),
                                 hip={'translate': move((0, 0, 0), (0.3, 0, -0.2), (0.4, 0, 0.35), (0.8, 0, 0.2)),
                                      'scale': move((0, 1, 1), (0.3, 1.06, 0.88), (0.4, 0.96, 1.08), (0.8, 1, 1))},
                                 jaw={'rotate': rot((0, 0), (0.3, 10), (0.4, -30), (0.8, -20))})},
    }


def draw(name, doc):
    rig(doc)
    animate(name, doc, timelines())
    return PARTS
