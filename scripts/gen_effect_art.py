#!/usr/bin/env python3
# Writes the art of the game's effects and pickups as SVG into data/art/fx and data/art/pickup: the
# particles (glints, smoke, flames, blasts, splinters), the projectiles (shots, tracers, rockets, grenades)
# and the pickups with the supply crate. Art is drawn in 1/100 world units at the size it is shown; the
# particles and tinted shots are drawn light, so the colour of the particle or sprite tints them.
#   gen_effect_art.py [DATA_DIR]   writes into DATA_DIR instead of data/
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_kit import INK, svg
from datafile import out_dir


def star(cx, cy, outer, inner, points=4, turn=0):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points + turn
        r = outer if i % 2 == 0 else inner
        pts.append(f'{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


def glow(gid, colour, stops=((0, 1), (0.5, 0.6), (1, 0))):
    inner = ''.join(f'<stop offset="{o}" stop-color="{colour}" stop-opacity="{a}"/>' for o, a in stops)
    return f'<radialGradient id="{gid}">{inner}</radialGradient>'


def fx_art():
    a = {}
    # A glint: a soft halo with a sharp four-pointed core.
    a['spark'] = svg(100, 100, f'''<defs>{glow('h', '#FFFFFF')}</defs>
<circle cx="50" cy="50" r="50" fill="url(#h)"/>
<path d="{star(50, 50, 48, 7)}" fill="#FFFFFF"/>''')
    # A puff of smoke or dust: overlapping soft circles, lighter at the top.
    a['smoke'] = svg(100, 100, f'''<defs>{glow('p', '#FFFFFF', ((0, 0.9), (0.7, 0.5), (1, 0)))}</defs>
<circle cx="38" cy="58" r="30" fill="url(#p)"/>
<circle cx="62" cy="54" r="32" fill="url(#p)"/>
<circle cx="50" cy="36" r="28" fill="url(#p)"/>''')
    # A tongue of fire: yellow core in an orange flame, pointing up.
    a['flame'] = svg(100, 100, '''<path d="M50 4 C66 30 86 48 80 70 C74 92 26 92 20 70 C14 50 40 36 50 4 Z" fill="#FF7A1A"/>
<path d="M50 30 C60 48 70 58 66 74 C62 88 38 88 34 74 C30 60 44 52 50 30 Z" fill="#FFC23A"/>
<path d="M50 54 C56 64 60 70 57 78 C54 84 46 84 43 78 C40 70 46 64 50 54 Z" fill="#FFF4C0"/>''')
    # A ball of fire: white-hot centre, orange body, dark-red ragged rim.
    a['blast'] = svg(100, 100, f'''<path d="{star(50, 50, 48, 36, 9)}" fill="#C8361A" opacity="0.85"/>
<path d="{star(50, 50, 40, 30, 7, 0.3)}" fill="#FF8A2A"/>
<circle cx="50" cy="50" r="22" fill="#FFD25A"/>
<circle cx="47" cy="47" r="11" fill="#FFF8E0"/>''')
    # A splinter of wood from a broken crate.
    a['splinter'] = svg(100, 100, '''<path d="M10 60 L70 30 L92 36 L30 74 Z" fill="#B07A42"/>
<path d="M10 60 L70 30 L74 38 L18 66 Z" fill="#D9A464"/>''')
    # A glowing round shot, drawn light: the projectile's colour tints it.
    a['shot'] = svg(100, 100, f'''<defs>{glow('s', '#FFFFFF', ((0, 1), (0.55, 0.9), (1, 0)))}</defs>
<circle cx="50" cy="50" r="50" fill="url(#s)"/>
<circle cx="50" cy="50" r="28" fill="#FFFFFF"/>
<circle cx="42" cy="42" r="10" fill="#FFFFFF"/>''')
    # A bullet's streak, bright at the head (the right end, where it flies) and fading behind.
    a['tracer'] = svg(400, 100, '''<defs><linearGradient id="t" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/><stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.7"/>
<stop offset="1" stop-color="#FFFFFF"/></linearGradient></defs>
<path d="M0 50 L330 8 Q400 10 400 50 Q400 90 330 92 Z" fill="url(#t)"/>
<ellipse cx="345" cy="50" rx="50" ry="24" fill="#FFFFFF"/>''')
    # A rocket flying right, and one falling nose down.
    body = f'''<path d="M60 28 L400 28 L470 50 L400 72 L60 72 Z" fill="#D8DCE4" stroke="{INK}" stroke-width="5"/>
<path d="M400 28 L470 50 L400 72 Z" fill="#E0443C" stroke="{INK}" stroke-width="5"/>
<path d="M60 28 L10 4 L110 28 Z M60 72 L10 96 L110 72 Z" fill="#E0443C" stroke="{INK}" stroke-width="5"/>
<rect x="180" y="28" width="30" height="44" fill="#5A6A80"/>'''
    a['rocket'] = svg(500, 200, f'<g transform="translate(0 50)">{body}</g>')
    a['rocket_down'] = svg(200, 500, f'<g transform="translate(150 0) rotate(90)">{body}</g>')
    a['grenade'] = svg(100, 100, f'''<circle cx="50" cy="56" r="38" fill="#4E6A36" stroke="{INK}" stroke-width="5"/>
<path d="M24 56 L76 56 M50 20 L50 92" stroke="#3A5228" stroke-width="5"/>
<rect x="38" y="6" width="24" height="16" rx="3" fill="#8A8A8A" stroke="{INK}" stroke-width="4"/>
<circle cx="36" cy="42" r="8" fill="#7A9A5A"/>''')
    a['molly'] = svg(100, 100, f'''<path d="M40 24 L60 24 L60 40 Q80 50 78 70 L76 92 L24 92 L22 70 Q20 50 40 40 Z" fill="#7A4A22" stroke="{INK}" stroke-width="5"/>
<path d="M44 4 Q56 12 50 24" stroke="#FFB03A" stroke-width="8" fill="none"/>
<rect x="30" y="60" width="40" height="14" fill="#E8D8B8"/>''')
    return a


def pickup_art():
    a = {}
    # A first-aid kit: white box, red cross.
    a['heal'] = svg(100, 100, f'''<rect x="8" y="18" width="84" height="72" rx="12" fill="#F4F4F4" stroke="{INK}" stroke-width="6"/>
<rect x="36" y="8" width="28" height="14" rx="4" fill="none" stroke="{INK}" stroke-width="6"/>
<path d="M40 32 L60 32 L60 44 L72 44 L72 64 L60 64 L60 76 L40 76 L40 64 L28 64 L28 44 L40 44 Z" fill="#E0443C"/>''')
    # A gold coin with a rim and a shine.
    a['coin'] = svg(100, 100, f'''<circle cx="50" cy="50" r="44" fill="#E8A820" stroke="{INK}" stroke-width="6"/>
<circle cx="50" cy="50" r="32" fill="#FFD23F"/>
<rect x="44" y="30" width="12" height="40" rx="4" fill="#E8A820"/>
<path d="M30 30 Q40 18 56 20" stroke="#FFF4C0" stroke-width="6" fill="none" stroke-linecap="round"/>''')
    # A cut gem.
    a['gem'] = svg(100, 100, f'''<path d="M20 36 L36 14 L64 14 L80 36 L50 90 Z" fill="#3FC7F2" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M20 36 L80 36 M36 14 L44 36 L50 90 L56 36 L64 14" stroke="#1E8AB8" stroke-width="4" fill="none"/>
<path d="M36 14 L44 36 L20 36 Z" fill="#A8ECFF"/>''')
    # A chest key.
    a['key'] = svg(100, 100, f'''<circle cx="30" cy="50" r="20" fill="none" stroke="#F2B233" stroke-width="12"/>
<path d="M48 50 L92 50 M78 50 L78 66 M90 50 L90 62" stroke="#F2B233" stroke-width="12" stroke-linecap="round"/>
<circle cx="30" cy="50" r="20" fill="none" stroke="{INK}" stroke-width="3"/>''')
    # A weapon drop: a rifle on a round badge.
    a['weapon'] = svg(100, 100, f'''<circle cx="50" cy="50" r="46" fill="#2E6FB8" stroke="{INK}" stroke-width="6"/>
<path d="M16 46 L70 46 L70 40 L86 40 L86 50 L70 54 L46 54 L40 68 L30 68 L34 54 L16 54 Z" fill="#E8E8F0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>''')
    # The supply crate: planks in a frame, with a cross brace and a stencilled plus.
    a['crate'] = svg(100, 100, f'''<rect x="4" y="4" width="92" height="92" fill="#B07A42" stroke="{INK}" stroke-width="6"/>
<path d="M4 34 L96 34 M4 66 L96 66" stroke="#8A5A2E" stroke-width="4"/>
<rect x="4" y="4" width="92" height="92" fill="none" stroke="#7A4E26" stroke-width="12"/>
<path d="M12 12 L88 88" stroke="#8A5A2E" stroke-width="12"/>
<path d="M44 36 L56 36 L56 44 L64 44 L64 56 L56 56 L56 64 L44 64 L44 56 L36 56 L36 44 L44 44 Z" fill="#F2E2C0" opacity="0.9"/>''')
    return a


def main():
    data = out_dir()
    for folder, art in (('fx', fx_art()), ('pickup', pickup_art())):
        for name, text in sorted(art.items()):
            path = os.path.join(data, 'art', folder, name + '.svg')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as f:
                f.write(text)


if __name__ == '__main__':
    main()
