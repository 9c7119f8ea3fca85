#!/usr/bin/env python3
# The data generators, each run into an empty folder, write the committed files of data/ byte for byte,
# so rerunning one after an edit changes only what the edit meant to change.
#   generated_data_test.py [REWARD_IMPORT]   the reward import tool also turns the generated reward table
#                                            into data/assets/reward_win.json
import difflib
import glob
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(SOURCE, 'scripts')
DATA = os.path.join(SOURCE, 'data')
REWARD_IMPORT = None

# Every generator is run; these must write at least the files named (beside whatever else they write).
GENERATORS = sorted(os.path.basename(p) for p in glob.glob(os.path.join(SCRIPTS, 'gen_*.py')))
MUST_WRITE = {
    'gen_designer_data.py': ['assets/heroes.json', 'assets/level_star_quests.json', 'Reward(CSV).csv'],
    'gen_enemies.py': ['prefabs/EnemyNormal.json', 'skeletons/Enemy_UFO.json', 'prefabs/SupplyCrate.json'],
    'gen_hero_models.py': ['prefabs/Hero_Ricky.json', 'prefabs/Hero_Electric.json', 'skeletons/Flamer_SkeletonData.json'],
    'gen_levels.py': ['scenes/Level 0.json', 'scenes/Level 49.json', 'scenes/TryHero.json', 'prefabs/Ground.json'],
    'gen_world_objects.py': ['prefabs/AutoMovingPlatform.json', 'prefabs/DamageZone.json', 'prefabs/Rope.json',
                             'prefabs/HiddenRoom.json'],
}


def written_files(folder):
    out = []
    for parent, _, names in os.walk(folder):
        out += [os.path.relpath(os.path.join(parent, n), folder) for n in names]
    return sorted(out)


def difference(made, committed, name):
    """A short unified diff of a generated file against the committed one, or None when they are equal."""
    with open(made, 'rb') as f:
        a = f.read()
    if not os.path.exists(committed):
        return f'{name}: written, but data/ has no such file'
    with open(committed, 'rb') as f:
        b = f.read()
    if a == b:
        return None
    lines = difflib.unified_diff(b.decode(errors='replace').splitlines(), a.decode(errors='replace').splitlines(),
                                 'data/' + name, 'generated/' + name, n=1, lineterm='')
    return '\n'.join(list(lines)[:20])


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


class GeneratedDataTest(unittest.TestCase):
    def check_output(self, folder, files):
        problems = [d for d in (difference(os.path.join(folder, f), os.path.join(DATA, f), f) for f in files) if d]
        if problems:
            self.fail('generated files differ from data/:\n' + '\n'.join(problems))

    def test_each_generator_reproduces_its_committed_files(self):
        self.assertIn('gen_hero_models.py', GENERATORS)
        for script in GENERATORS:
            with self.subTest(script), tempfile.TemporaryDirectory() as out:
                code, log = run([sys.executable, os.path.join(SCRIPTS, script), out])
                self.assertEqual(code, 0, log)
                written = written_files(out)
                self.assertNotEqual(written, [], f'{script} wrote nothing into the folder it was given')
                missing = [f for f in MUST_WRITE.get(script, []) if f not in written]
                self.assertEqual(missing, [], f'{script} did not write these into {out}')
                self.check_output(out, written)

    def test_the_imported_reward_table_matches_the_generated_one(self):
        if not REWARD_IMPORT:
            self.skipTest('no reward import tool given')
        with tempfile.TemporaryDirectory() as out:
            code, log = run([sys.executable, os.path.join(SCRIPTS, 'gen_designer_data.py'), out])
            self.assertEqual(code, 0, log)
            table = os.path.join(out, 'assets', 'reward_win.json')
            code, log = run([REWARD_IMPORT, os.path.join(out, 'Reward(CSV).csv'), table])
            self.assertEqual(code, 0, log)
            self.check_output(out, ['assets/reward_win.json'])


if __name__ == '__main__':
    if len(sys.argv) > 1 and not sys.argv[1].startswith('-'):
        REWARD_IMPORT = sys.argv.pop(1)
    unittest.main(verbosity=2)
