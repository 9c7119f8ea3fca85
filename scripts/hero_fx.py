# The looping effects a bought skin plays around its hero while worn (the animations the hero table names
# in mixFX, e.g. "skin4-fx"): a glow ring flares out at the feet as each loop starts, and particles (sparks,
# embers, bolts or crosses) rise around the body and fade. Each particle rides a bone of its own under the
# root; the pictures sit in a skin of their own ("fx/<animation>"), which only the effect's timelines show.
# Art is in 1/100 world units like the rest of the hero art.
import math

from art_kit import INK, svg

LOOP = 1.6  # seconds; the ring flares once a loop


def spark(glow, edge):
    return svg(28, 28, f'''
  <circle cx="14" cy="14" r="9" fill="{glow}" fill-opacity="0.35"/>
  <path d="M14 0 L17 11 L28 14 L17 17 L14 28 L11 17 L0 14 L11 11 Z" fill="{glow}" stroke="{edge}" stroke-width="1.4"/>
  <circle cx="14" cy="14" r="3.2" fill="#FFFFFF"/>''')


def ember(glow, edge):
    return svg(22, 30, f'''
  <ellipse cx="11" cy="20" rx="10" ry="9" fill="{glow}" fill-opacity="0.35"/>
  <path d="M11 0 Q21 13 18.5 21 Q16 30 11 30 Q6 30 3.5 21 Q1 13 11 0 Z" fill="{glow}" stroke="{edge}" stroke-width="1.6"/>
  <path d="M11 12 Q15.5 19 14 24 Q11 27 8 24 Q6.5 19 11 12 Z" fill="#FFF4C0"/>''')


def bolt(glow, edge):
    return svg(22, 36, f'''
  <ellipse cx="11" cy="18" rx="10" ry="16" fill="{glow}" fill-opacity="0.3"/>
  <path d="M14 0 L2 20 L9 20 L5 36 L20 13 L12.5 13 L17 0 Z" fill="{glow}" stroke="{edge}" stroke-width="1.5" stroke-linejoin="round"/>
  <path d="M13 5 L7 17" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>''')


def cross(glow, edge):
    return svg(24, 24, f'''
  <circle cx="12" cy="12" r="11" fill="{glow}" fill-opacity="0.3"/>
  <path d="M8.5 2 L15.5 2 L15.5 8.5 L22 8.5 L22 15.5 L15.5 15.5 L15.5 22 L8.5 22 L8.5 15.5 L2 15.5 L2 8.5 L8.5 8.5 Z" fill="{glow}" stroke="{edge}" stroke-width="1.5"/>
  <rect x="10" y="4" width="4" height="16" fill="#FFFFFF" fill-opacity="0.6"/>''')


def ring(glow, edge):
    return svg(100, 26, f'''
  <defs><radialGradient id="g" cx="50%" cy="50%" r="50%">
    <stop offset="0.55" stop-color="{glow}" stop-opacity="0"/><stop offset="0.85" stop-color="{glow}" stop-opacity="0.9"/>
    <stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient></defs>
  <ellipse cx="50" cy="13" rx="49" ry="12" fill="url(#g)"/>
  <ellipse cx="50" cy="13" rx="44" ry="10" fill="none" stroke="{glow}" stroke-width="3"/>
  <ellipse cx="50" cy="13" rx="40" ry="8" fill="none" stroke="{edge}" stroke-width="1.5" stroke-opacity="0.8"/>''')


# kind: (picture, width, height in world units, how far a particle rises, its life in seconds, how far it spins)
PARTICLES = {
    'spark': (spark, 0.28, 0.28, 0.5, 0.9, 120),
    'ember': (ember, 0.22, 0.3, 0.8, 0.8, 0),
    'bolt': (bolt, 0.22, 0.36, 0.1, 0.4, 0),
    'cross': (cross, 0.24, 0.24, 0.6, 1.0, 0),
}

# Where the particles start around the hero (x ahead, y up from the feet) and the tilt they start at.
SPOTS = [(-0.3, 0.3, -10), (0.3, 0.75, 15), (-0.2, 1.25, 30), (0.34, 1.4, -25),
         (-0.4, 0.85, 20), (0.14, 0.2, -15), (0.04, 1.7, 5), (-0.08, 0.55, -30)]


def _life(u, rise, spin, tilt, sway):
    """A particle at share `u` of its life: offset, scale, angle and opacity."""
    grow = 0.5 + u if u < 0.5 else 1.5 - u
    fade = min(1.0, u * 4, (1 - u) * 2)
    return (round(sway * math.sin(u * math.pi * 2), 3), round(rise * u, 3)), round(grow, 3), \
        round(tilt + spin * u, 2), fade


def _keys(start, life, at):
    """Keys over one loop for a particle born at `start`: (time, value) from `at(u)` at fifths of its life,
    wrapped round the loop, with the value where it wraps held at both ends; before its birth and after its
    end the particle is invisible (its opacity at both ends of its life is 0)."""
    shares = [k / 5 for k in range(6)]
    keys = [((start + u * life) % LOOP if start + u * life > LOOP else start + u * life, at(u)) for u in shares]
    if start + life > LOOP:
        edge = at((LOOP - start) / life)
        keys += [(0.0, edge), (LOOP, edge)]
    else:
        keys += [(0.0, at(0)), (LOOP, at(1))]
    return sorted({round(t, 4): v for t, v in keys}.items())


def _alpha(a):
    return f'#FFFFFF{round(a * 255):02X}'


GOLD = dict(particle='spark', glow='#FFE070', edge='#C9A82E')

# hero: {animation: its look}: the particle kind, its glow and edge colours and how many (6 unless given).
# Every effect the hero table names must have one here.
EFFECTS = {
    'Ricky': {'skin4-fx': GOLD},
    'Shorty': {'skin4-fx': dict(particle='cross', glow='#FFE070', edge='#C9A82E')},
    'Snup': {'skin4-fx': dict(GOLD, count=5)},
    'Hunt': {'skin4-fx': dict(particle='spark', glow='#FFF1C8', edge='#E0B43A')},
    'Rockey': {'skin4-fx': dict(particle='ember', glow='#FFC040', edge='#C9482F')},
    'Gunnar': {'skin4-fx': dict(GOLD, count=8)},
    'Flamer': {'skin3-fx': dict(particle='ember', glow='#FF5A1F', edge='#8A1E0E', count=8),
               'skin4-fx': dict(particle='ember', glow='#FFD84A', edge='#D8782E', count=8)},
    'Electric': {'skin3-fx': dict(particle='bolt', glow='#E08AFF', edge='#6A3A9E', count=8),
                 'skin4-fx': dict(particle='bolt', glow='#FFE070', edge='#9E7A1E', count=8)},
}


def mix_effects(hero, doc):
    """Adds the effects the hero table names for a hero's skins to its skeleton: bones and slots for the
    ring and particles, a skin per effect with its pictures, and the effect animation's timelines. Returns
    the pictures to write."""
    effects = {fx: EFFECTS[hero['characterName']][fx] for fx in hero['mixFX'] if fx}
    if not effects:
        return {}
    prefix = hero['characterName'].lower()
    count = max(e.get('count', 6) for e in effects.values())
    bones, slots = doc['bones'], doc['slots']
    bones.append({'name': 'fx-ring', 'parent': 'root', 'y': 0.04})
    slots.insert(0, {'name': 'fx-ring', 'bone': 'fx-ring'})  # behind the legs
    for k in range(count):
        x, y, _ = SPOTS[k]
        bones.append({'name': f'fx-{k+1}', 'parent': 'root', 'x': x, 'y': y})
        slots.append({'name': f'fx-{k+1}', 'bone': f'fx-{k+1}'})  # over everything
    pictures = {}
    for anim, look in effects.items():
        draw, w, h, rise, life, spin = PARTICLES[look['particle']]
        stem = f'hero/{prefix}_{anim}'
        pictures[stem + '_ring'] = ring(look['glow'], look['edge'])
        pictures[stem + '_' + look['particle']] = draw(look['glow'], look['edge'])
        skin = {'fx-ring': {'name': f'{anim}-ring', 'picture': stem + '_ring', 'width': 1.0, 'height': 0.26}}
        timeline = {'bones': {'fx-ring': {'scale': [{'time': 0, 'x': 0.3, 'y': 0.3}, {'time': 0.8, 'x': 1.4, 'y': 1.2}]}},
                    'slots': {'fx-ring': {'attachment': [{'time': 0, 'name': f'{anim}-ring'}],
                                          'color': [{'time': 0, 'color': _alpha(1)}, {'time': 0.8, 'color': _alpha(0)}]}}}
        n = look.get('count', 6)
        for k in range(n):
            slot = f'fx-{k+1}'
            tilt, sway = SPOTS[k][2], 0.05 * (1 if k % 2 else -1)
            skin[slot] = {'name': f'{anim}-{k+1}', 'picture': stem + '_' + look['particle'], 'width': w, 'height': h}
            keys = _keys(LOOP * k / n, life, lambda u: _life(u, rise, spin, tilt, sway))
            timeline['bones'][slot] = {
                'translate': [{'time': t, 'x': v[0][0], 'y': v[0][1]} for t, v in keys],
                'scale': [{'time': t, 'x': v[1], 'y': v[1]} for t, v in keys],
                'rotate': [{'time': t, 'angle': v[2]} for t, v in keys]}
            timeline['slots'][slot] = {'attachment': [{'time': 0, 'name': f'{anim}-{k+1}'}],
                                       'color': [{'time': t, 'color': _alpha(v[3])} for t, v in keys]}
        doc['skins'][f'fx/{anim}'] = skin
        doc['animations'][anim] = dict({'duration': LOOP}, **timeline)
    return pictures
