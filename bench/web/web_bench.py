#!/usr/bin/python3
"""Measures the browser edition in Chromium, Firefox ESR and WebKitGTK, and in
Chromium with its CPU slowed down four times (a phone-class CPU), in one run,
beside a one-word page served by the same server to the same browser:

  transfer   what a first visit loads, gzip-compressed (-9): the page, its
             script and wasm, the manifest and the service worker with the
             files it keeps (the same files); the icons apart, which only an
             installing browser fetches, and each language's file, which
             only a game in that language fetches
  paint      navigation start to the largest contentful paint (the title, or
             the one word), median of --runs loads of each, in turn; in
             WebKitGTK, which has no largest-contentful-paint entries, to the
             first contentful paint (the same frame: all the text of either
             page is in its HTML). The loads after the first, as a player's
             are: the page from its service worker. Its peer is the one-word
             page from the same worker's cache, loaded the same way (the
             worker's part of a load is the browser's, and the same for any
             page that plays offline); the one-word page from the server
             beside it; the ratio also run by run, each load of
             the game's page against the one-word load just before it (the
             same moment's load on the machine), its median and range
  game       navigation start to the frame after the game's own first drawing
             (its WebAssembly started)
  key echo   a key event (its timeStamp) to the frame that shows the typed
             character, for --keys letters typed at "Wat nu ?"
  idle       (Chromium) the growth of Chrome's TaskDuration and ScriptDuration
             (Performance.getMetrics) in --idle seconds while the game waits at
             "Wat nu ?", the same with the cursor's CSS blink stopped, and on
             the one-word page, with the timer, animation-frame and interval
             callbacks that ran: each page loaded afresh and left for the same
             time before its sample, the three in turn, --samples times;
             medians (a single sample varies tenfold with what the browser
             does in the background); --samples 0 leaves it out

Usage: bench/web/web_bench.py [--build build-web] [--runs 7] [--keys 40] [--idle 3]
           [--samples 5] [--engines chromium,chromium-x4,firefox,webkit] [--earlier SITE]
           [--wait-quiet SECONDS]

The figures hold on a quiet machine only: the bench first waits (up to
--wait-quiet seconds, default 600) for the one-minute load average to fall
below the number of cores, and reads it again after each engine. Where it
was not below at any of those moments it runs all the same, but says so at
the top and bottom of its report, with the loads, and marks every ratio as
not to be trusted.

--earlier SITE also loads an earlier build's site/ (an older commit built in a
worktree of its own) in the same runs and reports its title painted, the peer
of the page as it was (its largest contentful paint).
Needs chromium, chromium-driver, python3-selenium, firefox-esr with the npm
packages of tests/web (npm ci there), webkit2gtk-driver and xvfb (WebKitGTK
needs a display: without one the bench runs itself under xvfb-run).
"""

import argparse
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'web'))
import browsers  # noqa: E402  (the browsers as the tests start them)
ENGINES = ('chromium', 'chromium-x4', 'firefox', 'webkit')

# Put by the server into every page it serves, before the page's own scripts
# (the same way in every engine): counts the callbacks of timers and animation
# frames, keeps the largest contentful paint, and marks the frame after the
# title is in place, after the game's first drawing, after the one-word page's
# load event, and after a change of the screen's rows.
PROBE = r"""
(() => {
  const probe = window.__probe = { timers: 0, frames: 0, intervals: 0, painted: [], keys: [] };
  const originalFrame = window.requestAnimationFrame.bind(window);
  const wrap = (name, counter) => {
    const original = window[name];
    window[name] = function (callback, ...rest) {
      return original.call(window, function (...args) {
        probe[counter]++;
        return callback.apply(this, args);
      }, ...rest);
    };
  };
  wrap('setTimeout', 'timers');
  wrap('setInterval', 'intervals');
  wrap('requestAnimationFrame', 'frames');
  // The frame after a change: an animation frame, then a message (not a timer),
  // which runs once that frame has been produced. Not counted.
  const afterFrame = (record) => {
    originalFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => record(performance.now());
      channel.port2.postMessage(0);
    });
  };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === 'zomper-first-screen') afterFrame((t) => { probe.titlePainted = t; });
      if (entry.name === 'zomper-game-drawn') afterFrame((t) => { probe.gamePainted = t; });
    }
  }).observe({ entryTypes: ['mark'] });
  window.addEventListener('load', () => afterFrame((t) => { probe.loadPainted = t; }));
  // The largest contentful paint, the last candidate before any input. An
  // engine without it (WebKitGTK) has the first contentful paint: both pages
  // come with all their text in the HTML, painted in one frame, the title (the
  // word) in it, so that is the same paint. Not the frame after it, which in
  // the game's page is the one its script starts in: that would count the
  // script's start as the title's paint. Where there is neither, the frame in
  // which the largest text (the screen's first row, the one word) is first
  // laid out, once it is produced.
  probe.paint = null;
  const types = PerformanceObserver.supportedEntryTypes || [];
  if (types.includes('largest-contentful-paint')) {
    probe.paintKind = 'largest contentful paint';
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) probe.paint = entry.startTime;
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  } else if (types.includes('paint')) {
    probe.paintKind = 'first contentful paint';
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'first-contentful-paint') probe.paint = entry.startTime;
      }
    }).observe({ type: 'paint', buffered: true });
  } else {
    probe.paintKind = 'the frame in which the text is laid out';
    const look = () => {
      const text = document.querySelector('#rows > div, #word');
      if (!text || text.getBoundingClientRect().height === 0) return originalFrame(look);
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { probe.paint = performance.now(); };
      channel.port2.postMessage(0);
    };
    originalFrame(look);
  }
  document.addEventListener('keydown', (event) => { probe.keys.push(event.timeStamp); }, true);
  document.addEventListener('DOMContentLoaded', () => {
    const rows = document.getElementById('rows');
    if (!rows) return;
    new MutationObserver(() => {
      if (!probe.watchEcho) return;
      probe.watchEcho = false;
      afterFrame((t) => { probe.painted.push(t); });
    }).observe(rows, { childList: true, subtree: true, characterData: true });
  });
})();
"""


class ProbingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder; into each HTML page the probe, first in its head."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split('?')[0]
        if path.endswith('/'):
            path += 'index.html'
        if not path.endswith('.html'):
            return super().do_GET()
        try:
            with open(os.path.join(self.directory, path.lstrip('/')), encoding='utf-8') as f:
                page = f.read()
        except OSError:
            return self.send_error(404)
        page = page.replace('<head>', '<head>\n<script>' + PROBE + '</script>', 1)
        body = page.encode('utf-8')
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def gzip_size(path):
    with open(path, 'rb') as f:
        return len(gzip.compress(f.read(), compresslevel=9))


def wait_for(run, script, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = run(script)
        if value:
            return value
        time.sleep(0.01)
    raise RuntimeError('timed out: ' + script)


class Browser:
    """A page opened, a script run in it, the browser closed."""

    def get(self, url):
        self.driver.get(url)

    def js(self, script):
        return self.driver.execute_script(script)

    def close(self):
        self.driver.quit()


class Chromium(Browser):
    def __init__(self, profile, throttle=1):
        self.driver = browsers.chromium(profile)
        self.driver.execute_cdp_cmd('Performance.enable', {})
        self.throttle = throttle
        if throttle != 1:
            self.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': throttle})
        version = subprocess.run(['/usr/bin/chromium', '--version'], capture_output=True,
                                 text=True).stdout.split()
        self.version = 'Chromium %s' % version[1] if len(version) > 1 else 'Chromium'

    def key(self, name):
        if name == 'Escape':
            event = {'key': 'Escape', 'code': 'Escape', 'windowsVirtualKeyCode': 27}
        else:
            event = {'key': name, 'code': 'Key' + name.upper(),
                     'windowsVirtualKeyCode': ord(name.upper())}
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(
            event, type='keyDown', **({'text': name} if name != 'Escape' else {})))
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyUp'))

    def metrics(self):
        got = self.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return {m['name']: m['value'] for m in got}


class WebKit(Browser):
    def __init__(self):
        self.driver = browsers.webkit()
        self.version = 'WebKitGTK %s' % self.driver.capabilities.get('browserVersion', '')

    def key(self, name):
        ActionChains(self.driver).send_keys(Keys.ESCAPE if name == 'Escape' else name).perform()


# After the page has settled (the game drawn, the word's page loaded), the
# last paint candidate: it may come a frame or two after.
SETTLED = 0.3


def game_paint(browser, url):
    """The largest contentful paint and the game started, of the game's page at url."""
    browser.get(url)
    game = wait_for(browser.js, 'return window.__probe && __probe.gamePainted;')
    time.sleep(SETTLED)
    return wait_for(browser.js, 'return __probe.paint;'), game


def word_paint(browser, url):
    """The largest contentful paint and the load event of the one-word page at url."""
    browser.get(url)
    load = wait_for(browser.js, 'const n = performance.getEntriesByType("navigation")[0];'
                    'return n && n.loadEventEnd > 0 && n.loadEventEnd;')
    wait_for(browser.js, 'return window.__probe && __probe.loadPainted;')
    time.sleep(SETTLED)
    return wait_for(browser.js, 'return __probe.paint;'), load


# The one-word page put into the game's own cache (the game's page open, its
# worker in control), so that the worker serves it as it serves the game's
# page: the peer of a returning player's load. (Not in the cache, the worker
# would pass it on to the server, a path the game's page never takes.)
KEEP_WORD = """
window.__kept = null;
caches.keys().then((keys) => {
  const name = keys.find((key) => key.startsWith('zomper-'));
  if (!name) throw new Error('no cache of the game: ' + keys);
  return caches.open(name).then((cache) => cache.add('word.html'));
}).then(() => { window.__kept = true; }, (error) => { window.__kept = String(error); });
"""


def keep_word(browser):
    wait_for(browser.js, 'return !!navigator.serviceWorker.controller;')
    browser.js(KEEP_WORD)
    kept = wait_for(browser.js, 'return window.__kept;')
    if kept is not True:
        raise RuntimeError('the one-word page is not in the cache: %s' % kept)


def loads(browser, base, runs, earlier=False):
    """The largest contentful paint of the page, of the one-word page from the
    game's service worker and of the one-word page from the server (and its
    load event), in turn (with an earlier build's where there is one); the
    first of each warms up (and installs the service worker, into whose cache
    the one-word page then goes)."""
    title, started, empty, empty_load, word, before = [], [], [], [], [], []
    for run in range(runs + 1):
        if earlier:
            painted, _ = game_paint(browser, base + 'earlier/?seed=1')
            if run > 0:
                before.append(painted)
        empty_painted, load = word_paint(browser, base + 'empty.html')
        word_painted, _ = word_paint(browser, base + 'game/word.html')
        painted, game = game_paint(browser, base + 'game/?seed=1')
        if run == 0:
            keep_word(browser)
        else:
            empty_load.append(load)
            title.append(painted)
            started.append(game)
            empty.append(empty_painted)
            word.append(word_painted)
    return {'title': title, 'game': started, 'empty': empty, 'emptyLoad': empty_load,
            'word': word, 'earlier': before,
            'paintKind': browser.js('return __probe.paintKind;')}


def at_prompt(browser, base):
    """The game loaded afresh and past its title, waiting at "Wat nu ?"."""
    browser.get(base + 'game/?seed=1')
    wait_for(browser.js, 'return window.__probe && __probe.gamePainted;')
    browser.key('x')
    try:
        wait_for(browser.js, 'return zomper.rows().some(r => r.startsWith("Wat nu ?"));')
    except RuntimeError:
        raise RuntimeError('no prompt after a key; key events seen: %s; the screen:\n%s' % (
            browser.js('return __probe.keys'), '\n'.join(browser.js('return zomper.rows()'))))


def echoes(browser, base, keys):
    """Letters typed at the prompt: each key event to the frame that shows it."""
    at_prompt(browser, base)
    times = []
    for i in range(keys):
        if i % 20 == 0:
            browser.key('Escape')
            time.sleep(0.05)
        browser.js('__probe.keys = []; __probe.painted = []; __probe.watchEcho = true;')
        browser.key('abcdefghijklmnopqrst'[i % 20])
        times.append(wait_for(browser.js, 'return __probe.painted.length && __probe.keys.length &&'
                              ' __probe.painted[0] - __probe.keys[0];'))
        time.sleep(0.03)
    return times


# Between a page's load (the game at its prompt) and its idle sample: the
# same for every page, long enough for what a load leaves running (garbage
# collection, the service worker's start) to be done.
SETTLE = 2.0


def idle(browser, base, seconds, samples):
    """Chromium's own counters while the game waits at its prompt (its cursor
    blinking, and with the blink stopped) and while the one-word page is shown:
    each loaded afresh, left SETTLE seconds and its garbage collected before
    its sample, in turn, `samples` times; the medians of each."""
    kinds = ('busy', 'still', 'empty')
    grown = {kind: [] for kind in kinds}
    callbacks = {kind: [] for kind in kinds}
    for _ in range(samples):
        for kind in kinds:
            if kind == 'empty':
                browser.get(base + 'empty.html')
                wait_for(browser.js, 'return window.__probe && __probe.loadPainted;')
            else:
                at_prompt(browser, base)
            if kind == 'still':  # what the blink itself costs
                browser.js('const s = document.createElement("style");'
                           's.textContent = "#cursor { animation: none; }";'
                           'document.head.appendChild(s);')
            time.sleep(SETTLE)
            # The garbage of the page before collected first: the game's heap,
            # left by the game's page, otherwise fell now and then into the
            # next page's sample (the one-word page's: ten times its others).
            browser.driver.execute_cdp_cmd('HeapProfiler.collectGarbage', {})
            time.sleep(0.5)
            browser.js('__probe.timers = 0; __probe.frames = 0; __probe.intervals = 0;')
            before = browser.metrics()
            time.sleep(seconds)
            after = browser.metrics()
            callbacks[kind].append(
                browser.js('return [__probe.timers, __probe.frames, __probe.intervals];'))
            grown[kind].append([(after.get(n, 0) - before.get(n, 0)) * 1000
                                for n in ('TaskDuration', 'ScriptDuration')])
    result = {kind: [statistics.median(s[i] for s in grown[kind]) for i in range(2)]
              for kind in kinds}
    result['ranges'] = {kind: [min(s[0] for s in grown[kind]), max(s[0] for s in grown[kind])]
                        for kind in kinds}
    result['callbacks'] = [statistics.median(c[i] for c in callbacks['busy']) for i in range(3)]
    return result


def firefox(base, runs, keys, earlier=False):
    """The same loads and keys in Firefox ESR, by bench/web/firefox_bench.mjs."""
    out = subprocess.run(['node', os.path.join(ROOT, 'bench', 'web', 'firefox_bench.mjs'),
                          base, str(runs), str(keys)] + (['earlier'] if earlier else []),
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError('firefox_bench.mjs: ' + out.stderr)
    return json.loads(out.stdout)


def load_now():
    """The one-minute load average and the number of cores."""
    return os.getloadavg()[0], os.cpu_count() or 1


def wait_quiet(seconds):
    """Waits up to `seconds` for the load to fall below the cores; the load then."""
    end = time.monotonic() + seconds
    load, cores = load_now()
    while load >= cores and time.monotonic() < end:
        time.sleep(5)
        load, cores = load_now()
    return load


def median_range(values):
    return '%.1f ms (%.1f-%.1f)' % (statistics.median(values), min(values), max(values))


def paired(title, word):
    """The ratio of each run's title paint to the one-word paint beside it
    (the same moment's load on the machine), median and range."""
    ratios = [t / w for t, w in zip(title, word) if w > 0]
    return '%.2f (%.2f-%.2f)' % (statistics.median(ratios), min(ratios), max(ratios))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', default='build-web')
    parser.add_argument('--runs', type=int, default=7)
    parser.add_argument('--keys', type=int, default=40)
    parser.add_argument('--idle', type=float, default=3.0)
    parser.add_argument('--samples', type=int, default=5)
    parser.add_argument('--engines', default=','.join(ENGINES))
    parser.add_argument('--earlier', metavar='SITE',
                        help="an earlier build's site/ (a worktree of an older commit, built): "
                        'its title painted too, in the same runs')
    parser.add_argument('--wait-quiet', type=float, default=600, metavar='SECONDS',
                        help='how long to wait for a quiet machine (load below the cores) first')
    args = parser.parse_args()
    engines = [e for e in args.engines.split(',') if e]
    if any(e not in ENGINES for e in engines):
        parser.error('engines are ' + ', '.join(ENGINES))
    if 'webkit' in engines and not os.environ.get('DISPLAY'):
        os.execvp('xvfb-run', ['xvfb-run', '-a', sys.executable] + sys.argv)

    site = os.path.join(args.build, 'site')
    # A first visit in Dutch: neither the icons (only an installing browser
    # asks for them) nor the languages' files (zomper-LL.cat, which only a
    # game in that language fetches); a visit in another language adds its own.
    language_files = sorted(f for f in os.listdir(site) if re.fullmatch(r'zomper-\w+\.cat', f))
    files = sorted(f for f in os.listdir(site) if not f.startswith('icon') and f not in language_files)
    raw = sum(os.path.getsize(os.path.join(site, f)) for f in files)
    packed = {f: gzip_size(os.path.join(site, f)) for f in files}
    language_packed = {f[len('zomper-'):-len('.cat')]: gzip_size(os.path.join(site, f))
                       for f in language_files}
    icons = sum(os.path.getsize(os.path.join(site, f)) for f in os.listdir(site)
                if f.startswith('icon'))

    scratch = tempfile.mkdtemp(prefix='zomper-web-bench-')
    # The game in a folder of its own, so that its service worker (whose scope
    # is that folder) serves it alone: the one-word page and an earlier build
    # come from the server, as a first visit's would.
    served = os.path.join(scratch, 'served')
    shutil.copytree(site, os.path.join(served, 'game'))
    if args.earlier:
        shutil.copytree(args.earlier, os.path.join(served, 'earlier'))
    # The one-word page from the server, and the same in the game's folder,
    # for its worker to serve from its cache (keep_word).
    for page in ('empty.html', os.path.join('game', 'word.html')):
        with open(os.path.join(served, page), 'w') as f:
            f.write('<!DOCTYPE html>\n<html lang="nl"><head><meta charset="utf-8">'
                    '<title>empty</title></head><body><p id="word">zomper</p></body></html>\n')
    handler = functools.partial(ProbingHandler, directory=served)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_port

    cores = load_now()[1]
    loads_seen = [wait_quiet(args.wait_quiet)]
    results = {}
    try:
        for engine in engines:
            profile = os.path.join(scratch, 'profile-' + engine)
            if engine == 'firefox':
                results[engine] = firefox(base, args.runs, args.keys, bool(args.earlier))
                loads_seen.append(load_now()[0])
                continue
            browser = (WebKit() if engine == 'webkit' else
                       Chromium(profile, throttle=4 if engine == 'chromium-x4' else 1))
            try:
                result = loads(browser, base, args.runs, bool(args.earlier))
                result['echoes'] = echoes(browser, base, args.keys)
                if engine == 'chromium' and args.samples > 0:
                    result['idle'] = idle(browser, base, args.idle, args.samples)
                result['version'] = browser.version + (
                    ', CPU slowed down x%d' % browser.throttle if engine == 'chromium-x4' else '')
                results[engine] = result
            finally:
                browser.close()
                loads_seen.append(load_now()[0])
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(scratch, ignore_errors=True)

    quiet = max(loads_seen) < cores
    verdict = ('quiet: load average %s on %d cores' if quiet else
               'NOT QUIET: load average %s on %d cores, at or above the cores; the ratios '
               'below (marked *) are not to be trusted')
    verdict = verdict % (' / '.join('%.1f' % load for load in loads_seen), cores)
    mark = '' if quiet else '*'
    print('# %d loads, %d keys; %s' % (args.runs, args.keys,
                                       '; '.join(r['version'] for r in results.values())))
    print('# ' + verdict)
    dutch = sum(packed.values())
    print('transfer of a first visit in Dutch (build-web/site/ without the icons and the '
          "languages' files), gzip -9: %.1f KB (%s; %.1f KB raw); goal <= 100 KB in every "
          'language: %s; the icons %.1f KB'
          % (dutch / 1000, ' + '.join('%s %.1f' % (f, s / 1000) for f, s in packed.items()),
             raw / 1000, '; '.join('%s %.1f KB (zomper-%s.cat %.1f)' % (code, (dutch + n) / 1000,
                                                                        code, n / 1000)
                                   for code, n in language_packed.items()), icons / 1000))
    print()
    print('| engine | largest contentful paint (median; min-max) | the one-word page from the '
          "game's service worker | ratio | paired, run by run (median; min-max) "
          '| the one-word page from the server | ratio to it '
          '| the game started | a key to its echo painted (median; max) |%s'
          % (" the earlier build's paint | its ratio |" if args.earlier else ''))
    print('|---|---|---|---|---|---|---|---|---|%s' % ('---|---|' if args.earlier else ''))
    for engine, r in results.items():
        title = statistics.median(r['title'])
        word = statistics.median(r['word'])
        kind = r.get('paintKind') or ''
        print('| %s%s | %s | %s | %.2f%s | %s%s | %s; its load event %.1f ms | %.2f%s | %s '
              '| %.1f ms (%.1f) |%s'
              % (r['version'], ' (%s)' % kind if kind != 'largest contentful paint' else '',
                 median_range(r['title']), median_range(r['word']), title / word, mark,
                 paired(r['title'], r['word']), mark,
                 median_range(r['empty']), statistics.median(r['emptyLoad']),
                 title / statistics.median(r['empty']), mark,
                 median_range(r['game']), statistics.median(r['echoes']), max(r['echoes']),
                 ' %s | %.2f |' % (median_range(r['earlier']),
                                    statistics.median(r['earlier']) / word)
                 if args.earlier else ''))
    if 'idle' in results.get('chromium', {}):
        i = results['chromium']['idle']
        print()
        print('Chromium idle, %d samples of %.0f s, medians: TaskDuration, ScriptDuration '
              'growth %.2f ms, %.2f ms while the game waits at "Wat nu ?" (%.2f-%.2f); '
              'cursor blink stopped %.2f ms, %.2f ms (%.2f-%.2f); one-word page %.2f ms, '
              '%.2f ms (%.2f-%.2f); the game\'s timer / animation-frame / interval '
              'callbacks %d / %d / %d'
              % ((args.samples, args.idle) + tuple(i['busy']) + tuple(i['ranges']['busy']) +
                 tuple(i['still']) + tuple(i['ranges']['still']) + tuple(i['empty']) +
                 tuple(i['ranges']['empty']) + tuple(i['callbacks'])))
    if not quiet:
        print()
        print('# ' + verdict)


if __name__ == '__main__':
    sys.exit(main())
