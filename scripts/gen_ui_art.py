#!/usr/bin/env python3
"""Writes the screens' art: data/art/ui/*.svg (buttons, frames, cards, icons, map nodes, badges).

Pictures that screens tint (the rounded box, the circle, the star, the buttons' faces) are drawn in whites
and greys, so the image's colour shows through with its shading; the icons are drawn in their own colours.
Run with no argument to write into data/, or give the data folder to write into.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_kit import INK, svg  # noqa: E402
from ui_art_icons import AVATARS, ICONS, SKILLS  # noqa: E402

GOLD, GOLD_DARK, GOLD_LIGHT = '#FFC93C', '#C98612', '#FFE89A'
GEM, GEM_DARK, GEM_LIGHT = '#3FB8FF', '#1F5FC8', '#B8ECFF'
RED, GREEN, BLUE, PURPLE = '#E5483B', '#4CC26A', '#3F7FE0', '#A45AD8'


def grad(gid, stops, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def defs(*items):
    return '<defs>' + ''.join(items) + '</defs>\n'


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return ' '.join(pts)


# ---- tinted shapes: whites and greys, the image's colour multiplies them

def rounded_box():
    """A raised box: light face, darker lip and outline; nine-sliced with a 30-unit frame."""
    return svg(100, 100, defs(grad('f', [(0, '#FFFFFF'), (0.55, '#EDEDED'), (1, '#C8C8C8')])) + '''
  <rect x="2" y="2" width="96" height="96" rx="20" fill="#6A6A6A"/>
  <rect x="5" y="4" width="90" height="88" rx="17" fill="url(#f)"/>
  <rect x="11" y="8" width="78" height="10" rx="5" fill="#FFFFFF" opacity="0.7"/>''')


def button_face():
    """A push button: a bevelled face over a dark base."""
    return svg(100, 100, defs(grad('f', [(0, '#FFFFFF'), (0.5, '#E6E6E6'), (1, '#BDBDBD')])) + '''
  <rect x="1" y="4" width="98" height="95" rx="22" fill="#3A3A3A"/>
  <rect x="3" y="2" width="94" height="88" rx="20" fill="url(#f)"/>
  <rect x="10" y="7" width="80" height="14" rx="7" fill="#FFFFFF" opacity="0.8"/>''')


def panel_frame():
    """A window: a thick light rim around a darker sunk face."""
    return svg(100, 100, defs(grad('f', [(0, '#9A9A9A'), (1, '#7A7A7A')])) + '''
  <rect x="1" y="1" width="98" height="98" rx="18" fill="#3C3C3C"/>
  <rect x="4" y="4" width="92" height="92" rx="15" fill="#F2F2F2"/>
  <rect x="10" y="12" width="80" height="78" rx="10" fill="url(#f)"/>''')


def card_face():
    """A card: a flat face with a soft top light and a thin rim."""
    return svg(100, 100, defs(grad('f', [(0, '#FFFFFF'), (1, '#D9D9D9')])) + '''
  <rect x="1" y="1" width="98" height="98" rx="14" fill="#777777"/>
  <rect x="4" y="4" width="92" height="92" rx="11" fill="url(#f)"/>''')


def tab_face():
    """A tab of a strip: rounded top corners, square foot."""
    return svg(100, 100, defs(grad('f', [(0, '#FFFFFF'), (1, '#CFCFCF')])) + '''
  <path d="M2 98 L2 22 Q2 2 22 2 L78 2 Q98 2 98 22 L98 98 Z" fill="#5A5A5A"/>
  <path d="M6 98 L6 24 Q6 6 24 6 L76 6 Q94 6 94 24 L94 98 Z" fill="url(#f)"/>''')


def circle():
    return svg(100, 100, defs(grad('f', [(0, '#FFFFFF'), (1, '#C4C4C4')])) + '''
  <circle cx="50" cy="50" r="49" fill="#666666"/>
  <circle cx="50" cy="48" r="44" fill="url(#f)"/>
  <ellipse cx="50" cy="24" rx="26" ry="10" fill="#FFFFFF" opacity="0.6"/>''')


def star(fill_top='#FFFFFF', fill_bottom='#C8C8C8', rim='#6A6A6A'):
    return svg(100, 100, defs(grad('f', [(0, fill_top), (1, fill_bottom)])) + f'''
  <polygon points="{star_points(50, 54, 49, 22)}" fill="{rim}" stroke="{rim}" stroke-width="3" stroke-linejoin="round"/>
  <polygon points="{star_points(50, 54, 42, 19)}" fill="url(#f)"/>
  <polygon points="{star_points(50, 54, 42, 19)}" fill="#FFFFFF" opacity="0.35" transform="translate(0 -3) scale(1 0.5)"
    transform-origin="50 54"/>''')


# ---- icons in their own colours

def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy + r * 0.12:.1f}" r="{r}" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.92:.1f}" fill="{GOLD}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="{GOLD_DARK}" stroke-width="3"/>'
            f'<path d="M{cx - r * 0.2:.1f} {cy - r * 0.3:.1f} L{cx + r * 0.2:.1f} {cy - r * 0.3:.1f} '
            f'L{cx + r * 0.2:.1f} {cy + r * 0.3:.1f}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="4" '
            f'stroke-linecap="round"/>')


def gold():
    return svg(100, 100, coin(50, 48, 42))


def gold_pile(n):
    spots = [(50, 62), (30, 68), (70, 68), (40, 44), (62, 46), (50, 28), (24, 48), (76, 50)][:n + 2]
    return svg(100, 100, ''.join(coin(x, y, 20) for x, y in spots))


def gem_shape(cx, cy, s):
    pts = lambda p: ' '.join(f'{cx + x * s:.1f},{cy + y * s:.1f}' for x, y in p)  # noqa: E731
    return (f'<polygon points="{pts([(-40, -14), (-22, -34), (22, -34), (40, -14), (0, 38)])}" fill="{GEM_DARK}" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<polygon points="{pts([(-40, -14), (40, -14), (0, 38)])}" fill="{GEM}"/>'
            f'<polygon points="{pts([(-22, -34), (22, -34), (12, -14), (-12, -14)])}" fill="{GEM_LIGHT}"/>'
            f'<polygon points="{pts([(-12, -14), (12, -14), (0, 38)])}" fill="#7FD6FF"/>')


def gem():
    return svg(100, 100, gem_shape(50, 52, 1.1))


def gem_pile(n):
    spots = [(50, 60), (28, 66), (72, 66), (38, 40), (62, 40), (50, 22), (20, 44)][:n + 2]
    return svg(100, 100, ''.join(gem_shape(x, y, 0.5) for x, y in spots))


def energy():
    return svg(100, 100, f'''
  <polygon points="58,4 18,56 46,56 38,96 82,40 54,40 66,4" fill="{GOLD}" stroke="{INK}" stroke-width="4"
    stroke-linejoin="round"/>
  <polygon points="58,12 30,50 50,50" fill="{GOLD_LIGHT}"/>''')


def unlimited_energy():
    return svg(100, 100, f'''
  <circle cx="50" cy="50" r="46" fill="#2B7A3E" stroke="{INK}" stroke-width="3"/>
  <polygon points="56,12 28,54 47,54 41,88 72,44 53,44 62,12" fill="{GOLD}" stroke="{INK}" stroke-width="3"
    stroke-linejoin="round"/>
  <path d="M14 78 C24 66 34 90 46 78 C58 66 68 90 86 78" fill="none" stroke="#FFFFFF" stroke-width="5"
    stroke-linecap="round"/>''')


def key(body, light):
    return svg(100, 100, f'''
  <g transform="rotate(-40 50 50)">
    <rect x="44" y="36" width="48" height="14" rx="4" fill="{body}" stroke="{INK}" stroke-width="3"/>
    <rect x="72" y="48" width="8" height="16" fill="{body}" stroke="{INK}" stroke-width="3"/>
    <rect x="84" y="48" width="8" height="12" fill="{body}" stroke="{INK}" stroke-width="3"/>
    <circle cx="30" cy="43" r="22" fill="{body}" stroke="{INK}" stroke-width="3"/>
    <circle cx="30" cy="43" r="9" fill="#2A2A36" stroke="{INK}" stroke-width="2"/>
    <path d="M16 32 Q22 24 32 24" fill="none" stroke="{light}" stroke-width="4" stroke-linecap="round"/>
  </g>''')


def lucky_key():
    return svg(100, 100, f'''
  <g transform="rotate(-40 50 50)">
    <rect x="44" y="36" width="48" height="14" rx="4" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <rect x="74" y="48" width="8" height="16" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <circle cx="22" cy="35" r="11" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <circle cx="38" cy="35" r="11" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <circle cx="22" cy="51" r="11" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <circle cx="38" cy="51" r="11" fill="{GREEN}" stroke="{INK}" stroke-width="3"/>
    <circle cx="30" cy="43" r="6" fill="#B8F5C4"/>
  </g>''')


def fragment():
    return svg(100, 100, f'''
  <polygon points="18,30 52,8 86,34 74,84 30,90 10,62" fill="{PURPLE}" stroke="{INK}" stroke-width="4"
    stroke-linejoin="round"/>
  <polygon points="18,30 52,8 50,48 10,62" fill="#C99AF0"/>
  <polygon points="50,48 86,34 74,84" fill="#7A3FB0"/>
  <path d="M52 8 L50 48 L30 90 M50 48 L74 84" stroke="{INK}" stroke-width="2" fill="none"/>''')


def lock():
    return svg(100, 100, f'''
  <path d="M28 46 L28 32 Q28 10 50 10 Q72 10 72 32 L72 46" fill="none" stroke="{INK}" stroke-width="14"/>
  <path d="M28 46 L28 32 Q28 10 50 10 Q72 10 72 32 L72 46" fill="none" stroke="#C8CCD6" stroke-width="8"/>
  <rect x="14" y="42" width="72" height="52" rx="10" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>
  <rect x="20" y="48" width="60" height="10" rx="5" fill="{GOLD_LIGHT}"/>
  <circle cx="50" cy="66" r="7" fill="{INK}"/><rect x="46" y="66" width="8" height="16" rx="3" fill="{INK}"/>''')


def ad():
    return svg(100, 100, f'''
  <rect x="6" y="18" width="88" height="64" rx="12" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>
  <rect x="12" y="24" width="76" height="52" rx="8" fill="#E9F3FF"/>
  <polygon points="40,34 40,66 68,50" fill="{RED}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>''')


def no_ads():
    return svg(100, 100, f'''
  <rect x="10" y="24" width="80" height="52" rx="10" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>
  <text x="50" y="61" font-size="30" font-weight="bold" text-anchor="middle" fill="{INK}">AD</text>
  <circle cx="50" cy="50" r="44" fill="none" stroke="{RED}" stroke-width="9"/>
  <line x1="19" y1="19" x2="81" y2="81" stroke="{RED}" stroke-width="9"/>''')


def close():
    return svg(100, 100, f'''
  <circle cx="50" cy="50" r="46" fill="{RED}" stroke="{INK}" stroke-width="4"/>
  <circle cx="50" cy="44" r="36" fill="#F26A5E"/>
  <path d="M32 32 L68 68 M68 32 L32 68" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>''')


def back():
    return svg(100, 100, f'''
  <circle cx="50" cy="50" r="46" fill="{BLUE}" stroke="{INK}" stroke-width="4"/>
  <circle cx="50" cy="44" r="36" fill="#6A9FF0"/>
  <path d="M58 26 L34 50 L58 74" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"
    stroke-linejoin="round"/>''')


def settings():
    teeth = ''.join(f'<rect x="42" y="4" width="16" height="20" rx="3" fill="#9AA3B5" stroke="{INK}" stroke-width="3" '
                    f'transform="rotate({a} 50 50)"/>' for a in range(0, 360, 45))
    return svg(100, 100, teeth + f'''
  <circle cx="50" cy="50" r="32" fill="#9AA3B5" stroke="{INK}" stroke-width="4"/>
  <circle cx="50" cy="50" r="13" fill="#2A2F3A" stroke="{INK}" stroke-width="3"/>''')


def quest():
    return svg(100, 100, f'''
  <rect x="16" y="8" width="68" height="86" rx="8" fill="#F4E2B8" stroke="{INK}" stroke-width="4"/>
  <rect x="34" y="2" width="32" height="14" rx="5" fill="#8A5A2B" stroke="{INK}" stroke-width="3"/>
  <path d="M28 36 L36 44 L48 28" fill="none" stroke="{GREEN}" stroke-width="6" stroke-linecap="round"/>
  <path d="M28 62 L36 70 L48 54" fill="none" stroke="{GREEN}" stroke-width="6" stroke-linecap="round"/>
  <path d="M56 38 L74 38 M56 64 L74 64" stroke="#8A5A2B" stroke-width="5" stroke-linecap="round"/>''')


def gift():
    return svg(100, 100, f'''
  <rect x="10" y="40" width="80" height="54" rx="6" fill="{RED}" stroke="{INK}" stroke-width="4"/>
  <rect x="4" y="28" width="92" height="18" rx="5" fill="#F26A5E" stroke="{INK}" stroke-width="4"/>
  <rect x="42" y="28" width="16" height="66" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <path d="M50 28 C30 4 14 20 30 28 M50 28 C70 4 86 20 70 28" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>''')


def wheel():
    cols = [RED, GOLD, GREEN, BLUE, PURPLE, '#FF8A3C', '#3FD0C8', '#F25FA0']
    wedges = ''
    for i, c in enumerate(cols):
        a0, a1 = math.radians(i * 45 - 90), math.radians((i + 1) * 45 - 90)
        wedges += (f'<path d="M50 52 L{50 + 40 * math.cos(a0):.1f} {52 + 40 * math.sin(a0):.1f} '
                   f'A40 40 0 0 1 {50 + 40 * math.cos(a1):.1f} {52 + 40 * math.sin(a1):.1f} Z" fill="{c}"/>')
    return svg(100, 100, f'<circle cx="50" cy="52" r="46" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="4"/>'
               + wedges + f'''
  <circle cx="50" cy="52" r="9" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <polygon points="40,0 60,0 50,18" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>''')


def shop():
    return svg(100, 100, f'''
  <rect x="12" y="44" width="76" height="50" rx="4" fill="#F4E2B8" stroke="{INK}" stroke-width="4"/>
  <rect x="38" y="62" width="24" height="32" fill="#8A5A2B" stroke="{INK}" stroke-width="3"/>
  <path d="M6 44 L14 14 L86 14 L94 44 Z" fill="{RED}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M30 14 L26 44 M50 14 L50 44 M70 14 L74 44" stroke="#FFFFFF" stroke-width="6"/>''')


def daily():
    return svg(100, 100, f'''
  <rect x="8" y="14" width="84" height="80" rx="10" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>
  <path d="M8 24 Q8 14 18 14 L82 14 Q92 14 92 24 L92 38 L8 38 Z" fill="{RED}" stroke="{INK}" stroke-width="4"/>
  <rect x="24" y="4" width="10" height="20" rx="4" fill="#9AA3B5" stroke="{INK}" stroke-width="3"/>
  <rect x="66" y="4" width="10" height="20" rx="4" fill="#9AA3B5" stroke="{INK}" stroke-width="3"/>
  <polygon points="{star_points(50, 66, 22, 10)}" fill="{GOLD}" stroke="{INK}" stroke-width="3"
    stroke-linejoin="round"/>''')


def chest(body, trim, lid_open=False):
    lid = ('<path d="M10 40 L18 8 L82 8 L90 40 Z" fill="{b}" stroke="{i}" stroke-width="4" stroke-linejoin="round"/>'
           if lid_open else
           '<path d="M8 46 L8 32 Q8 12 50 12 Q92 12 92 32 L92 46 Z" fill="{b}" stroke="{i}" stroke-width="4"/>')
    glow = f'<ellipse cx="50" cy="46" rx="36" ry="8" fill="{GOLD_LIGHT}"/>' if lid_open else ''
    return svg(100, 100, lid.format(b=body, i=INK) + glow + f'''
  <rect x="8" y="46" width="84" height="46" rx="6" fill="{body}" stroke="{INK}" stroke-width="4"/>
  <rect x="8" y="42" width="84" height="10" fill="{trim}" stroke="{INK}" stroke-width="3"/>
  <rect x="20" y="12" width="10" height="80" fill="{trim}" stroke="{INK}" stroke-width="2" opacity="0.9"/>
  <rect x="70" y="12" width="10" height="80" fill="{trim}" stroke="{INK}" stroke-width="2" opacity="0.9"/>
  <rect x="42" y="48" width="16" height="20" rx="3" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>''')


def star_box(opened):
    return chest('#7A4FD0', GOLD, opened)


def map_node(ring, inner, mark):
    return svg(100, 100, f'''
  <ellipse cx="50" cy="88" rx="34" ry="9" fill="#000000" opacity="0.3"/>
  <circle cx="50" cy="48" r="42" fill="{ring}" stroke="{INK}" stroke-width="4"/>
  <circle cx="50" cy="44" r="32" fill="{inner}"/>
  {mark}''')


def node_normal():
    return map_node(GOLD_DARK, GOLD, f'<polygon points="{star_points(50, 48, 20, 9)}" fill="#FFFFFF"/>')


def node_run():
    return map_node('#1F6FA8', '#3FB8FF', '<path d="M32 48 L52 30 L52 42 L68 42 L68 54 L52 54 L52 66 Z" '
                    'fill="#FFFFFF"/>')


def node_survival():
    return map_node('#8A1F1F', RED, '<path d="M36 34 L64 62 M64 34 L36 62" stroke="#FFFFFF" stroke-width="9" '
                    'stroke-linecap="round"/>')


def badge(color):
    """A round notice badge (the red dot on buttons)."""
    return svg(100, 100, f'<circle cx="50" cy="50" r="46" fill="{color}" stroke="#FFFFFF" stroke-width="8"/>'
               '<ellipse cx="50" cy="30" rx="24" ry="10" fill="#FFFFFF" opacity="0.45"/>')


def ribbon():
    return svg(300, 80, f'''
  <path d="M0 20 L40 20 L40 70 L20 60 L0 70 Z M300 20 L260 20 L260 70 L280 60 L300 70 Z" fill="#A8322A"
    stroke="{INK}" stroke-width="3"/>
  <rect x="24" y="4" width="252" height="56" rx="8" fill="{RED}" stroke="{INK}" stroke-width="4"/>
  <rect x="34" y="10" width="232" height="12" rx="6" fill="#F26A5E"/>''')


def tier_frame(color, light):
    return svg(100, 100, f'''
  <rect x="2" y="2" width="96" height="96" rx="14" fill="{INK}"/>
  <rect x="5" y="5" width="90" height="90" rx="12" fill="{color}"/>
  <rect x="12" y="12" width="76" height="76" rx="8" fill="#2A3048"/>
  <path d="M12 30 L12 20 Q12 12 20 12 L40 12" fill="none" stroke="{light}" stroke-width="5" stroke-linecap="round"/>''')


def speaker(on, note=False):
    body = (f'<path d="M26 30 L44 30 L62 12 L62 88 L44 70 L26 70 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>' if not note else
            f'<path d="M38 70 L38 18 L78 10 L78 62" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M38 70 L38 18 L78 10 L78 62" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
            f'<ellipse cx="30" cy="72" rx="12" ry="9" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="70" cy="64" rx="12" ry="9" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>')
    waves = ('<path d="M72 34 Q80 50 72 66 M80 24 Q94 50 80 76" fill="none" stroke="#FFFFFF" stroke-width="6" '
             'stroke-linecap="round"/>' if on and not note else '')
    cross = ('' if on else f'<line x1="14" y1="86" x2="86" y2="14" stroke="{RED}" stroke-width="10" '
             'stroke-linecap="round"/>')
    return svg(100, 100, body + waves + cross)


def vibration(on):
    cross = ('' if on else f'<line x1="14" y1="86" x2="86" y2="14" stroke="{RED}" stroke-width="10" '
             'stroke-linecap="round"/>')
    return svg(100, 100, f'''
  <rect x="32" y="10" width="36" height="80" rx="8" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>
  <rect x="38" y="18" width="24" height="56" fill="#8FB8E8"/>
  <path d="M20 34 L12 42 L20 50 L12 58 M80 34 L88 42 L80 50 L88 58" fill="none" stroke="#FFFFFF" stroke-width="5"
    stroke-linecap="round"/>''' + cross)


def offer_box(color, light):
    return svg(100, 100, f'''
  <rect x="10" y="36" width="80" height="58" rx="6" fill="{color}" stroke="{INK}" stroke-width="4"/>
  <rect x="4" y="24" width="92" height="18" rx="5" fill="{light}" stroke="{INK}" stroke-width="4"/>
  <rect x="42" y="24" width="16" height="70" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <polygon points="{star_points(50, 12, 12, 5)}" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>''')


def skull():
    return svg(100, 100, f'''
  <path d="M20 50 Q14 10 50 10 Q86 10 80 50 L72 62 L72 80 L28 80 L28 62 Z" fill="#F2F2F2" stroke="{INK}"
    stroke-width="4" stroke-linejoin="round"/>
  <circle cx="36" cy="46" r="10" fill="{INK}"/><circle cx="64" cy="46" r="10" fill="{INK}"/>
  <path d="M44 64 L50 56 L56 64 Z" fill="{INK}"/>
  <path d="M38 80 L38 90 M50 80 L50 92 M62 80 L62 90" stroke="{INK}" stroke-width="5"/>''')


def sword_up():
    return svg(100, 100, f'''
  <polygon points="50,4 62,20 62,62 38,62 38,20" fill="#D8DEE8" stroke="{INK}" stroke-width="4"
    stroke-linejoin="round"/>
  <rect x="22" y="60" width="56" height="10" rx="4" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <rect x="44" y="70" width="12" height="22" rx="3" fill="#8A5A2B" stroke="{INK}" stroke-width="3"/>
  <path d="M50 12 L50 58" stroke="#FFFFFF" stroke-width="3"/>''')


def heart():
    return svg(100, 100, f'''
  <path d="M50 88 L14 52 Q0 34 14 20 Q32 4 50 26 Q68 4 86 20 Q100 34 86 52 Z" fill="{RED}" stroke="{INK}"
    stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="30" cy="30" rx="9" ry="6" fill="#FFFFFF" opacity="0.6"/>''')


def shirt():
    return svg(100, 100, f'''
  <path d="M30 8 L10 24 L20 42 L28 36 L28 92 L72 92 L72 36 L80 42 L90 24 L70 8 Q50 22 30 8 Z" fill="{BLUE}"
    stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M40 50 L60 50" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>''')


def hero_silhouette():
    return svg(100, 100, f'''
  <circle cx="50" cy="32" r="20" fill="#F2C9A0" stroke="{INK}" stroke-width="4"/>
  <path d="M30 28 Q30 8 50 8 Q70 8 70 28 Z" fill="{RED}" stroke="{INK}" stroke-width="3"/>
  <path d="M16 94 Q16 58 50 58 Q84 58 84 94 Z" fill="{GREEN}" stroke="{INK}" stroke-width="4"/>''')


PICTURES = {
    'rounded_box': rounded_box, 'button_face': button_face, 'panel_frame': panel_frame, 'card': card_face,
    'tab': tab_face, 'circle': circle, 'star': star,
    'star_lit': lambda: star(GOLD_LIGHT, GOLD, GOLD_DARK), 'star_dim': lambda: star('#7A84A0', '#505A70', '#2E3446'),
    'button_blue': lambda: button_face(), 'gold': gold, 'gem': gem, 'energy': energy,
    'unlimited_energy': unlimited_energy,
    'key_bronze': lambda: key('#C9803C', '#F2C08A'), 'key_silver': lambda: key('#C8CCD6', '#FFFFFF'),
    'key_golden': lambda: key(GOLD, GOLD_LIGHT), 'key_lucky': lucky_key, 'fragment': fragment, 'lock': lock,
    'ad': ad, 'no_ads': no_ads, 'close': close, 'back': back, 'settings': settings, 'quest': quest, 'gift': gift,
    'wheel': wheel, 'shop': shop, 'daily': daily,
    'chest_bronze': lambda: chest('#A8642E', '#6A3A16'), 'chest_silver': lambda: chest('#8A93A8', '#D8DEE8'),
    'chest_golden': lambda: chest('#C98612', GOLD), 'chest_lucky': lambda: chest('#2B8A4A', GOLD),
    'star_box': lambda: star_box(False), 'star_box_open': lambda: star_box(True),
    'node_normal': node_normal, 'node_run': node_run, 'node_survival': node_survival,
    'badge_red': lambda: badge(RED), 'badge_green': lambda: badge(GREEN), 'ribbon': ribbon,
    'frame_a': lambda: tier_frame(PURPLE, '#E0B8FF'), 'frame_b': lambda: tier_frame(BLUE, '#B8D4FF'),
    'frame_c': lambda: tier_frame(GREEN, '#C4F5CE'), 'frame_s': lambda: tier_frame(GOLD, GOLD_LIGHT),
    'sound_on': lambda: speaker(True), 'sound_off': lambda: speaker(False),
    'music_on': lambda: speaker(True, True), 'music_off': lambda: speaker(False, True),
    'vibration_on': lambda: vibration(True), 'vibration_off': lambda: vibration(False),
    'offer_box_1': lambda: offer_box(BLUE, '#6A9FF0'), 'offer_box_2': lambda: offer_box(PURPLE, '#C99AF0'),
    'offer_box_3': lambda: offer_box(RED, '#F26A5E'), 'skull': skull, 'sword_up': sword_up, 'heart': heart,
    'shirt': shirt, 'hero': hero_silhouette,
}
PICTURES.update({f'gold_{n}': (lambda n=n: gold_pile(n)) for n in range(1, 5)})
PICTURES.update({f'gem_{n}': (lambda n=n: gem_pile(n)) for n in range(1, 6)})
PICTURES.update(SKILLS)
PICTURES.update(ICONS)
PICTURES.update(AVATARS)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')
    out = os.path.join(data, 'art', 'ui')
    os.makedirs(out, exist_ok=True)
    for name, draw in sorted(PICTURES.items()):
        with open(os.path.join(out, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(draw())


if __name__ == '__main__':
    main()
