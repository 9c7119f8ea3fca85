# What the generators share of the game's effects: the hit flash every figure carries and the pictures
# the particles and projectiles draw (their art is gen_effect_art.py's, under data/art/fx and data/art/pickup).

# A hit tints the figure red for a moment, fading back to its own colours.
HIT_FLASH = {"type": "HitFlash", "color": "#FF6A6A", "duration": 0.15}

SPARK = 'fx/spark'          # a bright four-pointed glint: impacts, muzzle flashes, sparkles
SMOKE = 'fx/smoke'          # a soft puff: dust, smoke, crumbling ground
FLAME = 'fx/flame'          # a tongue of fire: flames, burning ground
BLAST = 'fx/blast'          # a ball of fire: explosions
SHOT = 'fx/shot'            # a glowing round shot, tinted by the sprite's colour
TRACER = 'fx/tracer'        # a bullet's streak, four times as long as it is wide, tinted


def drawn(particles, picture):
    """A particle system whose particles draw `picture` (tinted by their colour) instead of dots."""
    return dict(particles, picture=picture)
