# The drawn regular enemies, and the two rigs every drawn enemy and boss is built on: a figure on two legs
# and a hovering one. Parts are SVG in 1/100 units drawn facing left (-x), as enemies face at rotation 0;
# a part's viewBox matches the size its attachment gives it. Timelines are written as functions of each
# animation's own length and the time of its damage event, so the events the fights wait on never move.
from math import cos, radians

from art_kit import INK, svg, bezier, rot, move, swing

BACK = '#A4A4AE'   # tint of the far arm and leg, so the near ones read in front
HURT = '#FF8C8C'


# ---------------------------------------------------------------- building a figure

def part(folder, name, picture, w, h, **place):
    return dict({'name': name, 'picture': folder + '/' + picture}, **place, width=round(w, 3), height=round(h, 3))


def anim_times(doc):
    """(duration, time of its first event or None) of each animation of the placeholder skeleton."""
    out = {}
    for name, a in doc['animations'].items():
        events = a.get('events', [])
        out[name] = (a['duration'], events[0]['time'] if events else None)
    return out


def the_long_way(keys):
    """Rotation keys that turn the way they are written: the player turns the short way between two keys,
    so a swing of more than half a turn (an arm wound up over the head) is split into smaller steps,
    run at an even pace."""
    out = []
    for k0, k1 in zip(keys, keys[1:]):
        turn = k1['angle'] - k0['angle']
        steps = int(abs(turn) // 170) + 1
        if steps == 1:
            out.append(k0)
            continue
        span = k1['time'] - k0['time']
        out += [{'time': k0['time'] + span * i / steps, 'angle': k0['angle'] + turn * i / steps} for i in range(steps)]
    return out + keys[-1:]


def apply_timelines(doc, timelines):
    """Adds the timelines to the animations the skeleton has: angles given as drawn become turns from each
    bone's setup rotation. Durations and events stay as the skeleton gives them."""
    setup = {b['name']: b.get('rotation', 0) for b in doc['bones']}
    anims = doc['animations']
    for name, tl in timelines.items():
        if name not in anims:
            continue
        duration = anims[name]['duration']
        for bone, tracks in tl.get('bones', {}).items():
            assert bone in setup, (name, bone)
            if 'rotate' in tracks:
                tracks['rotate'] = the_long_way(tracks['rotate'])
            for prop, keys in tracks.items():
                for key in keys:
                    assert key['time'] <= duration + 1e-6, (name, bone, key)
                    key['time'] = round(key['time'], 4)
                    if prop == 'rotate':
                        key['angle'] = round(key['angle'] - setup[bone], 3)
                    for axis in ('x', 'y'):
                        if axis in key:
                            key[axis] = round(key[axis], 4)
        for slot in tl.get('slots', {}).values():
            for keys in slot.values():
                for key in keys:
                    key['time'] = round(key['time'], 4)
        anims[name].update(tl)


def flash_colour(slots, d, colour=HURT):
    """Slots tinted `colour` at once and fading back to white over `d`."""
    return {s: {'color': [dict({'time': 0, 'color': colour}, **bezier()), {'time': d, 'color': '#FFFFFF'}]} for s in slots}


def glow(slots, t0, t1, t2, colour):
    """Slots easing to `colour` by t1 and back to white by t2."""
    return {s: {'color': [dict({'time': t0, 'color': '#FFFFFF'}, **bezier()), dict({'time': t1, 'color': colour}, **bezier()),
                          {'time': t2, 'color': '#FFFFFF'}]} for s in slots}


def show(slot, name, t_on, t_off):
    """An attachment shown from t_on to t_off (a muzzle flash, an open mouth)."""
    return {slot: {'attachment': [{'time': 0, 'name': None}, {'time': t_on, 'name': name}, {'time': t_off, 'name': None}]}}


def swap(slot, base, other, t_on, t_off):
    return {slot: {'attachment': [{'time': 0, 'name': base}, {'time': t_on, 'name': other}, {'time': t_off, 'name': base}]}}


# ---------------------------------------------------------------- the figure on two legs
#
# Bones: root, hip (at the top of the legs), legBack and legs under it, body (the torso turns about the hip),
# head, armBack and arm at the shoulder, aim at the near hand (the weapon). Draw order: far arm, far leg,
# near leg, torso, head, weapon, near arm, flash. The measures give, in world units:
#   leg (thickness, length), torso (w, h), head (w, h, x, y above the top of the torso),
#   shoulder (x, y above the hip), arm (length, thickness), rest (near arm angle: 0 forward, 90 down),
#   back_rest (far arm angle), weapon (picture, w, h, x, y, rotation) at the hand, flash (w, h, x, y) or None.

def biped(doc, folder, pics, measures):
    leg_t, leg_l = measures['leg']
    tw, th = measures['torso']
    hw, hh, hx, hy = measures['head']
    sx, sy = measures['shoulder']
    al, at = measures['arm']
    spread = measures.get('spread', leg_t * 0.35)
    doc['bones'] = [
        {'name': 'root'},
        {'name': 'hip', 'parent': 'root', 'y': leg_l},
        {'name': 'legBack', 'parent': 'hip', 'x': spread},
        {'name': 'legs', 'parent': 'hip', 'x': -spread},
        {'name': 'body', 'parent': 'hip'},
        {'name': 'head', 'parent': 'body', 'x': hx, 'y': round(th + hy, 3)},
        {'name': 'armBack', 'parent': 'body', 'x': round(sx + 0.08, 3), 'y': sy, 'rotation': measures.get('back_rest', 80)},
        {'name': 'arm', 'parent': 'body', 'x': sx, 'y': sy, 'rotation': measures['rest']},
        {'name': 'aim', 'parent': 'arm', 'x': -al},
    ]
    for extra in measures.get('bones', []):
        doc['bones'].append(extra)
    doc['slots'] = ([{'name': 'armBack', 'bone': 'armBack'}, {'name': 'legBack', 'bone': 'legBack'}]
                    + measures.get('slots_behind', [])
                    + [{'name': 'legs', 'bone': 'legs'}, {'name': 'body', 'bone': 'body'},
                       {'name': 'head', 'bone': 'head'}, {'name': 'weapon', 'bone': 'aim'}, {'name': 'arm', 'bone': 'arm'},
                       {'name': 'flash', 'bone': 'aim'}]
                    + measures.get('slots_front', []))
    torso = pics.get('torso', 'torso')
    skin = {
        'armBack': part(folder, 'arm-back', pics['arm'], al, at, x=-al / 2, color=BACK),
        'legBack': part(folder, 'leg-back', pics['leg'], leg_t, leg_l, y=-leg_l / 2, color=BACK),
        'legs': part(folder, 'legs', pics['leg'], leg_t, leg_l, y=-leg_l / 2),
        'body': part(folder, 'body', torso, tw, th, y=th / 2 - measures.get('sink', 0.04)),
        'head': part(folder, 'head', pics['head'], hw, hh, y=hh / 2 - 0.04),
        'arm': part(folder, 'arm', pics['arm'], al, at, x=-al / 2),
    }
    if measures.get('weapon'):
        pic, w, h, x, y, r = measures['weapon']
        skin['weapon'] = part(folder, 'weapon', pic, w, h, x=x, y=y, rotation=r)
    else:
        doc['slots'] = [s for s in doc['slots'] if s['name'] != 'weapon']
    if measures.get('flash'):
        fw, fh, fx, fy = measures['flash'][:4]
        doc['skins']['fx/flash'] = {'flash': part(folder, 'flash', pics.get('flash', 'flash'), fw, fh, x=fx, y=fy,
                                                  rotation=measures['flash'][4] if len(measures['flash']) > 4 else 0)}
    else:
        doc['slots'] = [s for s in doc['slots'] if s['name'] != 'flash']
    skin.update(measures.get('skin', {}))
    doc['skins']['default'] = skin


def stride(d, leg_l, angle):
    """The hip of a walk: lowest while the legs are spread (by as much as straight legs spread by `angle`
    rise, so the feet stay on the ground), highest as they pass each other."""
    drop = -leg_l * (1 - cos(radians(angle)))
    q = d / 4
    return move((0, 0, drop), (q, 0, 0), (2 * q, 0, drop), (3 * q, 0, 0), (d, 0, drop))


def biped_timelines(doc, measures):
    """Idle, walk, hit, dead and aim for a figure built by `biped`; the attack is the caller's."""
    t = anim_times(doc)
    rest, back = measures['rest'], measures.get('back_rest', 80)
    leg_l = measures['leg'][1]
    heavy = measures.get('heavy', 1.0)  # bigger figures sway less and step shorter
    di, _ = t['idle']
    dr, _ = t['run']
    dh, _ = t['hit']
    dd, _ = t['dead']
    def walk(d):
        return {'bones': {
            'legs': {'rotate': swing(d, -32 * heavy)}, 'legBack': {'rotate': swing(d, 32 * heavy)},
            'hip': {'translate': stride(d, leg_l, 32 * heavy)},
            'body': {'rotate': rot((0, 7), (d / 2, 4), (d, 7))},
            'head': {'rotate': rot((0, -4), (d / 2, -2), (d, -4))},
            'armBack': {'rotate': swing(d, -35 * heavy, back - 10)},
            'arm': {'rotate': swing(d, 10 * heavy if measures.get('arm_swings', True) else 3, rest)}}}
    out = {
        'idle': {'bones': {
            'body': {'translate': move((0, 0, 0), (di / 2, 0, -0.025 * leg_l), (di, 0, 0)),
                     'rotate': rot((0, 0), (di / 2, 2), (di, 0))},
            'head': {'rotate': rot((0, 0), (di / 2, -3), (di, 0))},
            'arm': {'rotate': rot((0, rest), (di / 2, rest + 4), (di, rest))},
            'armBack': {'rotate': rot((0, back), (di / 2, back + 5), (di, back))}}},
        'run': walk(dr),
        'hit': {'bones': {
            'body': {'rotate': rot((0, -12), (dh, 0))},
            'head': {'rotate': rot((0, -16), (dh, 0))}},
            'slots': flash_colour(['body', 'head', 'arm', 'legs'], dh)},
    }
    if 'aim' in t:
        da = t['aim'][0]
        out['aim'] = {'bones': {'arm': {'rotate': rot((0, rest), (da * 0.3, rest - 6), (da, rest))}}}
    if 'intro' in t:
        # Walk-in bosses stride on through their entrance, a step each half loop.
        out['intro'] = walk(t['intro'][0])
    if measures.get('falls', True):
        # Knocked backwards onto the ground.
        lie = -(leg_l - measures['torso'][0] * 0.45)
        out['dead'] = {'bones': {
            'hip': {'rotate': rot((0, 0), (dd * 0.45, -90), (dd * 0.6, -82), (dd * 0.75, -90)),
                    'translate': move((0, 0, 0), (dd * 0.45, 0.1, lie), (dd * 0.6, 0.1, lie + 0.06), (dd * 0.75, 0.1, lie))},
            'head': {'rotate': rot((0, 0), (dd * 0.45, -20), (dd * 0.6, -10))},
            'legs': {'rotate': rot((0, 0), (dd * 0.45, -20), (dd * 0.75, -8))},
            'armBack': {'rotate': rot((0, back), (dd * 0.45, 150))},
            'arm': {'rotate': rot((0, rest), (dd * 0.45, 140), (dd * 0.75, 120))}}}
    else:
        # Beaten, it sags where it stands and hangs its head (it walks off afterwards).
        out['dead'] = {'bones': {
            'hip': {'translate': move((0, 0, 0), (dd * 0.4, 0, -0.03 * leg_l), (dd * 0.7, 0, -0.025 * leg_l))},
            'legs': {'rotate': rot((0, 0), (dd * 0.4, -14))},
            'legBack': {'rotate': rot((0, 0), (dd * 0.4, 14))},
            'body': {'rotate': rot((0, 0), (dd * 0.4, 24), (dd * 0.7, 20))},
            'head': {'rotate': rot((0, 0), (dd * 0.4, 28))},
            'arm': {'rotate': rot((0, rest), (dd * 0.4, 88))},
            'armBack': {'rotate': rot((0, back), (dd * 0.4, 95))}}}
        dw = doc['animations'].get('walkout', {}).get('duration', dr)
        out['walkout'] = {'bones': {
            'legs': {'rotate': swing(dw, -22)}, 'legBack': {'rotate': swing(dw, 22)},
            'hip': {'translate': stride(dw, leg_l, 22)},
            'body': {'rotate': rot((0, 14), (dw / 2, 11), (dw, 14))},
            'head': {'rotate': rot((0, 24), (dw / 2, 20), (dw, 24))},
            'arm': {'rotate': swing(dw, 8, 88)}, 'armBack': {'rotate': swing(dw, -8, 92)}}}
    return out


def biped_figure(doc, folder, pics, measures):
    """Builds the figure and returns its stock timelines and the (duration, event time) of each animation."""
    biped(doc, folder, pics, measures)
    return biped_timelines(doc, measures), anim_times(doc)


def finish(doc, timelines, folder, parts):
    """Adds the timelines and returns the pictures to write, keyed "folder/part"."""
    apply_timelines(doc, timelines)
    return {folder + '/' + p: text for p, text in parts.items()}


def melee(d, e, rest, up=-115, down=55, lean=10):
    """A swing of the near arm: wound up behind the head, down through the event, back to rest."""
    return {
        'arm': {'rotate': rot((0, rest), (e * 0.7, up), (e, down), (e + (d - e) * 0.4, down), (d, rest))},
        'body': {'rotate': rot((0, 0), (e * 0.7, -lean), (e, lean * 1.4), (e + (d - e) * 0.4, lean), (d, 0))},
        'head': {'rotate': rot((0, 0), (e * 0.7, -6), (e, 6), (d, 0))},
    }


def gunshot(d, e, rest, kick=10):
    """Raises the gun on the target, kicks at the event, settles."""
    return {'bones': {
        'arm': {'rotate': rot((0, rest), (e * 0.8, rest - 2), (e, rest - kick), (e + (d - e) * 0.5, rest - 2), (d, rest)),
                'translate': move((0, 0, 0), (e, 0, 0), (e + 0.05, 0.06, 0), (min(d, e + 0.25), 0, 0))},
        'body': {'rotate': rot((0, 0), (e, 0), (e + 0.05, -4), (d, 0))}},
        'slots': show('flash', 'flash', e, min(d, e + 0.07))}


# ---------------------------------------------------------------- the hovering figure
#
# Bones: root, hull (the body, turns and bobs), dome on it, aim (the gun) and two wings (wingBack behind the
# hull, wing in front), each flapping about its root. The measures name the pictures and their boxes as
# (picture, w, h, x, y) relative to their bone; wings may be None.

def hover(doc, folder, measures):
    hx, hy = measures['hull_at']
    doc['bones'] = [{'name': 'root'}, {'name': 'hull', 'parent': 'root', 'x': hx, 'y': hy}]
    slots, skin = [], {}
    for name, parent, place in measures['parts']:
        bone = {'name': name, 'parent': parent}
        bone.update({k: v for k, v in place.get('bone', {}).items()})
        if name != 'hull':
            doc['bones'].append(bone)
        pic, w, h, x, y = place['picture']
        slots.append({'name': place.get('slot', name), 'bone': name})
        skin[place.get('slot', name)] = part(folder, place.get('slot', name), pic, w, h, x=x, y=y,
                                            **({'color': place['color']} if 'color' in place else {}),
                                            **({'rotation': place['rotation']} if 'rotation' in place else {}))
    doc['slots'] = slots
    doc['skins']['default'] = skin
    if measures.get('flash'):
        fw, fh, fx, fy, r = measures['flash']
        doc['slots'].append({'name': 'flash', 'bone': 'aim'})
        doc['skins']['fx/flash'] = {'flash': part(folder, 'flash', 'flash', fw, fh, x=fx, y=fy, rotation=r)}


def flap(d, beats, up, down, bone_rest=0):
    """Wing keys beating `beats` times in `d` (fast, linear)."""
    keys = []
    for i in range(beats):
        keys += [(d * i / beats, bone_rest + up), (d * (i + 0.5) / beats, bone_rest + down)]
    keys.append((d, bone_rest + up))
    return rot(*keys, ease=False)


def hover_timelines(doc, wings, beats=8, up=30, down=-25, tip=45):
    t = anim_times(doc)
    out = {}
    for name, (d, e) in t.items():
        out[name] = {'bones': {w: {'rotate': flap(d, max(2, round(beats * d)), up, down)} for w in wings}}
    di = t['idle'][0]
    dr = t['run'][0]
    dh = t['hit'][0]
    dd = t['dead'][0]
    out['idle']['bones']['hull'] = {'translate': move((0, 0, 0), (di / 2, 0, 0.08), (di, 0, 0)),
                                    'rotate': rot((0, 0), (di / 2, -3), (di, 0))}
    out['run']['bones']['hull'] = {'rotate': rot((0, 12), (dr / 2, 9), (dr, 12)),
                                   'translate': move((0, 0, 0), (dr / 2, 0, 0.05), (dr, 0, 0))}
    out['hit']['bones']['hull'] = {'rotate': rot((0, -18), (dh, 0)), 'translate': move((0, 0.08, 0.05), (dh, 0, 0))}
    out['hit']['slots'] = flash_colour(['hull'], dh)
    # Shot down: it tips over nose first and its wings stop.
    out['dead'] = {'bones': {'hull': {'rotate': rot((0, 0), (dd * 0.3, tip * 0.6), (dd, tip)),
                                      'translate': move((0, 0, 0), (dd * 0.3, 0, 0.1), (dd, 0, -0.3))}},
                   'slots': flash_colour(['hull'], dd, '#707070')}
    for w in wings:
        out['dead']['bones'][w] = {'rotate': rot((0, up), (dd * 0.3, down), (dd, down))}
    return out


# ---------------------------------------------------------------- the six enemies' parts

FOLDER = 'enemy'


def boot_leg(cloth, shade, boot='#2A2320', w=22, h=80):
    """A trouser leg with a knee patch and a boot whose toe points left."""
    k = h * 0.8
    return svg(w, h, f'''
  <path d="M3 1.5 L{w-3} 1.5 L{w-4} {k} L4 {k} Z" fill="{cloth}" stroke="{INK}" stroke-width="2"/>
  <rect x="4" y="{h*0.42:.1f}" width="{w-8}" height="{h*0.12:.1f}" rx="2" fill="{shade}"/>
  <path d="M1.5 {k-2} L{w-3} {k-2} L{w-2} {h-6} Q{w-2} {h-1.5} {w-6} {h-1.5} L1.5 {h-1.5} Q0.5 {h-8} 1.5 {k-2} Z" fill="{boot}" stroke="{INK}" stroke-width="2"/>
''')


def sleeve_arm(cloth, hand, w=55, h=16, cuff=None):
    """An arm pointing left: the hand at the left end, the shoulder at the right."""
    return svg(w, h, f'''
  <rect x="{w*0.2:.1f}" y="1.5" width="{w*0.78:.1f}" height="{h-3}" rx="{(h-3)/2:.1f}" fill="{cloth}" stroke="{INK}" stroke-width="2"/>
  <rect x="{w*0.2:.1f}" y="2" width="{w*0.1:.1f}" height="{h-4}" fill="{cuff or cloth}" stroke="{INK}" stroke-width="1.2"/>
  <ellipse cx="{h*0.55:.1f}" cy="{h/2:.1f}" rx="{h*0.5:.1f}" ry="{h*0.45:.1f}" fill="{hand}" stroke="{INK}" stroke-width="2"/>
''')


FLASH = svg(30, 20, '''
  <path d="M30 10 L18 1 L16 7 L0 10 L16 13 L18 19 Z" fill="#FFD84A" stroke="#FF8A1F" stroke-width="1.5"/>
  <path d="M26 10 L17 5 L8 10 L17 15 Z" fill="#FFF8D0"/>
''')

SKIN = '#E3B48C'

ENEMY_PARTS = {
    # The soldier: helmet, fatigues and a wooden club.
    'soldier_torso': svg(60, 65, f'''
  <path d="M8 6 Q30 -1 52 6 L55 58 Q30 66 5 58 Z" fill="#5E7A3A" stroke="{INK}" stroke-width="2.5"/>
  <path d="M14 16 L26 16 L26 28 L14 28 Z M36 16 L48 16 L48 28 L36 28 Z" fill="#4C6630" stroke="{INK}" stroke-width="1.5"/>
  <path d="M44 5 L14 52" stroke="#3E2E1E" stroke-width="5" stroke-linecap="round"/>
  <rect x="5" y="48" width="50" height="9" rx="2" fill="#3E2E1E" stroke="{INK}" stroke-width="1.8"/>
  <rect x="24" y="48.5" width="9" height="8" rx="1.5" fill="#B8A040" stroke="{INK}" stroke-width="1.2"/>
'''),
    'soldier_head': svg(50, 50, f'''
  <rect x="20" y="36" width="12" height="12" fill="#C99A74" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="25" cy="28" rx="16" ry="17" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M3 22 Q5 2 26 2 Q46 2 47 22 Z" fill="#4C6630" stroke="{INK}" stroke-width="2.5"/>
  <rect x="1" y="19" width="48" height="6" rx="3" fill="#3E5426" stroke="{INK}" stroke-width="2"/>
  <circle cx="16" cy="30" r="2.2" fill="{INK}"/>
  <path d="M11 25 L20 27" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M12 40 Q17 37 21 40" fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>
  <path d="M9 32 Q5 33 9 36" fill="{SKIN}" stroke="{INK}" stroke-width="1.5"/>
  <ellipse cx="34" cy="31" rx="3.5" ry="4.5" fill="#C99A74" stroke="{INK}" stroke-width="1.4"/>
'''),
    'soldier_arm': sleeve_arm('#5E7A3A', SKIN),
    'soldier_leg': boot_leg('#4C6630', '#5E7A3A'),
    'club': svg(60, 12, f'''
  <path d="M1 4 L22 3.5 L58 1.5 Q60 6 58 10.5 L22 8.5 L1 8 Z" fill="#8A5A32" stroke="{INK}" stroke-width="1.8"/>
  <path d="M1 3.5 L10 3.5 L10 8.5 L1 8.5 Z" fill="#4A3020" stroke="{INK}" stroke-width="1.2"/>
  <path d="M34 4 L46 3.5 M40 8 L52 8.5" stroke="#6A4224" stroke-width="1.2"/>
'''),
    # The dog: a hound on two legs in a vest, floppy ears and a pistol.
    'dog_torso': svg(60, 65, f'''
  <path d="M9 6 Q30 -1 51 6 L55 58 Q30 66 5 58 Z" fill="#B07A48" stroke="{INK}" stroke-width="2.5"/>
  <path d="M18 8 Q30 30 26 60 L5 58 L9 6 Z" fill="#E8D2B0" stroke="{INK}" stroke-width="1.5"/>
  <path d="M30 4 L52 6 L55 50 L34 54 Z" fill="#4A4A58" stroke="{INK}" stroke-width="2"/>
  <rect x="38" y="22" width="11" height="9" rx="2" fill="#3A3A44" stroke="{INK}" stroke-width="1.3"/>
  <path d="M12 8 Q30 16 48 8" fill="none" stroke="#C83A3A" stroke-width="4"/>
  <circle cx="26" cy="15" r="3" fill="#F0C840" stroke="{INK}" stroke-width="1.2"/>
'''),
    'dog_head': svg(55, 50, f'''
  <ellipse cx="32" cy="24" rx="17" ry="18" fill="#B07A48" stroke="{INK}" stroke-width="2.5"/>
  <path d="M4 26 Q2 18 12 17 L24 17 L26 36 Q12 38 6 33 Z" fill="#E8D2B0" stroke="{INK}" stroke-width="2.2"/>
  <ellipse cx="6" cy="22" rx="4.5" ry="3.5" fill="{INK}"/>
  <path d="M8 33 Q14 36 20 33" fill="none" stroke="{INK}" stroke-width="1.8"/>
  <path d="M10 33 Q12 40 16 35" fill="#E06A7A" stroke="{INK}" stroke-width="1.3"/>
  <ellipse cx="22" cy="15" rx="3.2" ry="3.8" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2"/>
  <circle cx="21.2" cy="15.5" r="1.9" fill="{INK}"/>
  <path d="M17 9 L26 10" stroke="#6A4424" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M36 8 Q50 2 52 16 Q54 34 45 40 Q40 30 38 16 Z" fill="#6A4424" stroke="{INK}" stroke-width="2.2"/>
'''),
    'dog_arm': sleeve_arm('#B07A48', '#E8D2B0', cuff='#8A5A34'),
    'dog_leg': boot_leg('#4A4A58', '#5A5A6A', boot='#6A4424'),
    'pistol': svg(45, 14, f'''
  <rect x="1" y="1.5" width="32" height="6.5" rx="1.5" fill="#3A3A40" stroke="{INK}" stroke-width="1.5"/>
  <rect x="4" y="2.5" width="24" height="2" fill="#5A5A62"/>
  <path d="M26 7 L38 6 L42 13 L32 13.5 Z" fill="#2A2A2E" stroke="{INK}" stroke-width="1.4"/>
  <path d="M24 8 Q26 12 30 10" fill="none" stroke="{INK}" stroke-width="1.2"/>
'''),
    # The gunner: a heavy in grey with a beret and a shell launcher on his shoulder.
    'gunner_torso': svg(66, 65, f'''
  <path d="M7 6 Q33 -2 59 6 L62 58 Q33 67 4 58 Z" fill="#626A78" stroke="{INK}" stroke-width="2.5"/>
  <path d="M10 10 L56 10 L58 44 L8 44 Z" fill="#4E5560" stroke="{INK}" stroke-width="1.8"/>
  <rect x="13" y="18" width="11" height="14" rx="2" fill="#8A7A4A" stroke="{INK}" stroke-width="1.3"/>
  <rect x="27" y="18" width="11" height="14" rx="2" fill="#8A7A4A" stroke="{INK}" stroke-width="1.3"/>
  <rect x="4" y="48" width="58" height="9" rx="2" fill="#2E2E34" stroke="{INK}" stroke-width="1.8"/>
'''),
    'gunner_head': svg(52, 50, f'''
  <rect x="21" y="36" width="13" height="12" fill="#C99A74" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="26" cy="28" rx="17" ry="17" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M6 18 Q8 4 30 5 Q50 6 50 16 Q40 20 8 21 Z" fill="#A83A3A" stroke="{INK}" stroke-width="2.2"/>
  <circle cx="44" cy="9" r="3" fill="#A83A3A" stroke="{INK}" stroke-width="1.5"/>
  <path d="M9 36 Q16 46 28 44 Q22 40 20 36 Z" fill="#5A3A24" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="16" cy="28" r="2.2" fill="{INK}"/>
  <path d="M11 23 L21 25" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>
  <path d="M9 30 Q5 32 9 35" fill="{SKIN}" stroke="{INK}" stroke-width="1.5"/>
  <path d="M34 26 L40 34" stroke="#B07A5A" stroke-width="1.5"/>
'''),
    'gunner_arm': sleeve_arm('#626A78', SKIN, w=55, h=18),
    'gunner_leg': boot_leg('#4E5560', '#626A78', w=24),
    'launcher': svg(80, 24, f'''
  <rect x="3" y="3" width="70" height="14" rx="3" fill="#4A5A3A" stroke="{INK}" stroke-width="2"/>
  <rect x="0.5" y="1" width="9" height="18" rx="2" fill="#3A4A2A" stroke="{INK}" stroke-width="1.8"/>
  <rect x="68" y="1.5" width="11" height="17" rx="2" fill="#3A4A2A" stroke="{INK}" stroke-width="1.8"/>
  <rect x="30" y="16" width="6" height="7" fill="#2A2A2A" stroke="{INK}" stroke-width="1.2"/>
  <rect x="44" y="16" width="6" height="7" fill="#2A2A2A" stroke="{INK}" stroke-width="1.2"/>
  <rect x="24" y="-0.5" width="14" height="4" rx="1" fill="#2A2A2A"/>
  <path d="M14 7 L60 7" stroke="#6A7A5A" stroke-width="2"/>
'''),
    # The police officer: blue uniform, peaked cap with a badge, a long pistol held out.
    'police_torso': svg(60, 65, f'''
  <path d="M8 6 Q30 -1 52 6 L55 58 Q30 66 5 58 Z" fill="#2F4A8A" stroke="{INK}" stroke-width="2.5"/>
  <path d="M22 4 L30 16 L38 4" fill="#DDE4F0" stroke="{INK}" stroke-width="1.6"/>
  <path d="M30 16 L28 40" stroke="#1A1A2A" stroke-width="3"/>
  <path d="M14 22 L18 18 L22 22 L20 28 L16 28 Z" fill="#F0C840" stroke="{INK}" stroke-width="1.3"/>
  <rect x="36" y="20" width="12" height="8" rx="1.5" fill="#26407A" stroke="{INK}" stroke-width="1.3"/>
  <rect x="5" y="48" width="50" height="9" rx="2" fill="#1A1A22" stroke="{INK}" stroke-width="1.8"/>
  <rect x="40" y="46" width="10" height="12" rx="2" fill="#1A1A22" stroke="{INK}" stroke-width="1.3"/>
'''),
    'police_head': svg(52, 52, f'''
  <rect x="20" y="38" width="12" height="12" fill="#C99A74" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="26" cy="30" rx="16" ry="17" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>
  <path d="M8 18 Q10 3 30 3 Q48 4 48 14 L46 20 L8 20 Z" fill="#1E3470" stroke="{INK}" stroke-width="2.2"/>
  <path d="M1 22 Q10 17 28 19 L28 23 Q12 22 2 25 Z" fill="#14141C" stroke="{INK}" stroke-width="1.6"/>
  <path d="M24 8 L28 5 L32 8 L30 13 L26 13 Z" fill="#F0C840" stroke="{INK}" stroke-width="1.2"/>
  <rect x="9" y="27" width="13" height="5" rx="2" fill="#1A1A22"/>
  <path d="M12 41 L20 41" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>
  <path d="M36 34 Q40 30 42 36" fill="#6A4A2A"/>
'''),
    'police_arm': sleeve_arm('#2F4A8A', SKIN, cuff='#26407A'),
    'police_leg': boot_leg('#1E3470', '#26407A', boot='#14141C'),
    'police_gun': svg(75, 14, f'''
  <rect x="1" y="2.5" width="44" height="4" rx="1" fill="#2A2A30" stroke="{INK}" stroke-width="1.3"/>
  <rect x="10" y="6" width="16" height="5" rx="2" fill="#7A5230" stroke="{INK}" stroke-width="1.3"/>
  <rect x="40" y="1.5" width="16" height="8" rx="1.5" fill="#3A3A42" stroke="{INK}" stroke-width="1.4"/>
  <path d="M55 3 L74 5 L74 12.5 L55 9.5 Z" fill="#7A5230" stroke="{INK}" stroke-width="1.4"/>
  <path d="M47 9 Q48 13 52 11" fill="none" stroke="{INK}" stroke-width="1.2"/>
'''),
    # The fly: a fat bug with red compound eyes, see-through wings and a stinger gun.
    'fly_body': svg(120, 70, f'''
  <ellipse cx="76" cy="36" rx="40" ry="26" fill="#4A3A5A" stroke="{INK}" stroke-width="3"/>
  <path d="M60 14 Q66 36 60 58 M80 11 Q86 36 80 61 M98 16 Q104 36 98 56" fill="none" stroke="#6A5A7A" stroke-width="4"/>
  <ellipse cx="36" cy="34" rx="20" ry="18" fill="#5A4A6A" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="22" cy="26" rx="15" ry="14" fill="#D0303A" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="17" cy="22" r="4" fill="#FF8A8A"/>
  <path d="M14 34 L22 30 M22 36 L28 30" stroke="#8A1A22" stroke-width="1.5"/>
  <path d="M24 44 Q14 52 8 62 M34 50 Q30 58 30 66 M50 54 Q52 60 56 66" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
'''),
    'fly_wing': svg(70, 30, f'''
  <path d="M2 16 Q30 -2 64 6 Q72 16 62 24 Q30 32 2 16 Z" fill="#DDF4FF" fill-opacity="0.7" stroke="{INK}" stroke-width="2"/>
  <path d="M4 16 Q30 10 58 12 M4 16 Q30 20 54 22" fill="none" stroke="#8AA8C0" stroke-width="1.5"/>
'''),
    'fly_gun': svg(40, 14, f'''
  <path d="M38 3 L10 5 L1 7 L10 9 L38 11 Z" fill="#2A2A30" stroke="{INK}" stroke-width="1.5"/>
  <rect x="24" y="1" width="14" height="12" rx="3" fill="#5A4A6A" stroke="{INK}" stroke-width="1.5"/>
'''),
    # The UFO: a saucer with a glass dome, an alien pilot, running lights and a gun pod underneath.
    'ufo_hull': svg(130, 44, f'''
  <ellipse cx="65" cy="22" rx="63" ry="16" fill="#8A96A6" stroke="{INK}" stroke-width="3"/>
  <path d="M4 20 Q65 34 126 20" fill="none" stroke="#5A6676" stroke-width="3"/>
  <ellipse cx="65" cy="33" rx="28" ry="9" fill="#5A6676" stroke="{INK}" stroke-width="2.5"/>
  <rect x="56" y="36" width="18" height="7" rx="2" fill="#3A4452" stroke="{INK}" stroke-width="1.8"/>
'''),
    'ufo_lights': svg(110, 12, f'''
  <circle cx="8" cy="6" r="4.5" fill="#FFE86A" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="32" cy="6" r="4.5" fill="#6AF0FF" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="55" cy="6" r="4.5" fill="#FF6A8A" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="78" cy="6" r="4.5" fill="#6AF0FF" stroke="{INK}" stroke-width="1.5"/>
  <circle cx="102" cy="6" r="4.5" fill="#FFE86A" stroke="{INK}" stroke-width="1.5"/>
'''),
    'ufo_dome': svg(60, 44, f'''
  <path d="M3 42 Q3 2 30 2 Q57 2 57 42 Z" fill="#9AE3D9" fill-opacity="0.55" stroke="{INK}" stroke-width="2.5"/>
  <ellipse cx="28" cy="24" rx="12" ry="13" fill="#7AD04A" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="22" cy="22" rx="4" ry="6" fill="{INK}"/>
  <ellipse cx="33" cy="22" rx="3" ry="5" fill="{INK}"/>
  <path d="M24 7 L20 2 M32 9 L36 3" stroke="{INK}" stroke-width="1.5"/>
  <path d="M22 34 Q28 38 34 34 L36 42 L20 42 Z" fill="#7AD04A" stroke="{INK}" stroke-width="1.5"/>
  <path d="M12 10 Q20 5 26 6" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>
'''),
    'ufo_gun': svg(16, 26, f'''
  <rect x="3" y="1" width="10" height="14" rx="2" fill="#3A4452" stroke="{INK}" stroke-width="1.6"/>
  <rect x="5.5" y="13" width="5" height="12" fill="#2A2A30" stroke="{INK}" stroke-width="1.4"/>
'''),
    'flash': FLASH,
    'flash_down': svg(20, 30, '''
  <path d="M10 30 L1 18 L7 16 L10 0 L13 16 L19 18 Z" fill="#9AF0FF" stroke="#3AA0FF" stroke-width="1.5"/>
  <path d="M10 26 L5 17 L10 8 L15 17 Z" fill="#F0FFFF"/>
'''),
}


def biped_pictures(kind):
    """The pictures of a figure on two legs, named after its kind: soldier_torso, soldier_head, ..."""
    return {p: kind + '_' + p for p in ('torso', 'head', 'arm', 'leg')}


def walker_measures(kind, weapon, rest, flash=None, **extra):
    measures = {'leg': (0.22, 0.8), 'torso': (0.6, 0.65), 'head': (0.5, 0.5, -0.03, -0.04), 'shoulder': (0.02, 0.52),
            'arm': (0.55, 0.16), 'rest': rest, 'weapon': weapon, 'flash': flash}
    measures.update(extra)
    return measures, biped_pictures(kind)


def soldier(doc):
    measures, pics = walker_measures('soldier', ('club', 0.6, 0.12, -0.12, 0.24, 60), 70)
    biped(doc, FOLDER, pics, measures)
    tl = biped_timelines(doc, measures)
    d, e = anim_times(doc)['attack']
    tl['attack'] = {'bones': melee(d, e, 70, up=-130, down=40)}
    return tl


def shooter(kind, gun, rest, flash_at, kick=10, **extra):
    def build(doc):
        measures, pics = walker_measures(kind, gun, rest, flash=(0.3, 0.2) + flash_at, **extra)
        biped(doc, FOLDER, pics, measures)
        tl = biped_timelines(doc, measures)
        d, e = anim_times(doc)['attack']
        tl['attack'] = gunshot(d, e, rest, kick)
        return tl
    return build


def launcher_gunner(doc):
    rest = -6
    measures, pics = walker_measures('gunner', ('launcher', 0.8, 0.24, 0.12, 0.07, 0), rest, flash=(0.3, 0.2, -0.42, 0.1),
                             torso=(0.66, 0.65), arm=(0.55, 0.18), leg=(0.24, 0.8), arm_swings=False, back_rest=40)
    biped(doc, FOLDER, pics, measures)
    tl = biped_timelines(doc, measures)
    d, e = anim_times(doc)['attack']
    # The launcher bucks up and the gunner is pushed back a step.
    tl['attack'] = gunshot(d, e, rest, kick=16)
    tl['attack']['bones']['hip'] = {'translate': move((0, 0, 0), (e, 0, 0), (e + 0.06, 0.08, 0), (d, 0, 0))}
    tl['attack']['bones']['body']['rotate'] = rot((0, 0), (e * 0.8, 3), (e + 0.06, -8), (d, 0))
    return tl


def fly(doc):
    hover(doc, FOLDER, {'hull_at': (0, 0.5), 'parts': [
        ('wingBack', 'hull', {'bone': {'x': 0.1, 'y': 0.2}, 'picture': ('fly_wing', 0.7, 0.3, 0.33, 0.05), 'color': BACK,
                              'slot': 'wingBack'}),
        ('hull', 'root', {'picture': ('fly_body', 1.2, 0.7, 0.05, 0.0)}),
        ('aim', 'hull', {'bone': {'x': -0.4, 'y': -0.2}, 'picture': ('fly_gun', 0.4, 0.14, 0.1, 0), 'slot': 'gun'}),
        ('wing', 'hull', {'bone': {'x': 0.05, 'y': 0.22}, 'picture': ('fly_wing', 0.7, 0.3, 0.33, 0.05)}),
    ], 'flash': (0.3, 0.2, -0.22, 0, 0)})
    tl = hover_timelines(doc, ['wing', 'wingBack'], beats=14, up=35, down=-20, tip=60)
    d, e = anim_times(doc)['attack']
    tl['attack']['bones']['hull'] = {'rotate': rot((0, 0), (e * 0.7, 8), (e, -6), (d, 0))}
    tl['attack']['bones']['aim'] = {'translate': move((0, 0, 0), (e, 0, 0), (e + 0.05, 0.06, 0), (d, 0, 0))}
    tl['attack']['slots'] = show('flash', 'flash', e, min(d, e + 0.07))
    return tl


def ufo(doc):
    hover(doc, FOLDER, {'hull_at': (0, 0.45), 'parts': [
        ('dome', 'hull', {'bone': {'y': 0.16}, 'picture': ('ufo_dome', 0.6, 0.44, 0, 0.2)}),
        ('hull', 'root', {'picture': ('ufo_hull', 1.3, 0.44, 0, 0)}),
        ('lights', 'hull', {'picture': ('ufo_lights', 1.1, 0.12, 0, 0.02)}),
        ('aim', 'hull', {'bone': {'y': -0.2}, 'picture': ('ufo_gun', 0.16, 0.26, 0, -0.05), 'slot': 'gun'}),
    ]})
    doc['slots'].append({'name': 'flash', 'bone': 'aim'})
    doc['skins']['fx/flash'] = {'flash': part(FOLDER, 'flash', 'flash_down', 0.2, 0.3, y=-0.32)}
    tl = hover_timelines(doc, [], tip=25)
    t = anim_times(doc)
    for name, (d, e) in t.items():
        if name == 'dead':
            continue
        # The running lights blink.
        n = max(2, round(d / 0.25))
        keys = []
        for i in range(n):
            keys += [dict({'time': d * i / n, 'color': '#FFFFFF'}), {'time': d * (i + 0.5) / n, 'color': '#707070'}]
        keys.append({'time': d, 'color': '#FFFFFF'})
        tl[name].setdefault('slots', {})['lights'] = {'color': keys}
    tl['idle']['bones']['dome'] = {'rotate': rot((0, 0), (t['idle'][0] / 2, 3), (t['idle'][0], 0))}
    d, e = t['attack']
    tl['attack']['bones']['hull'] = {'translate': move((0, 0, 0), (e * 0.7, 0, -0.06), (e, 0, 0.06), (d, 0, 0))}
    tl['attack']['bones']['aim'] = {'scale': move((0, 1, 1), (e * 0.8, 1.2, 0.8), (e, 0.9, 1.25), (d, 1, 1))}
    tl['attack']['slots'] = dict(show('flash', 'flash', e, min(d, e + 0.08)),
                                 **{'lights': {'color': [{'time': 0, 'color': '#FFFFFF'}, {'time': e, 'color': '#A0F0FF'},
                                                         {'time': d, 'color': '#FFFFFF'}]}})
    tl['run']['bones']['hull']['rotate'] = rot((0, 8), (t['run'][0] / 2, 5), (t['run'][0], 8))
    return tl


DRAWERS = {
    'Enemy_Normal': soldier,
    'Enemy_Dog': shooter('dog', ('pistol', 0.45, 0.14, -0.12, 0.0, 0), 4, (-0.42, 0.03), head=(0.55, 0.5, -0.06, -0.08)),
    'Enemy_Gunner': launcher_gunner,
    'Enemy_Police': shooter('police', ('police_gun', 0.75, 0.14, -0.12, 0.0, 0), 2, (-0.62, 0.03), kick=8,
                            head=(0.52, 0.52, -0.03, -0.04)),
    'Enemy_Fly': fly,
    'Enemy_UFO': ufo,
}


def draw(name, doc):
    return finish(doc, DRAWERS[name](doc), FOLDER, ENEMY_PARTS)
