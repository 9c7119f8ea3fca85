# The look of the five maps: each map's sky, three ridge layers that scroll behind the course at their own
# rates, its ground and top tiles and the props that stand along its course. `art()` draws every picture
# as SVG text (1/100 world units, so a picture's viewBox is its size); gen_levels.py writes them under
# data/art/world/<map>/ and dresses each level of a map with them.
import math
import random

from art_kit import INK, svg

TILE = 6.0          # one ridge tile's width; a layer holds LAYER_TILES of them side by side
TILE_HEIGHT = 4.0
LAYER_TILES = 5     # five tiles wrap to cover a 20:9 view (and any narrower one) at every camera position
GROUND_TILE = 2.0
TOP_HEIGHT = 0.4    # the top strip over each ground column
SKY_SIZE = (30.0, 14.0)

# Back to front: (name, share of the camera's motion it moves by (x, y), its ridge's height over the layer's
# foot in tile heights). The layers' feet are continued down by a plain fill of the ridge's colour.
LAYERS = [('far', (0.85, 0.9), 0.55), ('mid', (0.65, 0.8), 0.45), ('near', (0.4, 0.6), 0.35)]

THEMES = [
    {'map': 'meadow', 'sky': ('#6FB6EA', '#CDEBFA'), 'sun': '#FFF2B0', 'clouds': '#FFFFFF',
     'far': '#9DB8D6', 'mid': '#86B86A', 'near': '#5E9A48', 'snow': None,
     'ground': ('#6B4A32', '#57392A', '#8A6448'), 'top': ('#5DB23E', '#8ED35A'), 'ridge': 'hills',
     'props': ['tree', 'bush', 'flowers', 'rock']},
    {'map': 'desert', 'sky': ('#F2A65A', '#FCE3B0'), 'sun': '#FFF6D0', 'clouds': None,
     'far': '#D9A06C', 'mid': '#E3B77A', 'near': '#C98E52', 'snow': None,
     'ground': ('#8A5A32', '#6E4626', '#A8784A'), 'top': ('#E8C27A', '#F6DCA0'), 'ridge': 'mesas',
     'props': ['cactus', 'rock', 'dry_bush']},
    {'map': 'snow', 'sky': ('#8FB4D8', '#E6F1FA'), 'sun': '#FFFFFF', 'clouds': '#F4F8FC',
     'far': '#B4C6DA', 'mid': '#9CB2CC', 'near': '#8AA2BE', 'snow': '#F4F8FC',
     'ground': ('#3E4A5C', '#2E3848', '#56647A'), 'top': ('#F2F7FC', '#FFFFFF'), 'ridge': 'peaks',
     'props': ['pine', 'snow_rock', 'ice']},
    {'map': 'city', 'sky': ('#1B2145', '#4B3F78'), 'sun': '#F4F0D8', 'clouds': None,
     'far': '#3A3F6A', 'mid': '#2C2F52', 'near': '#20223C', 'snow': None,
     'ground': ('#4A4A55', '#3C3C46', '#5E5E6A'), 'top': ('#9A9AA6', '#C4C4CE'), 'ridge': 'skyline',
     'props': ['lamp', 'bin', 'hydrant']},
    {'map': 'volcano', 'sky': ('#2A0E12', '#8A2E1A'), 'sun': '#FF9A40', 'clouds': None,
     'far': '#4A2220', 'mid': '#3A1A1A', 'near': '#261212', 'snow': None,
     'ground': ('#54403A', '#3A2A28', '#725A52'), 'top': ('#7A2A16', '#FF7A2A'), 'ridge': 'crags',
     'props': ['dead_tree', 'lava_rock', 'obsidian']},
]

# Props: picture name -> size in world units (the art is drawn at that size).
PROP_SIZES = {
    'tree': (2.2, 3.0), 'bush': (1.4, 0.8), 'flowers': (1.0, 0.45), 'rock': (1.2, 0.7),
    'cactus': (0.9, 1.8), 'dry_bush': (1.2, 0.7),
    'pine': (1.6, 3.0), 'snow_rock': (1.3, 0.8), 'ice': (0.8, 1.1),
    'lamp': (0.6, 3.0), 'bin': (0.7, 0.9), 'hydrant': (0.5, 0.7),
    'dead_tree': (1.8, 2.6), 'lava_rock': (1.2, 0.7), 'obsidian': (0.8, 1.4),
}


def theme_of(level_number):
    return THEMES[min(level_number // 10, len(THEMES) - 1)]


def picture(theme, name):
    return f"world/{theme['map']}/{name}"


# ---------------------------------------------------------------- drawing helpers

def f(v):
    return f'{v:.1f}'.rstrip('0').rstrip('.')


def path(points, fill, extra=''):
    d = 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in points) + ' Z'
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def shade(hex_colour, k):
    """The colour lightened (k > 0) or darkened (k < 0) by a share."""
    c = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    c = [round(v + (255 - v) * k) if k > 0 else round(v * (1 + k)) for v in c]
    return '#' + ''.join(f'{max(0, min(255, v)):02X}' for v in c)


def periodic(width, terms, x):
    """A height along a tile that repeats exactly at its width: sums of whole waves."""
    return sum(a * math.sin(2 * math.pi * n * x / width + p) for a, n, p in terms)


def ridge_points(w, h, top, terms, step=10, clamp=None):
    pts = [(0, h)]
    for i in range(int(w / step) + 1):
        x = i * step
        y = top - periodic(w, terms, x)
        if clamp is not None:
            y = max(y, clamp)
        pts.append((x, y))
    pts.append((w, h))
    return pts


# ---------------------------------------------------------------- sky and layers

def sky(t):
    w, h = (int(SKY_SIZE[0] * 10), int(SKY_SIZE[1] * 10))  # drawn at a tenth: a gradient stretches cleanly
    top, bottom = t['sky']
    body = [f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<radialGradient id="s"><stop offset="0" stop-color="{t["sun"]}"/><stop offset="0.45" stop-color="{t["sun"]}"/>'
            f'<stop offset="1" stop-color="{t["sun"]}" stop-opacity="0"/></radialGradient></defs>',
            f'<rect width="{w}" height="{h}" fill="url(#g)"/>',
            f'<circle cx="{w * 0.72:.0f}" cy="{h * 0.28:.0f}" r="16" fill="url(#s)"/>']
    rnd = random.Random(t['map'])
    if t['clouds']:
        for _ in range(5):
            cx, cy, s = rnd.uniform(10, w - 30), rnd.uniform(10, h * 0.45), rnd.uniform(0.7, 1.3)
            for dx, dy, r in ((0, 0, 6), (7, -3, 7), (14, 0, 5.5), (7, 2, 6)):
                body.append(f'<circle cx="{f(cx + dx * s)}" cy="{f(cy + dy * s)}" r="{f(r * s)}" fill="{t["clouds"]}" opacity="0.85"/>')
    if t['map'] in ('city', 'volcano'):
        # Stars over the city, embers over the volcano.
        colour = '#FFFFFF' if t['map'] == 'city' else '#FFB060'
        for _ in range(40):
            body.append(f'<circle cx="{f(rnd.uniform(0, w))}" cy="{f(rnd.uniform(0, h * 0.6))}" r="{f(rnd.uniform(0.4, 1.0))}" '
                        f'fill="{colour}" opacity="{f(rnd.uniform(0.4, 0.9))}"/>')
    return svg(w, h, '\n'.join(body))


def layer_art(t, layer, height_share):
    w, h = int(TILE * 100), int(TILE_HEIGHT * 100)
    colour = t[layer]
    top = h * (1 - height_share)
    rnd = random.Random(t['map'] + layer)
    kind = t['ridge']
    body = []
    if kind == 'skyline':
        # Buildings wholly inside the tile, so tiles join without a seam; lit windows on the nearer rows.
        x = 0
        body.append(f'<rect x="0" y="{f(h - 40)}" width="{w}" height="40" fill="{colour}"/>')
        while x < w - 40:
            bw = rnd.uniform(50, 110)
            bw = min(bw, w - x)
            bh = rnd.uniform(0.4, 1.0) * (h - top) + 30
            body.append(f'<rect x="{f(x)}" y="{f(h - bh)}" width="{f(bw - 4)}" height="{f(bh)}" fill="{colour}"/>')
            if layer != 'far':
                lit = '#F6D36A' if layer == 'mid' else '#FFE08A'
                for wy in range(int(h - bh + 12), h - 20, 18):
                    for wx in range(int(x + 8), int(x + bw - 14), 14):
                        if rnd.random() < 0.35:
                            body.append(f'<rect x="{wx}" y="{wy}" width="6" height="8" fill="{lit}" opacity="0.8"/>')
            x += bw
        return svg(w, h, '\n'.join(body))
    terms = {
        'hills': [(30, 1, 0.3), (18, 2, 1.1), (8, 5, 2.0)],
        'mesas': [(45, 1, 0.5), (25, 3, 1.7)],
        'peaks': [(60, 2, 0.2), (35, 3, 1.3), (12, 7, 0.4)],
        'crags': [(50, 2, 0.9), (28, 5, 0.2), (10, 11, 1.4)],
    }[kind]
    if layer == 'near':
        terms = [(a * 0.6, n + 1, p + 0.7) for a, n, p in terms]
    clamp = top - 20 if kind == 'mesas' and layer != 'near' else None
    body.append(path(ridge_points(w, h, top, terms, clamp=clamp), colour))
    if t['snow'] and layer == 'far':
        # Snow on the peaks: the white ridge shows where the rock's own ridge lies lower.
        snow = ridge_points(w, h, top, terms)
        rock = ridge_points(w, h, top + 28, [(a * 1.15, n, p) for a, n, p in terms])
        body = [path(snow, t['snow']), path(rock, colour)]
    if kind == 'crags' and layer == 'far':
        # Glowing seams of lava down the far slopes.
        for i in range(3):
            x0 = (i + 0.5) * w / 3
            y0 = top - periodic(w, terms, x0) + 6
            body.append(f'<path d="M{f(x0)} {f(y0)} q 12 40 -4 90 t 6 120" stroke="#FF6A1A" stroke-width="5" '
                        f'fill="none" opacity="0.7"/>')
    # A lighter band along the crest gives each ridge its light side.
    crest = ridge_points(w, h, top + 6, terms, clamp=clamp)
    body.append(path(crest, shade(colour, -0.08)))
    body.append(f'<rect x="0" y="{h - 2}" width="{w}" height="2" fill="{shade(colour, -0.08)}"/>')
    return svg(w, h, '\n'.join(body))


def layer_fill(t, layer):
    """The colour the layer's ridge art ends in at its foot."""
    return t[layer] if t['ridge'] == 'skyline' else shade(t[layer], -0.08)


# ---------------------------------------------------------------- ground

def ground_tile(t):
    fill, dark, light = t['ground']
    s = int(GROUND_TILE * 100)
    rnd = random.Random(t['map'] + 'ground')
    body = [f'<rect width="{s}" height="{s}" fill="{fill}"/>']
    for _ in range(14):
        # Stones kept off the edges, so copies join without a seam.
        x, y, r = rnd.uniform(22, s - 22), rnd.uniform(22, s - 22), rnd.uniform(5, 14)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.65)}" fill="{dark}"/>')
        body.append(f'<ellipse cx="{f(x - r * 0.2)}" cy="{f(y - r * 0.2)}" rx="{f(r * 0.5)}" ry="{f(r * 0.3)}" fill="{light}"/>')
    return svg(s, s, '\n'.join(body))


def top_tile(t):
    base, light = t['top']
    w, h = 100, int(TOP_HEIGHT * 100)
    body = []
    if t['map'] == 'meadow':
        # Grass over the column's edge with tufts standing up from it.
        body.append(f'<rect y="12" width="{w}" height="{h - 12}" fill="{base}"/>')
        for x in range(5, w, 12):
            body.append(path([(x - 4, 14), (x + 1, 2), (x + 5, 14)], base))
            body.append(path([(x + 1, 14), (x + 5, 6), (x + 8, 14)], light))
        body.append(f'<rect y="12" width="{w}" height="4" fill="{light}"/>')
    elif t['map'] == 'city':
        # A kerb: a light stone edge with joints.
        body.append(f'<rect y="10" width="{w}" height="{h - 10}" fill="{base}"/>')
        body.append(f'<rect y="10" width="{w}" height="6" fill="{light}"/>')
        body.append(f'<rect x="48" y="10" width="3" height="{h - 10}" fill="{shade(base, -0.3)}"/>')
    elif t['map'] == 'volcano':
        # Scorched crust with glowing cracks.
        body.append(f'<rect y="10" width="{w}" height="{h - 10}" fill="{base}"/>')
        body.append('<path d="M8 14 l10 8 l12 -5 l14 9 M56 16 l12 6 l10 -4 l14 8" stroke="%s" stroke-width="3" fill="none"/>' % light)
    else:
        # Sand or snow: a soft drift over the edge.
        drift = [(0, h), (0, 12)] + [(x, 12 - 4 * math.sin(2 * math.pi * x / w)) for x in range(0, w + 1, 10)] + [(w, h)]
        body.append(path(drift, base))
        body.append(f'<rect y="{h - 12}" width="{w}" height="12" fill="{shade(base, -0.12)}"/>')
    return svg(w, h, '\n'.join(body))


# ---------------------------------------------------------------- props

def prop_art(name):
    w, h = (int(v * 100) for v in PROP_SIZES[name])
    b = []
    if name == 'tree':
        b += [f'<rect x="{w / 2 - 12}" y="{h * 0.5}" width="24" height="{h * 0.5}" fill="#6A4A30"/>',
              f'<circle cx="{w / 2}" cy="{h * 0.36}" r="{w * 0.36}" fill="#4E8A3A"/>',
              f'<circle cx="{w * 0.3}" cy="{h * 0.46}" r="{w * 0.22}" fill="#5A9A44"/>',
              f'<circle cx="{w * 0.7}" cy="{h * 0.44}" r="{w * 0.24}" fill="#468034"/>',
              f'<circle cx="{w * 0.42}" cy="{h * 0.26}" r="{w * 0.16}" fill="#6AAE52"/>']
    elif name == 'bush':
        b += [f'<ellipse cx="{w * 0.3}" cy="{h * 0.62}" rx="{w * 0.3}" ry="{h * 0.38}" fill="#4C8A3A"/>',
              f'<ellipse cx="{w * 0.66}" cy="{h * 0.55}" rx="{w * 0.34}" ry="{h * 0.45}" fill="#5A9C46"/>',
              f'<ellipse cx="{w * 0.5}" cy="{h * 0.4}" rx="{w * 0.22}" ry="{h * 0.3}" fill="#6AB052"/>']
    elif name == 'flowers':
        for i, c in enumerate(['#F25A6A', '#FFFFFF', '#F6D04A', '#B07AE8', '#F25A6A']):
            x = 10 + i * (w - 20) / 4
            b += [f'<rect x="{f(x - 1.5)}" y="{h * 0.35}" width="3" height="{h * 0.65}" fill="#3E7A2E"/>',
                  f'<circle cx="{f(x)}" cy="{h * 0.3}" r="7" fill="{c}"/><circle cx="{f(x)}" cy="{h * 0.3}" r="2.5" fill="#F6C02A"/>']
    elif name in ('rock', 'snow_rock', 'lava_rock'):
        body = {'rock': '#8A8478', 'snow_rock': '#7A8694', 'lava_rock': '#3A2A2A'}[name]
        b.append(path([(4, h), (12, h * 0.4), (w * 0.4, 6), (w * 0.75, h * 0.2), (w - 4, h * 0.7), (w, h)], body))
        b.append(path([(w * 0.4, 6), (w * 0.75, h * 0.2), (w * 0.6, h * 0.5), (w * 0.3, h * 0.45)], shade(body, 0.2)))
        if name == 'snow_rock':
            b.append(path([(12, h * 0.4), (w * 0.4, 4), (w * 0.75, h * 0.18), (w * 0.55, h * 0.3), (w * 0.3, h * 0.28)], '#F4F8FC'))
        if name == 'lava_rock':
            b.append(f'<path d="M{w * 0.2} {h * 0.8} l{w * 0.2} -{h * 0.3} l{w * 0.2} {h * 0.2} l{w * 0.2} -{h * 0.25}" '
                     f'stroke="#FF7A2A" stroke-width="4" fill="none"/>')
    elif name == 'cactus':
        g = '#4E8A4A'
        b += [f'<rect x="{w / 2 - 13}" y="10" width="26" height="{h - 10}" rx="13" fill="{g}"/>',
              f'<rect x="6" y="{h * 0.35}" width="18" height="{h * 0.3}" rx="9" fill="{g}"/>',
              f'<rect x="6" y="{h * 0.55}" width="{w / 2 - 6}" height="14" fill="{g}"/>',
              f'<rect x="{w - 24}" y="{h * 0.22}" width="18" height="{h * 0.3}" rx="9" fill="{g}"/>',
              f'<rect x="{w / 2}" y="{h * 0.42}" width="{w / 2 - 6}" height="14" fill="{g}"/>',
              f'<rect x="{w / 2 - 4}" y="14" width="4" height="{h - 20}" fill="{shade(g, 0.25)}"/>']
    elif name == 'dry_bush':
        for a in range(-60, 61, 20):
            x2, y2 = w / 2 + math.sin(math.radians(a)) * w * 0.45, h - math.cos(math.radians(a)) * h * 0.9
            b.append(f'<line x1="{w / 2}" y1="{h}" x2="{f(x2)}" y2="{f(y2)}" stroke="#9A7A4A" stroke-width="4"/>')
    elif name == 'pine':
        b.append(f'<rect x="{w / 2 - 10}" y="{h * 0.8}" width="20" height="{h * 0.2}" fill="#5A4030"/>')
        for i, (y0, hw) in enumerate([(h * 0.82, 0.5), (h * 0.58, 0.4), (h * 0.36, 0.3)]):
            b.append(path([(w / 2 - w * hw, y0), (w / 2, y0 - h * 0.34), (w / 2 + w * hw, y0)], '#2E5E4A'))
            b.append(path([(w / 2 - w * hw * 0.8, y0 - h * 0.12), (w / 2, y0 - h * 0.34), (w / 2 + w * hw * 0.5, y0 - h * 0.16)], '#F4F8FC'))
    elif name == 'ice':
        b.append(path([(w * 0.1, h), (w * 0.3, h * 0.2), (w * 0.5, h * 0.45), (w * 0.7, 4), (w * 0.9, h)], '#9ED8F0'))
        b.append(path([(w * 0.3, h * 0.2), (w * 0.42, h), (w * 0.1, h)], '#C8ECFA'))
        b.append(path([(w * 0.7, 4), (w * 0.66, h), (w * 0.9, h)], '#7AC0E0'))
    elif name == 'lamp':
        b += [f'<rect x="{w / 2 - 4}" y="30" width="8" height="{h - 30}" fill="#2A2C3A"/>',
              f'<rect x="{w / 2 - 12}" y="{h - 14}" width="24" height="14" fill="#2A2C3A"/>',
              f'<circle cx="{w / 2}" cy="28" r="26" fill="#FFE9A0" opacity="0.25"/>',
              f'<rect x="{w / 2 - 14}" y="16" width="28" height="16" rx="5" fill="#FFE9A0"/>',
              f'<rect x="{w / 2 - 16}" y="10" width="32" height="8" rx="3" fill="#2A2C3A"/>']
    elif name == 'bin':
        b += [f'<rect x="8" y="16" width="{w - 16}" height="{h - 16}" rx="4" fill="#3E6A5A"/>',
              f'<rect x="4" y="8" width="{w - 8}" height="12" rx="4" fill="#4E7A6A"/>',
              f'<rect x="18" y="28" width="6" height="{h - 40}" fill="#355A4C"/>',
              f'<rect x="{w - 24}" y="28" width="6" height="{h - 40}" fill="#355A4C"/>']
    elif name == 'hydrant':
        b += [f'<rect x="12" y="18" width="{w - 24}" height="{h - 24}" rx="6" fill="#C83A2E"/>',
              f'<rect x="4" y="30" width="{w - 8}" height="12" rx="4" fill="#A82E24"/>',
              f'<rect x="8" y="{h - 10}" width="{w - 16}" height="10" fill="#A82E24"/>',
              f'<circle cx="{w / 2}" cy="16" r="12" fill="#C83A2E"/>']
    elif name == 'dead_tree':
        ink = '#1E1414'
        b += [path([(w / 2 - 12, h), (w / 2 - 6, h * 0.3), (w / 2 + 6, h * 0.3), (w / 2 + 12, h)], ink),
              f'<path d="M{w / 2} {h * 0.5} L{w * 0.15} {h * 0.2} M{w / 2} {h * 0.35} L{w * 0.85} {h * 0.08} '
              f'M{w * 0.7} {h * 0.2} L{w * 0.8} {h * 0.3}" stroke="{ink}" stroke-width="8" fill="none" stroke-linecap="round"/>']
    elif name == 'obsidian':
        b.append(path([(w * 0.15, h), (w * 0.45, 4), (w * 0.85, h)], '#1A1420'))
        b.append(path([(w * 0.45, 4), (w * 0.55, h), (w * 0.85, h)], '#3A2A4A'))
        b.append(f'<path d="M{w * 0.45} {h * 0.3} L{w * 0.5} {h * 0.9}" stroke="#FF7A2A" stroke-width="3" opacity="0.8"/>')
    return svg(w, h, '\n'.join(b))


def platforms():
    """The platforms every map shares, outlined dark so they read against any backdrop: a riveted steel
    plate for the moving ones (3 x 0.5) and a wooden plank for the crumbling ones (1.5 x 0.5)."""
    plate = svg(300, 50, f'''<rect x="3" y="3" width="294" height="44" rx="6" fill="#7A8EA4" stroke="{INK}" stroke-width="6"/>
<rect x="8" y="8" width="284" height="10" rx="4" fill="#A8BACC"/>
<rect x="3" y="36" width="294" height="11" rx="5" fill="#5A6A7E"/>
''' + ''.join(f'<circle cx="{x}" cy="26" r="5" fill="#D0DAE4" stroke="{INK}" stroke-width="2"/>' for x in (22, 150, 278)))
    plank = svg(150, 50, f'''<rect x="3" y="3" width="144" height="44" rx="4" fill="#A87A4A" stroke="{INK}" stroke-width="6"/>
<path d="M10 20 L60 18 M80 32 L140 30" stroke="#7A5430" stroke-width="4"/>
<rect x="8" y="8" width="134" height="6" rx="3" fill="#C8986A"/>
<circle cx="18" cy="26" r="4" fill="{INK}"/><circle cx="132" cy="26" r="4" fill="{INK}"/>''')
    return {'world/platform': plate, 'world/plank': plank}


def art():
    """Every picture of every map: {"world/<map>/<name>": svg text}, and the platforms they share."""
    out = platforms()
    for t in THEMES:
        out[picture(t, 'sky')] = sky(t)
        for layer, _, share in LAYERS:
            out[picture(t, layer)] = layer_art(t, layer, share)
        out[picture(t, 'ground')] = ground_tile(t)
        out[picture(t, 'top')] = top_tile(t)
        for p in t['props']:
            out[picture(t, p)] = prop_art(p)
    return out
