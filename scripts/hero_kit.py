# Body parts the drawn heroes share in shape (legs, arms, eyes), drawn in each hero's own colours. Art is in
# 1/100 world units like the rest of the hero art.
from art_kit import INK, svg

SKIN = '#E8C39E'
SKIN_DARK = '#C99A74'


def leg(w, pants, boot, knee=None, sole='#15110C', h=90, details=''):
    """A straight leg hanging from the hip, boot at the bottom; `w` wide and `h` tall. `details` are drawn
    over it (pockets, stripes, buckles)."""
    r = w - 3
    k = h * 0.4
    t = h - 24
    over = '' if not details else '\n' + details.strip('\n')
    pad = '' if not knee else f'\n  <rect x="3" y="{k:g}" width="{r - 3}" height="11" rx="3" fill="{knee}" stroke="{INK}" stroke-width="1.6"/>'
    return svg(w, h, f'''
  <path d="M3 2 L{r} 2 L{r - 1} {t + 2:g} L4 {t + 2:g} Z" fill="{pants}" stroke="{INK}" stroke-width="2.2"/>{pad}
  <path d="M2 {t:g} L{r - 1} {t:g} L{w - 1} {t + 10:g} Q{w} {t + 16:g} {w - 1} {h - 4:g} L1 {h - 4:g} Z" fill="{boot}" stroke="{INK}" stroke-width="2.2"/>
  <rect x="1" y="{h - 8:g}" width="{w - 1}" height="6" rx="2" fill="{sole}"/>{over}
''')


def arm(w, h, sleeve, cuff, glove, skin=None, band=None):
    """An arm reaching forward from the shoulder (left) to the hand (right); the hand is a glove or bare."""
    m = h / 2
    hand = skin or glove
    extra = '' if not band else f'\n  <rect x="{w * 0.3:g}" y="2" width="{w * 0.1:g}" height="{h - 4}" fill="{band}"/>'
    return svg(w, h, f'''
  <rect x="1.5" y="2" width="{w * 0.62:g}" height="{h - 4}" rx="{m - 2:g}" fill="{sleeve}" stroke="{INK}" stroke-width="2.2"/>{extra}
  <rect x="{w * 0.5:g}" y="3" width="{w * 0.15:g}" height="{h - 6}" rx="2" fill="{cuff}" stroke="{INK}" stroke-width="1.5"/>
  <rect x="{w * 0.62:g}" y="3.5" width="{w * 0.24:g}" height="{h - 7}" rx="3" fill="{glove}" stroke="{INK}" stroke-width="1.8"/>
  <ellipse cx="{w - m - 1:g}" cy="{m:g}" rx="{m - 3:g}" ry="{m - 3:g}" fill="{hand}" stroke="{INK}" stroke-width="2"/>
''')


def eye(x, y, r=3.2, iris=INK):
    """An eye looking ahead (to the right)."""
    return (f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.9:g}" ry="{r * 1.2:g}" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2"/>'
            f'<circle cx="{x + r * 0.35:g}" cy="{y + 0.4:g}" r="{r * 0.55:g}" fill="{iris}"/>')


def flash(w, h, outer, inner, edge):
    """The muzzle flash: a burst pointing ahead."""
    c = h / 2
    return svg(w, h, f'''
  <path d="M0 {c} L{w * 0.4:g} 1 L{w * 0.47:g} {c * 0.7:g} L{w} {c} L{w * 0.47:g} {c * 1.3:g} L{w * 0.4:g} {h - 1} Z" fill="{outer}" stroke="{edge}" stroke-width="1.5"/>
  <path d="M{w * 0.13:g} {c} L{w * 0.43:g} {c * 0.5:g} L{w * 0.73:g} {c} L{w * 0.43:g} {c * 1.5:g} Z" fill="{inner}"/>
''')


def portrait(back, shoulders, layers, scale=1.15, centre=(60, 62)):
    """Head and shoulders on a round backdrop, 120 square. `shoulders` is SVG in the 120 box; `layers` are
    (part SVG, width, height, x, y) as the head's attachments place them around the head bone, drawn
    `scale` times their size with the bone at `centre`."""
    drawn = []
    for text, w, h, x, y in layers:
        inner = text.split('>', 1)[1].rsplit('</svg>', 1)[0]
        px = centre[0] + (x - w / 2) * 100 * scale
        py = centre[1] - (y + h / 2) * 100 * scale
        drawn.append(f'  <g transform="translate({px:.1f} {py:.1f}) scale({scale})">{inner}</g>')
    return svg(120, 120, f'''
  <circle cx="60" cy="60" r="58" fill="{back}" stroke="{INK}" stroke-width="3"/>
{shoulders.strip(chr(10))}
''' + '\n'.join(drawn) + '\n  <circle cx="60" cy="60" r="58" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"/>')


def torso(w, h, suit, pants, belt, details='', waist=0.1, buckle='#E0B43A'):
    """A torso from the shoulders (top) to the hips, belt and pants top at the bottom; `details` are drawn
    over the suit (straps, plates, emblems) and `waist` narrows the hips by that share of the width."""
    b = h * 0.8
    n = w * waist
    return svg(w, h, f'''
  <path d="M{w * 0.16:g} {h * 0.1:g} Q{w / 2:g} 0 {w * 0.84:g} {h * 0.1:g} L{w - n:g} {b:g} Q{w / 2:g} {b + 5:g} {n:g} {b:g} Z" fill="{suit}" stroke="{INK}" stroke-width="2.5"/>
{details.strip(chr(10))}
  <rect x="{n - 2:g}" y="{b - 6:g}" width="{w - 2 * n + 4:g}" height="9" rx="2" fill="{belt}" stroke="{INK}" stroke-width="2"/>
  <rect x="{w / 2 - 4:g}" y="{b - 5.5:g}" width="8" height="8" rx="1.5" fill="{buckle}" stroke="{INK}" stroke-width="1.5"/>
  <path d="M{n + 2:g} {b + 3:g} L{w - n - 2:g} {b + 3:g} L{w - n - 4:g} {h - 2:g} L{n + 4:g} {h - 2:g} Z" fill="{pants}" stroke="{INK}" stroke-width="2"/>
''')


def head(w, h, skin, back='', front='', face=None, eye_at=None, mouth=True):
    """A head facing right: neck, face, ear, eye and mouth, with `back` drawn behind the face (long hair,
    hood) and `front` over it (hair, beard, mask). `face` is (cx, cy, rx, ry)."""
    cx, cy, rx, ry = face or (w / 2, h * 0.5, w * 0.36, h * 0.34)
    ex, ey = eye_at or (cx + rx * 0.55, cy)
    lips = f'<path d="M{ex - 3:g} {cy + ry * 0.55:g} Q{ex + 1:g} {cy + ry * 0.65:g} {ex + 5:g} {cy + ry * 0.5:g}" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>' if mouth else ''
    return svg(w, h, f'''
{back.strip(chr(10))}
  <rect x="{cx - 6:g}" y="{cy + ry * 0.6:g}" width="12" height="{h - cy - ry * 0.6 - 3:g}" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{skin}" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="{cx - rx * 0.5:g}" cy="{cy + 2:g}" rx="4" ry="5" fill="{SKIN_DARK}" stroke="{INK}" stroke-width="1.5"/>
  {eye(ex, ey)}
  <path d="M{ex - 5:g} {ey - 6:g} L{ex + 5:g} {ey - 7:g}" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M{cx + rx - 1:g} {cy + 2:g} Q{cx + rx + 4:g} {cy + 4:g} {cx + rx - 1:g} {cy + 6:g}" fill="{skin}" stroke="{INK}" stroke-width="1.5"/>
  {lips}
{front.strip(chr(10))}
''')


def gun_stage(w, h, base, extras, stage):
    """A gun at evolve stage `stage` (0 to 4): the `base` parts plus the first `stage` of `extras`, each
    stage's addition (empty where a stage changes only colours or sizes)."""
    return svg(w, h, '\n'.join('  ' + p for p in base + [e for e in extras[:stage] if e]))
