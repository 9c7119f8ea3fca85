# Drawing kit shared by the art scripts: SVG documents in 1/100 world units and timeline keys.

INK = '#1E1E28'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            + body.strip('\n') + '\n</svg>\n')


def bezier(x1=0.42, y1=0, x2=0.58, y2=1):
    return {'curve': 'bezier', 'c': [x1, y1, x2, y2]}


def rot(*keys, ease=True):
    """Rotation keys from (time, angle) pairs, eased in and out unless `ease` is off."""
    return [dict({'time': t, 'angle': a}, **(bezier() if ease and i < len(keys) - 1 else {}))
            for i, (t, a) in enumerate(keys)]


def move(*keys, ease=True):
    return [dict({'time': t, 'x': x, 'y': y}, **(bezier() if ease and i < len(keys) - 1 else {}))
            for i, (t, x, y) in enumerate(keys)]


def swing(duration, amplitude, offset=0):
    """A leg or arm swinging forward and back once per loop."""
    h = duration / 2
    return rot((0, offset + amplitude), (h, offset - amplitude), (duration, offset + amplitude))


def bob(duration, depth):
    """The hip dipping twice a loop, once per step."""
    q = duration / 4
    return move((0, 0, 0), (q, 0, -depth), (2 * q, 0, 0), (3 * q, 0, -depth), (duration, 0, 0))
