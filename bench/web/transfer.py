#!/usr/bin/python3
"""What a first visit to the browser edition fetches, per language, gzip -9
(Python's gzip.compress, as the browser test counts it): the page, the
manifest, the service worker, the script and the wasm, and for a language
other than Dutch its zomper-LL.cat; the icons apart (only an installing
browser asks for the larger ones). Then the wasm by section, each gzipped on
its own (the code; the data, which holds the Dutch texts). No browser needed.

  bench/web/transfer.py [SITE]     SITE: build-web/site by default
"""
import gzip
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
sys.path[:0] = [os.path.join(ROOT, 'po'), os.path.join(ROOT, 'frontends', 'web')]
from catalogue import linguas  # noqa: E402
from data_segment import read_uleb  # noqa: E402
FIRST_VISIT = ['index.html', 'manifest.webmanifest', 'sw.js', 'zomper.js', 'zomper.wasm']
BOUND = 100_000
SECTIONS = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory',
            6: 'global', 7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data',
            12: 'data count', 13: 'tag'}


def packed(data):
    return len(gzip.compress(data, compresslevel=9))


def languages():
    return ['nl'] + linguas(ROOT)


def sections(wasm):
    """(name, raw size, gzipped size) of each section of a wasm module."""
    at, found = 8, []
    while at < len(wasm):
        size, body = read_uleb(wasm, at + 1)
        found.append((SECTIONS.get(wasm[at], str(wasm[at])), size, packed(wasm[body:body + size])))
        at = body + size
    return found


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web', 'site')
    files = {}
    for name in FIRST_VISIT:
        with open(os.path.join(site, name), 'rb') as f:
            files[name] = f.read()
    base = {name: packed(data) for name, data in files.items()}
    print('| first visit | ' + ' | '.join(FIRST_VISIT) + ' | the language | total | within %d |'
          % BOUND)
    print('|---' * (len(FIRST_VISIT) + 4) + '|')
    for code in languages():
        extra = 0
        if code != 'nl':
            with open(os.path.join(site, 'zomper-%s.cat' % code), 'rb') as f:
                extra = packed(f.read())
        total = sum(base.values()) + extra
        print('| %s | %s | %s | %d | %s |' % (
            code, ' | '.join(str(base[name]) for name in FIRST_VISIT),
            extra or '-', total, 'yes' if total <= BOUND else 'no, %d over' % (total - BOUND)))
    print()
    print('| zomper.wasm section | raw | gzip -9 alone |')
    print('|---|---|---|')
    for name, raw, small in sections(files['zomper.wasm']):
        if raw >= 100:
            print('| %s | %d | %d |' % (name, raw, small))


if __name__ == '__main__':
    main()
