# The spider boss: a big armoured spider with a red-eyed head, fangs it shoots from and a rocket rack
# bolted to its back. Its eight legs are placed by their feet: each pose says where the feet stand, and
# the knee and hip angles are worked out from that, so the feet stay planted as the body moves. Drawn
# facing left.
import math

from art_kit import INK, svg, rot, move
from boss_rig import part, build, animate, tint, fade_out

SHELL = '#3A2A4A'
SHELL_LIGHT = '#5A4470'
RED = '#C83A3A'

THIGH, SHIN = 1.0, 1.2  # the leg parts are drawn these lengths
HIP_Y = 0.95
# Near legs: where each joins the body (x, y about the hip) and where its foot stands (x on the ground).
LEGS = [(-0.7, -0.05, -1.45), (-0.5, -0.1, -0.85), (-0.3, -0.1, 0.3), (-0.1, -0.05, 1.25)]
FAR_SHIFT = 0.18  # the far legs stand a little behind the near ones
STEPS = 8

PARTS = {
    'boss/spider_abdomen': svg(140, 110, f'''
  <ellipse cx="74" cy="58" rx="64" ry="50" fill="{SHELL}" stroke="{INK}" stroke-width="3.5"/>
  <path d="M30 40 Q74 20 120 44 M22 64 Q74 48 128 68 M36 88 Q74 78 112 90" fill="none" stroke="{SHELL_LIGHT}"
        stroke-width="6" stroke-linecap="round"/>
  <path d="M60 30 L74 44 L88 30 L74 56 Z" fill="{RED}" stroke="{INK}" stroke-width="2"/>
  <path d="M136 58 L140 62 L136 66" fill="{INK}"/>
'''),
    'boss/spider_head': svg(90, 70, f'''
  <path d="M10 36 Q12 6 46 4 Q84 4 88 34 Q86 64 50 66 Q14 66 10 36 Z" fill="{SHELL_LIGHT}" stroke="{INK}"
        stroke-width="3"/>
  <circle cx="22" cy="26" r="7" fill="{RED}" stroke="{INK}" stroke-width="2"/>
  <circle cx="38" cy="20" r="6" fill="{RED}" stroke="{INK}" stroke-width="2"/>
  <circle cx="16" cy="40" r="4.5" fill="{RED}" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="30" cy="36" r="4" fill="{RED}" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="20" cy="24" r="2.2" fill="#FFD0D0"/><circle cx="36" cy="18" r="2" fill="#FFD0D0"/>
  <path d="M14 52 L2 68 L20 58 Z M32 56 L24 70 L40 60 Z" fill="#E8E0D0" stroke="{INK}" stroke-width="2"
        stroke-linejoin="round"/>
'''),
    'boss/spider_rack': svg(100, 55, f'''
  <rect x="14" y="36" width="72" height="16" rx="4" fill="#2A2A32" stroke="{INK}" stroke-width="3"/>
  <rect x="6" y="6" width="88" height="34" rx="6" fill="#6A6E7A" stroke="{INK}" stroke-width="3"/>
  <circle cx="24" cy="23" r="9" fill="#1A1A22" stroke="#E04A8A" stroke-width="3"/>
  <circle cx="50" cy="23" r="9" fill="#1A1A22" stroke="#E04A8A" stroke-width="3"/>
  <circle cx="76" cy="23" r="9" fill="#1A1A22" stroke="#E04A8A" stroke-width="3"/>
'''),
    'boss/spider_thigh': svg(100, 18, f'''
  <rect x="2" y="2" width="96" height="14" rx="7" fill="{SHELL_LIGHT}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M24 5 L32 13 M58 5 L66 13" stroke="{SHELL}" stroke-width="3"/>
'''),
    'boss/spider_shin': svg(120, 16, f'''
  <path d="M2 3 L92 3 L118 8 L92 13 L2 13 Z" fill="{SHELL}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M34 3 L38 0 M64 3 L68 0" stroke="{INK}" stroke-width="2"/>
'''),
}


def leg_names():
    return [(f'thigh{side}{i}', f'shin{side}{i}') for side in ('Far', 'Near') for i in range(len(LEGS))]


def reach(joint, foot, knee_up=True):
    """Thigh and shin angles (degrees, the shin's about the thigh) that put the foot at `foot`."""
    dx, dy = foot[0] - joint[0], foot[1] - joint[1]
    d = min(math.hypot(dx, dy), THIGH + SHIN - 0.01)
    to_foot = math.atan2(dy, dx)
    bend = math.acos(max(-1.0, min(1.0, (THIGH ** 2 + d ** 2 - SHIN ** 2) / (2 * THIGH * d))))
    # The knee stands up, bent away from the foot's side.
    thigh = to_foot - bend if dx < 0 else to_foot + bend
    knee = (joint[0] + THIGH * math.cos(thigh), joint[1] + THIGH * math.sin(thigh))
    shin = math.atan2(foot[1] - knee[1], foot[0] - knee[0])
    return math.degrees(thigh), math.degrees(shin - thigh)


def legs(duration, pose):
    """Leg timelines from `pose(t)` -> (body drop, {leg index: (foot dx, foot lift)}), sampled through the loop."""
    bones = {}
    names = leg_names()
    for step in range(STEPS + 1):
        t = duration * step / STEPS
        drop, feet = pose(t)
        for k, (thigh, shin) in enumerate(names):
            far, i = divmod(k, len(LEGS))
            jx, jy, fx = LEGS[i]
            shift = FAR_SHIFT if far == 0 else 0
            dx, up = feet.get(k, (0, 0))
            a, b = reach((jx, jy), (fx + shift + dx, -(HIP_Y - drop) + up))
            bones.setdefault(thigh, {'rotate': []})['rotate'].append({'time': t, 'angle': a})
            bones.setdefault(shin, {'rotate': []})['rotate'].append({'time': t, 'angle': b})
        bones.setdefault('hip', {'translate': []})['translate'].append({'time': t, 'x': 0, 'y': -drop})
    return bones


def standing(drop=0.0, feet=None):
    return lambda t: (drop, feet or {})


def walking(duration, stride=0.4, lift_by=0.3):
    """Two sets of four feet taking turns: one set pushes back on the ground while the other steps ahead."""
    def pose(t):
        feet = {}
        for k in range(2 * len(LEGS)):
            phase = (t / duration + (0.5 if (k + k // len(LEGS)) % 2 else 0)) % 1
            if phase < 0.5:  # on the ground, sliding back under the body
                feet[k] = (stride * (phase * 4 - 1), 0)
            else:  # in the air, reaching ahead
                s = (phase - 0.5) * 2
                feet[k] = (stride * (1 - 2 * s), lift_by * math.sin(math.pi * s))
        return 0.04 * abs(math.sin(2 * math.pi * t / duration)), feet
    return pose


def rearing(t, start, top, end, height=0.5):
    """How high the front feet are raised at `t`, up from `start` to `top`, down again by `end`."""
    if t <= start or t >= end:
        return 0
    if t < top:
        return height * (t - start) / (top - start)
    return height * (end - t) / (end - top)


def reared(start, top, end, height=0.5, legs_up=(0, 4)):
    def pose(t):
        h = rearing(t, start, top, end, height)
        return -h * 0.2, {k: (-h * 0.4, h) for k in legs_up}
    return pose


def rig(doc):
    bones = [('hip', 'root', 0, HIP_Y), ('body', 'hip', 0, 0), ('head', 'body', -0.75, 0.05),
             ('rack', 'body', 0.35, 0.75)]
    far, near = [], []
    for k, (thigh, shin) in enumerate(leg_names()):
        jx, jy, _ = LEGS[k % len(LEGS)]
        bones += [(thigh, 'hip', jx, jy), (shin, thigh, THIGH, 0)]
        colour = {'color': '#9A90A8'} if k < len(LEGS) else {}
        layer = far if k < len(LEGS) else near
        layer += [(shin, shin, part('spider_shin', SHIN, 0.16, name=shin, x=SHIN / 2, **colour)),
                  (thigh, thigh, part('spider_thigh', THIGH, 0.18, name=thigh, x=THIGH / 2, **colour))]
    build(doc, bones, far + [
        ('rack', 'rack', part('spider_rack', 1.0, 0.55, y=0.12)),
        ('abdomen', 'body', part('spider_abdomen', 1.4, 1.1, x=0.5, y=0.25)),
        ('head', 'head', part('spider_head', 0.9, 0.7)),
    ] + near)


def curled(at):
    """Each leg drawn from where it stands into a tight fold against the body by `at`."""
    bones = {}
    for k, (thigh, shin) in enumerate(leg_names()):
        jx, jy, fx = LEGS[k % len(LEGS)]
        a, b = reach((jx, jy), (fx + (FAR_SHIFT if k < len(LEGS) else 0), -HIP_Y))
        fold = 1 if b > 0 else -1
        bones[thigh] = {'rotate': rot((0, a), (at, 90 + 35 * fold))}
        bones[shin] = {'rotate': rot((0, b), (at, 150 * fold))}
    return bones


LOOK = ['rack', 'abdomen', 'head'] + [n for pair in leg_names() for n in pair]


def with_legs(duration, pose, **others):
    bones = legs(duration, pose)
    for bone, tracks in others.items():
        bones.setdefault(bone, {}).update(tracks)
    return bones


def timelines():
    # The rack kicks back with each rocket of the volley.
    volley = [(0, 0)]
    for t in (0.4, 0.8, 1.2):
        volley += [(t - 0.08, -8), (t, 6), (t + 0.12, -4)]
    volley.append((1.5, 0))
    return {
        'idle': {'bones': with_legs(1.2, lambda t: (0.05 * (1 - math.cos(2 * math.pi * t / 1.2)), {}),
                                    head={'rotate': rot((0, 0), (0.6, 4), (1.2, 0))},
                                    body={'rotate': rot((0, 0), (0.6, -2), (1.2, 0))})},
        'run': {'bones': with_legs(0.7, walking(0.7), head={'rotate': rot((0, 2), (0.35, -2), (0.7, 2))})},
        'intro': {'bones': with_legs(1.0, reared(0.1, 0.5, 0.9, 0.7),
                                     head={'rotate': rot((0, 0), (0.5, -20), (0.9, 0))})},
        'hit': {'bones': {'body': {'rotate': rot((0, -6), (0.3, 0))}, 'head': {'rotate': rot((0, -12), (0.3, 0))}}},
        # Flips onto its back, legs curling up, and fades.
        'dead': {'bones': {'hip': {'rotate': rot((0, 0), (0.5, -170)),
                                   'translate': move((0, 0, 0), (0.3, 0, 0.4), (0.5, 0, -0.3))},
                           **curled(0.7)},
                 'slots': fade_out(LOOK, 1.0, 1.4)},
        # Rears up on its hind legs and spits a shot from its fangs at the event.
        'attack': {'bones': with_legs(0.8, reared(0, 0.4, 0.8, 0.45),
                                      head={'rotate': rot((0, 0), (0.4, -14), (0.5, 8), (0.8, 0))})},
        # Rears higher and sprays the fan at the event.
        'skill1': {'bones': with_legs(0.9, reared(0, 0.45, 0.9, 0.6, (0, 1, 4, 5)),
                                      head={'rotate': rot((0, 0), (0.45, -18), (0.5, 10), (0.9, 0))})},
        # Crouches and braces while the rack on its back fires one rocket per event.
        'skill2': {'bones': with_legs(1.5, standing(0.2),
                                      rack={'rotate': rot(*volley)})},
        # Worn out: sunk low on bent legs, eyes dim, breathing hard.
        'resting': {'bones': with_legs(1.0, lambda t: (0.45 + 0.04 * math.sin(2 * math.pi * t), {}),
                                       head={'rotate': rot((0, 12), (0.5, 16), (1.0, 12))}),
                    'slots': tint(['head'], (0, '#A08890'), (0.5, '#C0A8B0'), (1.0, '#A08890'))},
    }


def draw(name, doc):
    rig(doc)
    animate(name, doc, timelines())
    return PARTS
