#!/usr/bin/python3
"""Measures the browser edition in headless Chromium, in one run, beside an
empty local page served by the same server to the same browser:

  transfer   the files of build-web/site/ gzip-compressed (-9), the page included
  title      navigation start to the title painted (the frame after the game's
             first drawing), median of --runs loads; the peer is an empty page,
             navigation start to the frame after its load event
  key echo   a key event (its timeStamp) to the frame that shows the typed
             character, for --keys letters typed at "Wat nu ?"
  idle       while the game waits for a key for --idle seconds: the growth of
             Chrome's TaskDuration and ScriptDuration (Performance.getMetrics)
             and the timer, animation-frame and interval callbacks that ran;
             again with the cursor's CSS blink stopped, and for the empty page

Usage: bench/web/web_bench.py [--build build-web] [--runs 15] [--keys 40] [--idle 10]
Needs chromium, chromium-driver and python3-selenium (scripts/setup installs them).
"""

import argparse
import functools
import gzip
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Installed in every document before its own scripts: counts the callbacks of
# timers and animation frames, and marks the frame after the game's first
# drawing and after every change of the screen's rows.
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
    }
  }).observe({ entryTypes: ['mark'] });
  window.addEventListener('load', () => afterFrame((t) => { probe.loadPainted = t; }));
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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def gzip_size(path):
    with open(path, 'rb') as f:
        return len(gzip.compress(f.read(), compresslevel=9))


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--user-data-dir=' + profile, '--window-size=1024,768']:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PROBE})
    driver.execute_cdp_cmd('Performance.enable', {})
    return driver


def wait_for(driver, script, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.01)
    raise RuntimeError('timed out: ' + script)


def metrics(driver):
    got = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return {m['name']: m['value'] for m in got}


def key(driver, text):
    for kind in ('keyDown', 'keyUp'):
        event = {'type': kind, 'key': text, 'code': 'Key' + text.upper(),
                 'windowsVirtualKeyCode': ord(text.upper())}
        if kind == 'keyDown':
            event['text'] = text
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', event)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', default='build-web')
    parser.add_argument('--runs', type=int, default=15)
    parser.add_argument('--keys', type=int, default=40)
    parser.add_argument('--idle', type=float, default=10.0)
    args = parser.parse_args()

    site = os.path.join(args.build, 'site')
    files = sorted(os.listdir(site))
    raw = sum(os.path.getsize(os.path.join(site, f)) for f in files)
    packed = {f: gzip_size(os.path.join(site, f)) for f in files}

    scratch = tempfile.mkdtemp(prefix='zomper-web-bench-')
    served = os.path.join(scratch, 'served')
    shutil.copytree(site, served)
    with open(os.path.join(served, 'empty.html'), 'w') as f:
        f.write('<!DOCTYPE html><title>empty</title>\n')
    handler = functools.partial(QuietHandler, directory=served)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_port

    driver = browser(os.path.join(scratch, 'profile'))
    try:
        # Loads, alternating the page and the empty one; the first of each warms up.
        title, empty, empty_frames = [], [], []
        for run in range(args.runs + 1):
            driver.get(base + 'empty.html')
            load = wait_for(driver, 'const n = performance.getEntriesByType("navigation")[0];'
                            'return n && n.loadEventEnd > 0 && n.loadEventEnd;')
            empty_painted = wait_for(driver, 'return __probe.loadPainted;')
            driver.get(base + '?seed=1')
            painted = wait_for(driver, 'return window.__probe && __probe.titlePainted;')
            if run > 0:
                empty.append(load)
                title.append(painted)
                empty_frames.append(empty_painted)

        # Key echo at the prompt.
        driver.get(base + '?seed=1')
        wait_for(driver, 'return window.__probe && __probe.titlePainted;')
        key(driver, 'x')
        wait_for(driver, 'return zomper.rows().some(r => r.startsWith("Wat nu ?"));')
        echoes = []
        for i in range(args.keys):
            if i % 20 == 0:
                driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                    'type': 'keyDown', 'key': 'Escape', 'code': 'Escape',
                    'windowsVirtualKeyCode': 27})
                driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                    'type': 'keyUp', 'key': 'Escape', 'code': 'Escape',
                    'windowsVirtualKeyCode': 27})
                time.sleep(0.05)
            driver.execute_script('__probe.keys = []; __probe.painted = []; __probe.watchEcho = true;')
            key(driver, 'abcdefghijklmnopqrst'[i % 20])
            echo = wait_for(driver, 'return __probe.painted.length && __probe.keys.length &&'
                            ' __probe.painted[0] - __probe.keys[0];')
            echoes.append(echo)
            time.sleep(0.03)

        # Idle at the prompt.
        time.sleep(1.0)
        driver.execute_script('__probe.timers = 0; __probe.frames = 0; __probe.intervals = 0;')
        before = metrics(driver)
        time.sleep(args.idle)
        after = metrics(driver)
        callbacks = driver.execute_script('return [__probe.timers, __probe.frames, __probe.intervals];')
        # The same with the cursor's CSS blink stopped: what the blink itself costs.
        driver.execute_script('const s = document.createElement("style");'
                              's.textContent = "#cursor { animation: none; }";'
                              'document.head.appendChild(s);')
        time.sleep(1.0)
        still_before = metrics(driver)
        time.sleep(args.idle)
        still_after = metrics(driver)

        driver.get(base + 'empty.html')
        time.sleep(1.0)
        empty_before = metrics(driver)
        time.sleep(args.idle)
        empty_after = metrics(driver)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)

    def grew(a, b, name):
        return (b.get(name, 0) - a.get(name, 0)) * 1000

    version = subprocess.run(['/usr/bin/chromium', '--version'], capture_output=True,
                             text=True).stdout.strip()
    print('# %s, headless; %d loads, %d keys, %.0f s idle' % (version, args.runs, args.keys,
                                                             args.idle))
    print('| measure | goal | zomper | peer |')
    print('|---|---|---|---|')
    print('| transfer size of build-web/site/, gzip -9 (%s) | <= 100 KB | %.1f KB (%.1f KB raw) '
          '| DOS emulator route: >= 1.8 MB before a game |'
          % (' + '.join('%s %.1f' % (f, s / 1000) for f, s in packed.items()),
             sum(packed.values()) / 1000, raw / 1000))
    median_title = statistics.median(title)
    median_empty = statistics.median(empty_frames)
    print('| navigation start to the title painted (median; min-max) | <= 2 x empty page = %.1f ms '
          '| %.1f ms (%.1f-%.1f) | empty page painted: %.1f ms (%.1f-%.1f); its load event: '
          '%.1f ms |'
          % (2 * median_empty, median_title, min(title), max(title), median_empty,
             min(empty_frames), max(empty_frames), statistics.median(empty)))
    print('| a key to its echo painted (median; max) | <= 16 ms | %.1f ms (%.1f) | |'
          % (statistics.median(echoes), max(echoes)))
    print('| waiting %.0f s: TaskDuration, ScriptDuration growth | no growth | %.2f ms, %.2f ms '
          '| empty page: %.2f ms, %.2f ms |'
          % (args.idle, grew(before, after, 'TaskDuration'), grew(before, after, 'ScriptDuration'),
             grew(empty_before, empty_after, 'TaskDuration'),
             grew(empty_before, empty_after, 'ScriptDuration')))
    print('| the same, the cursor blink stopped | | %.2f ms, %.2f ms | |'
          % (grew(still_before, still_after, 'TaskDuration'),
             grew(still_before, still_after, 'ScriptDuration')))
    print('| waiting %.0f s: timer / animation-frame / interval callbacks | 0 | %d / %d / %d | |'
          % ((args.idle,) + tuple(callbacks)))


if __name__ == '__main__':
    sys.exit(main())
