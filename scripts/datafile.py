# Shared by the data generators: JSON written the way the committed data files are laid out, and the
# folder they write to.
import json
import os
import sys

# The project's designer data, which the generators' output is committed into.
SOURCE_DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'data')


def out_dir():
    """Where a generator writes: the data folder given as its one argument, else the project's data/."""
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1] in ('-h', '--help')):
        sys.exit(f'usage: {os.path.basename(sys.argv[0])} [DATA_DIR]   (default: {SOURCE_DATA})')
    return os.path.abspath(sys.argv[1]) if len(sys.argv) == 2 else SOURCE_DATA


def fmt(v, indent=0, width=110):
    """JSON with small containers kept on one line."""
    flat = json.dumps(v, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(v, (list, dict)) or not v:
        return flat
    pad = ' ' * (indent + 2)
    if isinstance(v, list):
        return '[\n' + ',\n'.join(pad + fmt(x, indent + 2, width) for x in v) + '\n' + ' ' * indent + ']'
    return '{\n' + ',\n'.join(pad + json.dumps(k) + ': ' + fmt(x, indent + 2, width) for k, x in v.items()) + '\n' + ' ' * indent + '}'


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(fmt(doc) + '\n')
