#!/usr/bin/env python3
# Every hero looks like itself in every skin and gun stage: no two skins or stages of a hero wear the same
# pictures in the same colours, skins differ in outfit and not only in tint, every skin effect shows pictures
# of its own, and each hero has its head-and-shoulders portrait for the screens.
import json
import os
import unittest

DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'data')


def worn(skin):
    """What a skin puts on: per slot the picture (or shape) and its colour."""
    return {slot: (a.get('picture') or a.get('shape'), a.get('color')) for slot, a in skin.items()}


class HeroLooksTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(DATA, 'assets', 'heroes.json')) as f:
            self.heroes = json.load(f)['heroes']

    def test_skins_and_gun_stages_of_a_hero_all_differ(self):
        for hero in self.heroes:
            with open(os.path.join(DATA, 'skeletons', hero['skeletalData'] + '.json')) as f:
                skins = json.load(f)['skins']
            for names in (hero['characterSkins'], hero['gunSkins']):
                looks = [worn(skins[n]) for n in names]
                for i in range(len(looks)):
                    for j in range(i + 1, len(looks)):
                        with self.subTest(hero=hero['characterName'], a=names[i], b=names[j]):
                            self.assertNotEqual(looks[i], looks[j])

    def test_skins_of_a_hero_differ_in_outfit_not_only_in_colour(self):
        # Told apart at a glance: each pair of skins wears other pictures on the body, on the head (face or
        # headgear) and on the legs, whatever their tints.
        parts = {'body': ('body',), 'head': ('head', 'hat'), 'legs': ('legs',)}
        for hero in self.heroes:
            with open(os.path.join(DATA, 'skeletons', hero['skeletalData'] + '.json')) as f:
                doc = json.load(f)
            default = doc['skins']['default']
            names = hero['characterSkins']
            pictures = [{slot: dict(default, **doc['skins'][n]).get(slot, {}).get('picture') for slot in ('body', 'head', 'hat', 'legs')}
                        for n in names]
            for part, slots in parts.items():
                for i in range(len(names)):
                    for j in range(i + 1, len(names)):
                        with self.subTest(hero=hero['characterName'], part=part, a=names[i], b=names[j]):
                            self.assertNotEqual([pictures[i][s] for s in slots], [pictures[j][s] for s in slots])

    def test_every_skin_effect_shows_pictures_of_its_own(self):
        # A skin's effect animation puts on, in slots of its own, pictures found in the skeleton and on disk,
        # and is seen at some time of its loop.
        for hero in self.heroes:
            with open(os.path.join(DATA, 'skeletons', hero['skeletalData'] + '.json')) as f:
                doc = json.load(f)
            worn = {slot for n in hero['characterSkins'] + hero['gunSkins'] + ['default'] for slot in doc['skins'][n]}
            for fx in filter(None, hero['mixFX']):
                with self.subTest(hero=hero['characterName'], effect=fx):
                    slots = doc['animations'][fx].get('slots', {})
                    shown = [(slot, k['name']) for slot, t in slots.items() for k in t.get('attachment', []) if k['name']]
                    self.assertTrue(shown, 'the effect puts nothing on')
                    for slot, name in shown:
                        self.assertNotIn(slot, worn, 'a slot the skins use')
                        found = [s[slot] for s in doc['skins'].values() if s.get(slot, {}).get('name') == name]
                        self.assertTrue(found, f'{slot}: no attachment {name}')
                        self.assertTrue(os.path.isfile(os.path.join(DATA, 'art', found[0]['picture'] + '.svg')), found[0])
                    alphas = [int(k['color'][7:9] or 'FF', 16) for t in slots.values() for k in t.get('color', [])]
                    self.assertTrue(any(a > 0 for a in alphas), 'never visible')

    def test_every_hero_has_a_square_portrait(self):
        for hero in self.heroes:
            with self.subTest(hero=hero['characterName']):
                path = os.path.join(DATA, 'art', 'portrait', hero['characterName'] + '.svg')
                self.assertTrue(os.path.isfile(path), path)
                with open(path) as f:
                    self.assertIn('viewBox="0 0 120 120"', f.read(200))


if __name__ == '__main__':
    unittest.main(verbosity=2)
