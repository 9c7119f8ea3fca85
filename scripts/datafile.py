# Shared by the data generators: JSON written the way the committed data files are laid out.
import json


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
    with open(path, 'w') as f:
        f.write(fmt(doc) + '\n')
