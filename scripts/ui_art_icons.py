"""The HUD's skill and grenade icons, the pictures of the starter and VIP offers, and the level select's
map-boss avatars, drawn for gen_ui_art.py.

A skill icon fills the round skill button (a coloured disc with the skill's sign in light colours, so the
cooldown's dark sweep and its seconds stay readable over it). An avatar is the boss's head in a round frame
whose colour tells the difficulty: steel for Normal, orange for Hard, crimson with horns of flame for Hell.
"""
from art_kit import INK, svg

GOLD, GOLD_DARK = '#FFC93C', '#C98612'
WHITE = '#FFFFFF'


def disc(color, rim):
    return (f'<circle cx="50" cy="50" r="48" fill="{rim}"/>'
            f'<circle cx="50" cy="50" r="43" fill="{color}"/>'
            f'<ellipse cx="50" cy="28" rx="30" ry="12" fill="#FFFFFF" opacity="0.18"/>')


def bullet(x, y, length, width, angle=0, tip='#FFE08A', body=GOLD_DARK):
    """A cartridge pointing right from (x, y), turned by `angle` degrees about its base."""
    h = width / 2
    return (f'<g transform="rotate({angle} {x} {y})">'
            f'<rect x="{x}" y="{y - h}" width="{length * 0.6:.1f}" height="{width}" fill="{body}" stroke="{INK}" '
            f'stroke-width="2.5"/>'
            f'<path d="M{x + length * 0.6:.1f} {y - h} Q{x + length} {y} {x + length * 0.6:.1f} {y + h} Z" '
            f'fill="{tip}" stroke="{INK}" stroke-width="2.5"/></g>')


def skill_overdrive():
    streaks = ''.join(f'<path d="M14 {y} L34 {y}" stroke="#FFE08A" stroke-width="4" stroke-linecap="round" '
                      f'opacity="0.8"/>' for y in (36, 50, 64))
    return svg(100, 100, disc('#D8562A', '#7A2410') + streaks
               + bullet(34, 36, 42, 12) + bullet(40, 50, 42, 12) + bullet(34, 64, 42, 12))


def skill_patch_up():
    return svg(100, 100, disc('#2E9E58', '#145A2E') + f'''
  <path d="M50 84 L20 54 Q8 40 20 26 Q36 12 50 30 Q64 12 80 26 Q92 40 80 54 Z" fill="{WHITE}" stroke="{INK}"
    stroke-width="3" stroke-linejoin="round"/>
  <path d="M44 34 L56 34 L56 44 L66 44 L66 56 L56 56 L56 66 L44 66 L44 56 L34 56 L34 44 L44 44 Z" fill="#E5483B"
    stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>''')


def skill_piercing_shot():
    return svg(100, 100, disc('#2A6FD8', '#123A7A') + f'''
  <circle cx="60" cy="50" r="24" fill="none" stroke="{WHITE}" stroke-width="6"/>
  <circle cx="60" cy="50" r="11" fill="none" stroke="{WHITE}" stroke-width="5"/>
  <path d="M10 50 L30 50" stroke="#BFE4FF" stroke-width="4" stroke-linecap="round"/>''' + bullet(24, 50, 66, 12))


def skill_double_damage():
    return svg(100, 100, disc('#B03A8A', '#5A1646') + bullet(22, 62, 46, 14, -35) + bullet(40, 70, 46, 14, -35)
               + f'<path d="M70 16 L84 30 L76 30 L76 44 L64 44 L64 30 L56 30 Z" fill="{GOLD}" stroke="{INK}" '
               'stroke-width="2.5" stroke-linejoin="round"/>')


def rocket(x, y):
    """A small rocket diving straight down with its nose at (x, y)."""
    return (f'<path d="M{x - 7} {y - 30} L{x + 7} {y - 30} L{x + 7} {y - 8} L{x} {y} L{x - 7} {y - 8} Z" '
            f'fill="#D8DEE8" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{x - 7} {y - 30} L{x - 12} {y - 36} L{x - 7} {y - 24} M{x + 7} {y - 30} L{x + 12} {y - 36} '
            f'L{x + 7} {y - 24}" fill="#E5483B" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x - 4} {y - 32} Q{x} {y - 46} {x + 4} {y - 32} Z" fill="#FFB03C"/>')


def skill_rocket_rain():
    return svg(100, 100, disc('#3A4A66', '#1A2234') + rocket(30, 62) + rocket(52, 80) + rocket(72, 56)
               + '<path d="M14 86 Q50 74 86 86" fill="none" stroke="#FFB03C" stroke-width="5" stroke-linecap="round"/>')


def skill_enrage():
    return svg(100, 100, disc('#C23030', '#5E1212') + f'''
  <path d="M50 14 L80 24 Q80 64 50 86 Q20 64 20 24 Z" fill="#D8DEE8" stroke="{INK}" stroke-width="3.5"
    stroke-linejoin="round"/>
  <path d="M50 22 L72 30 Q72 60 50 77 Z" fill="#9AA3B5"/>
  <path d="M34 40 L46 46 M66 40 L54 46" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
  <path d="M38 62 Q50 54 62 62" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>''')


def skill_fire_bomb():
    return svg(100, 100, disc('#E07A1F', '#7A3A08') + f'''
  <circle cx="46" cy="58" r="26" fill="#2A2A36" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="36" cy="48" rx="8" ry="5" fill="#FFFFFF" opacity="0.4"/>
  <rect x="56" y="28" width="14" height="12" rx="2" fill="#5A5A66" stroke="{INK}" stroke-width="2.5"
    transform="rotate(35 63 34)"/>
  <path d="M68 26 Q72 16 66 10 Q80 14 78 26 Q86 22 84 14 Q94 26 80 36 Q70 38 68 26 Z" fill="#FFD23C"
    stroke="#C2410C" stroke-width="2.5" stroke-linejoin="round"/>''')


def skill_shock_wave():
    return svg(100, 100, disc('#2AA8C8', '#0E4A5E') + f'''
  <path d="M18 50 Q18 22 50 18 M82 50 Q82 78 50 82" fill="none" stroke="#BFF4FF" stroke-width="4"
    stroke-linecap="round"/>
  <path d="M56 12 L30 54 L48 54 L40 88 L72 42 L54 42 L64 12 Z" fill="#FFE84A" stroke="{INK}" stroke-width="3"
    stroke-linejoin="round"/>''')


def hud_grenade():
    """The grenade button's sign: a dark green hand grenade with its lever and ring."""
    return svg(100, 100, f'''
  <ellipse cx="48" cy="60" rx="28" ry="32" fill="#3E5A2A" stroke="{INK}" stroke-width="4"/>
  <path d="M22 52 L74 52 M22 68 L74 68 M40 30 L40 90 M56 30 L56 90" stroke="#2A3E1C" stroke-width="3"/>
  <ellipse cx="38" cy="44" rx="8" ry="6" fill="#FFFFFF" opacity="0.3"/>
  <rect x="38" y="18" width="20" height="14" rx="3" fill="#9AA3B5" stroke="{INK}" stroke-width="3"/>
  <path d="M58 22 Q78 22 80 44" fill="none" stroke="#9AA3B5" stroke-width="6" stroke-linecap="round"/>
  <circle cx="34" cy="16" r="8" fill="none" stroke="{GOLD}" stroke-width="4"/>''')


def offer_starter():
    """A bundle for a new player: an open crate full of gems and coins under a ribbon star."""
    return svg(100, 100, f'''
  <path d="M28 40 L38 22 L48 40 Z" fill="#3FB8FF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="62" cy="32" r="12" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <circle cx="62" cy="32" r="6" fill="none" stroke="{GOLD_DARK}" stroke-width="2.5"/>
  <rect x="10" y="40" width="80" height="52" rx="6" fill="#C2631C" stroke="{INK}" stroke-width="4"/>
  <path d="M10 56 L90 56 M10 74 L90 74" stroke="#8A3E0E" stroke-width="4"/>
  <rect x="42" y="40" width="16" height="52" fill="#E5483B" stroke="{INK}" stroke-width="3"/>
  <polygon points="50,30 54,40 64,40 56,46 59,56 50,50 41,56 44,46 36,40 46,40" fill="{GOLD}" stroke="{INK}"
    stroke-width="2" stroke-linejoin="round"/>''')


def offer_vip():
    """The subscription: a gold crown set with gems."""
    return svg(100, 100, f'''
  <path d="M12 74 L8 30 L30 50 L50 16 L70 50 L92 30 L88 74 Z" fill="{GOLD}" stroke="{INK}" stroke-width="4"
    stroke-linejoin="round"/>
  <rect x="12" y="72" width="76" height="16" rx="4" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="4"/>
  <circle cx="50" cy="58" r="8" fill="#E5483B" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="28" cy="62" r="6" fill="#3FB8FF" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="72" cy="62" r="6" fill="#3FB8FF" stroke="{INK}" stroke-width="2.5"/>
  <path d="M20 40 L24 66" stroke="#FFE89A" stroke-width="4" stroke-linecap="round"/>''')


def armor_vest():
    """The HP upgrade's sign: a vest in whites and greys, so each stage's picture colour tints it."""
    return svg(100, 100, f'''
  <path d="M30 8 L42 14 Q50 20 58 14 L70 8 L88 22 L82 48 L82 90 L18 90 L18 48 L12 22 Z" fill="#F2F2F2"
    stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M50 24 L50 90" stroke="#9A9A9A" stroke-width="4"/>
  <rect x="24" y="50" width="20" height="14" rx="3" fill="#C8C8C8" stroke="{INK}" stroke-width="2.5"/>
  <rect x="56" y="50" width="20" height="14" rx="3" fill="#C8C8C8" stroke="{INK}" stroke-width="2.5"/>
  <path d="M22 74 L78 74" stroke="#9A9A9A" stroke-width="5"/>''')


ICONS = {'hud_grenade': hud_grenade, 'offer_starter': offer_starter, 'offer_vip': offer_vip, 'armor': armor_vest}

SKILLS = {
    'skill_ricky': skill_overdrive, 'skill_shorty': skill_patch_up, 'skill_snup': skill_piercing_shot,
    'skill_hunt': skill_double_damage, 'skill_rockey': skill_rocket_rain, 'skill_gunnar': skill_enrage,
    'skill_flamer': skill_fire_bomb, 'skill_electric': skill_shock_wave,
}

# ---- map bosses

DIFFICULTY_RIMS = {'normal': ('#8A93A8', '#D8DEE8'), 'hard': ('#C2631C', '#FFB060'), 'hell': ('#8A1020', '#E5483B')}


def cyborg_face():
    return f'''
  <rect x="24" y="26" width="52" height="50" rx="10" fill="#7A8496" stroke="{INK}" stroke-width="3.5"/>
  <rect x="28" y="38" width="44" height="14" rx="5" fill="#1E2030" stroke="{INK}" stroke-width="2"/>
  <rect x="32" y="42" width="36" height="6" rx="3" fill="#FF4A3C"/>
  <rect x="36" y="60" width="28" height="8" rx="2" fill="#4A5264" stroke="{INK}" stroke-width="2"/>
  <path d="M40 60 L40 68 M48 60 L48 68 M56 60 L56 68" stroke="{INK}" stroke-width="2"/>
  <path d="M50 26 L50 14" stroke="{INK}" stroke-width="3"/><circle cx="50" cy="13" r="4" fill="#FF4A3C"
    stroke="{INK}" stroke-width="2"/>'''


def spider_face():
    legs = ''.join(f'<path d="M{50 + s * 16} 52 Q{50 + s * 34} {30 + k * 10} {50 + s * 40} {44 + k * 14}" '
                   f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                   for s in (-1, 1) for k in range(3))
    eyes = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FF3C5A"/>'
                   for x, y, r in ((42, 46, 5), (58, 46, 5), (34, 40, 3), (66, 40, 3)))
    return legs + f'''
  <ellipse cx="50" cy="54" rx="22" ry="24" fill="#4A2E5E" stroke="{INK}" stroke-width="3.5"/>
  <path d="M34 30 L40 22 L46 30 L50 20 L54 30 L60 22 L66 30 Z" fill="{GOLD}" stroke="{INK}" stroke-width="2.5"
    stroke-linejoin="round"/>''' + eyes + f'''
  <path d="M44 70 L42 78 M56 70 L58 78" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round"/>'''


def lizard_face():
    return f'''
  <path d="M18 58 Q16 30 44 26 L70 28 Q86 32 86 48 L86 62 Q70 74 44 72 Q22 70 18 58 Z" fill="#4CA83C"
    stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M40 26 L46 14 L52 26 L58 16 L62 28" fill="#2E7A24" stroke="{INK}" stroke-width="2.5"
    stroke-linejoin="round"/>
  <ellipse cx="40" cy="42" rx="7" ry="6" fill="#FFE84A" stroke="{INK}" stroke-width="2"/>
  <rect x="39" y="37" width="2.5" height="10" fill="{INK}"/>
  <path d="M48 60 L86 56" stroke="{INK}" stroke-width="3"/>
  <path d="M86 54 Q94 48 92 40 Q98 52 90 60 Z" fill="#FF8A2A" stroke="#C2410C" stroke-width="2"/>
  <circle cx="80" cy="44" r="2.5" fill="{INK}"/>'''


def train_face():
    return f'''
  <rect x="22" y="30" width="56" height="48" rx="6" fill="#5A6070" stroke="{INK}" stroke-width="3.5"/>
  <rect x="34" y="16" width="14" height="16" fill="#3A3E4A" stroke="{INK}" stroke-width="3"/>
  <circle cx="50" cy="50" r="14" fill="#F2D23F" stroke="{INK}" stroke-width="3"/>
  <circle cx="50" cy="50" r="7" fill="#FFF4B0"/>
  <path d="M22 70 L78 70 L86 82 L14 82 Z" fill="#C23030" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M26 76 L74 76" stroke="#FFB060" stroke-width="3"/>
  <circle cx="28" cy="38" r="3" fill="{INK}"/><circle cx="72" cy="38" r="3" fill="{INK}"/>'''


def yeti_face():
    return f'''
  <path d="M20 56 Q14 24 50 20 Q86 24 80 56 Q80 80 50 82 Q20 80 20 56 Z" fill="#EEF4FA" stroke="{INK}"
    stroke-width="3.5"/>
  <path d="M30 44 Q50 34 70 44 L70 64 Q50 74 30 64 Z" fill="#8AB0D8" stroke="{INK}" stroke-width="2.5"/>
  <path d="M34 46 L46 50 M66 46 L54 50" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  <circle cx="41" cy="54" r="3.5" fill="{INK}"/><circle cx="59" cy="54" r="3.5" fill="{INK}"/>
  <path d="M40 64 L44 70 L48 64 L52 70 L56 64 L60 70" fill="none" stroke="{WHITE}" stroke-width="3"
    stroke-linejoin="round"/>'''


def avatar(face, difficulty):
    rim, light = DIFFICULTY_RIMS[difficulty]
    horns = ''
    if difficulty == 'hell':
        horns = ''.join(f'<path d="M{x} 20 Q{x + d * 4} 2 {x + d * 14} 4 Q{x + d * 8} 12 {x + d * 12} 24 Z" '
                        f'fill="#FF7A2A" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                        for x, d in ((24, -1), (76, 1)))
    pips = {'normal': 1, 'hard': 2, 'hell': 3}[difficulty]
    marks = ''.join(f'<circle cx="{50 + (i - (pips - 1) / 2) * 12:.0f}" cy="93" r="4.5" fill="{light}" '
                    f'stroke="{INK}" stroke-width="1.5"/>' for i in range(pips))
    return svg(100, 100, f'''
  <circle cx="50" cy="50" r="48" fill="{INK}"/>
  <circle cx="50" cy="50" r="45" fill="{rim}"/>
  <circle cx="50" cy="50" r="39" fill="#2A3048"/>''' + face() + horns + marks)


BOSS_FACES = {'cyborg': cyborg_face, 'spider': spider_face, 'lizard': lizard_face, 'train': train_face,
              'yeti': yeti_face}
AVATARS = {f'avatar_{boss}_{difficulty}': (lambda f=face, d=difficulty: avatar(f, d))
           for boss, face in BOSS_FACES.items() for difficulty in DIFFICULTY_RIMS}
