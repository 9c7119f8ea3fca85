# The drawn enemies and bosses. `DRAWN` names, for each skeleton, the module that draws it: the module's
# `draw(name, doc)` turns the placeholder skeleton document into the drawn one (parts, rig, timelines) and
# returns its pictures as {"folder/part": svg text}, written under data/art/. Skeletons without an entry keep
# their placeholder shapes.
import importlib
import os

DRAWN = {
}


def drawn_figure(name, doc, out):
    """Draws one enemy or boss skeleton in place and writes its art; False for figures not drawn yet."""
    module = DRAWN.get(name)
    if module is None:
        return False
    parts = importlib.import_module(module).draw(name, doc)
    for picture, text in sorted(parts.items()):
        path = os.path.join(out, 'art', picture + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
    return True
