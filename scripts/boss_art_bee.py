# The bee queen and her minions. The queen is a big crowned bee with a striped abdomen that swings its
# sting forward under her; she rams, stings, and summons minions with a shiver of her wings. A minion is a
# small plain worker bee that darts in and stings.
from art_kit import INK, svg, rot, move
from enemy_art import hover, hover_timelines, anim_times, finish, glow, BACK

FOLDER = 'boss'
GOLD, BLACK = '#F2C230', '#2A2A2A'


def thorax(crown):
    crown_path = (f'<path d="M18 14 L20 -0.5 L28 8 L34 -0.5 L40 8 L48 -0.5 L50 14 Z" fill="#FFD84A" stroke="{INK}" '
                  f'stroke-width="2"/><circle cx="34" cy="5" r="2.5" fill="#E03A5A"/>') if crown else ''
    return f'''
  <ellipse cx="70" cy="46" rx="30" ry="26" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <path d="M60 22 Q70 46 60 70" fill="none" stroke="{BLACK}" stroke-width="8"/>
  <ellipse cx="34" cy="40" rx="26" ry="24" fill="{BLACK}" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="22" cy="36" rx="10" ry="12" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="19" cy="37" r="5.5" fill="#5A2A8A"/><circle cx="17" cy="34" r="2" fill="#FFFFFF"/>
  <path d="M30 18 Q24 6 14 6 M38 18 Q40 4 50 2" fill="none" stroke="{BLACK}" stroke-width="3" stroke-linecap="round"/>
  <circle cx="14" cy="6" r="3.5" fill="{BLACK}"/><circle cx="50" cy="2.5" r="2.5" fill="{BLACK}"/>
  <path d="M12 54 Q18 60 26 56" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M52 68 L44 80 M66 72 L62 80 M80 70 L82 80" stroke="{BLACK}" stroke-width="4" stroke-linecap="round"/>
  {crown_path}
'''


PARTS = {
    'bee_queen_body': svg(100, 80, thorax(True)),
    'bee_worker_body': svg(100, 80, thorax(False)),
    'bee_abdomen': svg(95, 75, f'''
  <path d="M4 30 Q10 4 44 6 Q82 10 86 40 Q84 66 44 68 Q10 66 4 30 Z" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>
  <path d="M26 8 Q34 38 26 66 M50 7 Q58 38 50 68 M72 16 Q78 40 72 60" fill="none" stroke="{BLACK}" stroke-width="9"/>
  <path d="M85 34 L94 42 L84 46 Z" fill="{BLACK}" stroke="{INK}" stroke-width="1.5"/>
'''),
    'bee_wing': svg(80, 40, f'''
  <path d="M2 30 Q20 0 60 2 Q82 6 76 20 Q60 38 2 30 Z" fill="#E8F8FF" fill-opacity="0.7" stroke="{INK}" stroke-width="2"/>
  <path d="M4 30 Q30 14 66 8 M4 30 Q36 26 70 20" fill="none" stroke="#8AA8C0" stroke-width="1.5"/>
'''),
}


def bee(doc, s, body):
    """A bee `s` times the queen's size, hovering at height `at` with the given body picture."""
    hover(doc, FOLDER, {'hull_at': (0, round(0.78 * s, 3)), 'parts': [
        ('wingBack', 'hull', {'bone': {'x': round(0.16 * s, 3), 'y': round(0.3 * s, 3), 'rotation': 12},
                              'picture': ('bee_wing', 0.8 * s, 0.4 * s, 0.36 * s, 0.12 * s), 'color': BACK}),
        ('abdomen', 'hull', {'bone': {'x': round(0.15 * s, 3), 'y': round(-0.02 * s, 3)},
                             'picture': ('bee_abdomen', 0.95 * s, 0.75 * s, 0.42 * s, -0.1 * s)}),
        ('hull', 'root', {'picture': (body, 1.0 * s, 0.8 * s, -0.3 * s, 0.0)}),
        ('wing', 'hull', {'bone': {'x': round(0.0, 3), 'y': round(0.34 * s, 3)},
                          'picture': ('bee_wing', 0.8 * s, 0.4 * s, 0.36 * s, 0.12 * s)}),
    ]})
    for p in doc['skins']['default'].values():
        for k in ('x', 'y', 'width', 'height'):
            p[k] = round(p[k], 3)
    tl = hover_timelines(doc, ['wing', 'wingBack'], beats=16, up=35, down=-25, tip=40)
    t = anim_times(doc)
    for anim, (d, _) in t.items():
        if anim != 'dead':
            tl[anim]['bones']['abdomen'] = {'rotate': rot((0, 0), (d / 2, -6), (d, 0))}
    if 'intro' in t:
        tl['intro']['bones']['hull'] = tl['run']['bones']['hull']
    return tl


def sting(d, e, s):
    """The abdomen swung forward under the body, the sting out at the event."""
    return {'abdomen': {'rotate': rot((0, 0), (e * 0.6, 25), (e, -75), (e + (d - e) * 0.4, -70), (d, 0))},
            'hull': {'rotate': rot((0, 0), (e * 0.6, -8), (e, 10), (d, 0)),
                     'translate': move((0, 0, 0), (e * 0.6, 0.1 * s, 0.1 * s), (e, -0.2 * s, -0.05 * s), (d, 0, 0))}}


def draw(name, doc):
    if name == 'Boss_BeeMinion':
        tl = bee(doc, 0.36, 'bee_worker_body')
        d, e = anim_times(doc)['attack']
        tl['attack']['bones'].update(sting(d, e, 0.36))
    else:
        tl = bee(doc, 1.0, 'bee_queen_body')
        t = anim_times(doc)
        d, e = t['attack']
        # A ram: draws back, then throws itself forward head first.
        tl['attack']['bones']['hull'] = {
            'rotate': rot((0, 0), (e * 0.6, -12), (e, 14), (d, 0)),
            'translate': move((0, 0, 0), (e * 0.6, 0.3, 0.1), (e, -0.45, -0.1), (e + (d - e) * 0.4, -0.4, -0.1), (d, 0, 0))}
        d, e = t['special']
        tl['special']['bones'].update(sting(d, e, 1.0))
        d, e = t['skill1']
        # The summons: she rises, her abdomen pulses and she glows.
        tl['skill1']['bones']['hull'] = {'translate': move((0, 0, 0), (e, 0, 0.35), (d, 0, 0))}
        tl['skill1']['bones']['abdomen'] = {'scale': move((0, 1, 1), (e * 0.5, 1.12, 1.12), (e * 0.75, 0.95, 0.95),
                                                          (e, 1.15, 1.15), (d, 1, 1)),
                                            'rotate': rot((0, 0), (e, 20), (d, 0))}
        tl['skill1']['slots'] = glow(['hull', 'abdomen'], 0, e, d, '#FFE89A')
    return finish(doc, tl, FOLDER, PARTS)
