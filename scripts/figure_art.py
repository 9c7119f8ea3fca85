# The drawn enemies and bosses. `DRAWN` names, for each skeleton, the module that draws it: the module's
# `draw(name, doc)` turns the placeholder skeleton document into the drawn one (parts, rig, timelines) and
# returns its pictures as {"folder/part": svg text}, written under data/art/. Skeletons without an entry keep
# their placeholder shapes.
import importlib
import os

DRAWN = {
    'Boss_Train': 'boss_art_train',
    'Boss_Yeti': 'boss_art_yeti',
    'Boss_Shadow': 'boss_art_shadow',
    'Boss_Cyborg': 'boss_art_cyborg',
    'Boss_CyborgHand': 'boss_art_cyborg',
    'Boss_Flower': 'boss_art_flower',
    'Boss_Spider': 'boss_art_spider',
    'Enemy_Normal': 'enemy_art',
    'Enemy_Dog': 'enemy_art',
    'Enemy_Gunner': 'enemy_art',
    'Enemy_Police': 'enemy_art',
    'Enemy_Fly': 'enemy_art',
    'Enemy_UFO': 'enemy_art',
    'Boss_Golem': 'boss_art_golem',
    'Boss_Gunner': 'boss_art_gunner',
    'Boss_BlueMedic': 'boss_art_bluemedic',
    'Boss_Green': 'boss_art_green',
    'Boss_Lizard': 'boss_art_lizard',
    'Boss_Bee': 'boss_art_bee',
    'Boss_BeeMinion': 'boss_art_bee',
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
