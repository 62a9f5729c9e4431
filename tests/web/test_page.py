"""The browser edition in headless Chromium, WebKitGTK or Firefox ESR, driven
by real keyboard events.

The page is compared with the terminal edition's engine on the headless front
end (zomper_web_reference): the same seed and the same keys must give the same
screen, and the same save file byte for byte.

    /usr/bin/python3 tests/web/test_page.py BUILD_WEB REFERENCE [--engine E] [--site S]
        [unittest options]

BUILD_WEB is the web build directory (site/, checked/ and zomper.html inside),
REFERENCE the zomper_web_reference program of the native build. The page
served is BUILD_WEB/site/, the one players get, or with `--site checked` the
same page with Asyncify's checks (a wait that Asyncify was told cannot happen
traps there); the page in one file is BUILD_WEB/zomper.html. The engine
is chromium (the default; Debian's chromium and chromium-driver), webkit
(Debian's webkit2gtk-driver, WebKitWebDriver driving WebKitGTK's MiniBrowser;
it needs an X display: run it under xvfb-run) or firefox (Debian's
firefox-esr, driven by bidi.mjs over WebDriver BiDi: npm ci in tests/web
first). Every engine runs the same cases. Where a case gives a command of
Chromium's DevTools protocol, the other engines give what their driver has
in its place (webkit_cdp, browsers.FirefoxDriver.execute_cdp_cmd), or skip
the case and say why; a download is read there from the link the page
clicks. A fault a case finds in one engine and that is not yet mended is in
KNOWN_FAULTS: expected to fail there.
"""

import base64
import collections
import functools
import gzip
import http.server
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browsers

BUILD_WEB = None
REFERENCE = None
ENGINE = 'chromium'
ENGINES = ('chromium', 'webkit', 'firefox')
SITE = 'site'
SITES = ('site', 'checked')
PAGE_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../frontends/web/page')
SEED = 14  # a seed whose first day is short
COLUMNS_SHOWN = 80

NAMED_KEYS = {
    '{up}': Keys.ARROW_UP, '{down}': Keys.ARROW_DOWN, '{left}': Keys.ARROW_LEFT,
    '{right}': Keys.ARROW_RIGHT, '{ins}': Keys.INSERT, '{del}': Keys.DELETE,
    '{esc}': Keys.ESCAPE, '{bs}': Keys.BACKSPACE, '{f1}': Keys.F1, '\n': Keys.ENTER,
}
# A paste event of `text`, as a browser fires it (pasted(text)). Firefox's
# ClipboardEvent takes no clipboardData of a script's: it is given there.
PASTED = ('const pasted = (text) => {'
          '  const data = new DataTransfer(); data.setData("text/plain", text);'
          '  const e = new ClipboardEvent("paste", {clipboardData: data, bubbles: true,'
          '                                         cancelable: true});'
          '  if (!e.clipboardData || e.clipboardData.getData("text/plain") !== text)'
          '    Object.defineProperty(e, "clipboardData", {value: data});'
          '  return e; };')
KEY_PATTERN = re.compile(r'\{[a-z0-9]+\}|\n|[^{\n]+')
# The cases every engine runs (firefox.mjs reads them too).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'cases.json'),
          encoding='utf-8') as cases_file:
    CASES = json.load(cases_file)


def timeout_scale():
    """ZOMPER_TEST_TIMEOUT_SCALE (a whole number, default 1), as the e2e checks take it."""
    scale = os.environ.get('ZOMPER_TEST_TIMEOUT_SCALE', '1')
    if not re.fullmatch(r'[1-9][0-9]*', scale):
        sys.exit("ZOMPER_TEST_TIMEOUT_SCALE must be a whole number of 1 or more, not '%s'" % scale)
    return int(scale)


# How long a wait for a state may last: far beyond what any step takes on a
# loaded machine, so that only a fault runs into it (a wait's own limit, given
# for the long ones, is multiplied by the same scale).
SCALE = timeout_scale()
PATIENCE = 60 * SCALE


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The site as a static host serves it, nothing cached; counts the requests."""
    requests = collections.Counter()  # by path
    log = []  # every request, the worker's too: (path, whether the worker asked)
    fetched = set()  # every path asked for, by the page or its worker
    wasm_type = 'application/wasm'
    slow = {}  # path: seconds the second half of its body waits, as on a slow network

    def log_message(self, *args):
        pass

    def send_head(self):
        QuietHandler.log.append((self.path.split('?')[0],
                                 (self.headers.get('Referer') or '').endswith('/sw.js')))
        # The page's own requests; those of its service worker (sw.js the
        # referrer) fetch the same files for play without a network.
        if not (self.headers.get('Referer') or '').endswith('/sw.js'):
            QuietHandler.requests[self.path.split('?')[0]] += 1
        QuietHandler.fetched.add(self.path.split('?')[0])
        return super().send_head()

    def copyfile(self, source, outputfile):
        wait = QuietHandler.slow.get(self.path.split('?')[0])
        if not wait:
            return super().copyfile(source, outputfile)
        data = source.read()
        outputfile.write(data[:len(data) // 2])
        outputfile.flush()
        time.sleep(wait)
        outputfile.write(data[len(data) // 2:])

    def guess_type(self, path):
        if str(path).endswith('.mjs'):
            return 'text/javascript'
        return QuietHandler.wasm_type if str(path).endswith('.wasm') else super().guess_type(path)

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def reference(keys, save_dir, seed=SEED, language='nl'):
    """The rows and cursor of the headless game after `keys`, saves in save_dir."""
    out = subprocess.run([REFERENCE, 'play', str(seed), save_dir, language], input=keys.encode(),
                         capture_output=True, check=True).stdout.decode()
    lines = out.split('\n')
    _, row, column, visible = lines[25].split()
    return lines[:25], {'row': int(row), 'column': int(column), 'visible': visible == '1'}


def markup(keys, save_dir, seed=SEED):
    """The 25 rows of the headless game after `keys` as the page's markup."""
    out = subprocess.run([REFERENCE, 'markup', str(seed), save_dir], input=keys.encode(),
                         capture_output=True, check=True).stdout.decode()
    return out.split('\n')[:25]


def first_day_commands(seed=SEED):
    out = subprocess.run([REFERENCE, 'firstday', str(seed)], capture_output=True,
                         check=True).stdout.decode()
    return out.splitlines()


def described(save_file):
    """The rows that `look` and the inventory show after loading save_file."""
    out = subprocess.run([REFERENCE, 'describe', save_file], capture_output=True,
                         check=True).stdout.decode()
    return out.rstrip('\n').split('\n')


def png_pixels(data):
    """The (width, height, pixel(x, y) -> (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    at, idat, width, height, channels = 8, b'', 0, 0, 0
    while at < len(data):
        length = struct.unpack('>I', data[at:at + 4])[0]
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), 'an 8-bit RGB(A) picture'
            channels = 4 if colour == 6 else 3
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    lines, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xff
            elif kind == 2:
                line[i] = (line[i] + up) & 0xff
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xff
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xff
        lines.append(line)
        previous = line
    return width, height, lambda x, y: tuple(lines[y][x * channels:x * channels + 3])


def contrast(a, b):
    """The WCAG contrast ratio of two sRGB colours given as (r, g, b)."""
    def luminance(colour):
        channel = [c / 255 for c in colour]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channel]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted([luminance(a), luminance(b)], reverse=True)
    return (high + 0.05) / (low + 0.05)


def dutch(url):
    """The page at `url` in Dutch, as a Dutch player's browser gets it. Chromium
    says Dutch (browsers.LANGUAGE); WebKitGTK takes its languages from the
    machine's locale, which has no Dutch here, so the address says it."""
    if ENGINE != 'webkit':
        return url
    return url + ('&' if '?' in url else '?') + 'lang=nl'


def webkit_cdp(driver, command, parameters):
    """The DevTools commands the tests give, as WebKitWebDriver (classic
    WebDriver) can give them: text committed into the focused field as an
    input method commits it, a screenshot, and a window of the device's size
    where its pixel ratio is 1 and it has no touch screen. Skipped otherwise."""
    if command == 'Input.insertText':
        driver.execute_script('document.execCommand("insertText", false, arguments[0]);',
                              parameters['text'])
        return {}
    if command == 'Page.captureScreenshot':
        return {'data': driver.get_screenshot_as_base64()}
    if command == 'Emulation.setTouchEmulationEnabled' and not parameters.get('enabled'):
        return {}
    if command == 'Emulation.setDeviceMetricsOverride':
        width, height = parameters['width'], parameters['height']
        if parameters.get('deviceScaleFactor', 1) != 1:
            raise unittest.SkipTest('WebKitWebDriver emulates no pixel ratio (%s)'
                                    % parameters['deviceScaleFactor'])
        # The window's own edges added, once measured.
        for _ in range(2):
            inner = driver.execute_script('return [innerWidth, innerHeight]')
            outer = driver.get_window_size()
            driver.set_window_size(outer['width'] + width - inner[0],
                                   outer['height'] + height - inner[1])
        if driver.execute_script('return [innerWidth, innerHeight]') != [width, height]:
            raise unittest.SkipTest('WebKitGTK\'s window takes no size of %d x %d'
                                    % (width, height))
        return {}
    reasons = {
        'Emulation.setTouchEmulationEnabled': 'WebKitWebDriver emulates no touch screen',
        'Emulation.setEmulatedMedia': 'WebKitWebDriver emulates no media features',
        'Input.imeSetComposition': 'WebKitWebDriver has no input method composition',
        'Accessibility.getFullAXTree': 'WebKitWebDriver gives no accessibility tree',
        'Page.addScriptToEvaluateOnNewDocument': 'WebKitWebDriver runs no script before a page\'s own',
        'Page.getInstallabilityErrors': 'installability is Chromium\'s own check',
        'Storage.clearDataForOrigin': 'WebKitWebDriver clears no site data',
    }
    raise unittest.SkipTest('%s: %s' % (command, reasons.get(command, 'no counterpart in '
                                                              'WebKitWebDriver')))


class Page:
    """One browser with a fresh profile, and the keys and screen of the page."""

    def __init__(self, downloads, prefs=None):
        self.profile = tempfile.mkdtemp(prefix='zomper-%s-' % ENGINE)
        if ENGINE == 'webkit':
            self.driver = self.webkit()
        elif ENGINE == 'firefox':
            self.driver = self.firefox(prefs)
        else:
            self.driver = self.chromium(downloads, prefs)
        self.driver.set_script_timeout(PATIENCE)

    def chromium(self, downloads, prefs):
        driver = browsers.chromium(self.profile, prefs)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': downloads, 'eventsEnabled': True})
        return driver

    def webkit(self):
        driver = browsers.webkit()
        # The DevTools commands that classic WebDriver can stand in for are
        # taken there (webkit_cdp); a case that reaches for another is
        # skipped, with the reason.
        driver.execute_cdp_cmd = functools.partial(webkit_cdp, driver)
        return driver

    def firefox(self, prefs):
        driver = browsers.firefox(prefs)
        # The commands of the DevTools protocol that WebDriver BiDi has too
        # are taken there (browsers.FirefoxDriver.execute_cdp_cmd); a case
        # that reaches for another is skipped, with the reason.
        translated = driver.execute_cdp_cmd

        def cdp(command, parameters):
            try:
                return translated(command, parameters)
            except browsers.NoCounterpart as missing:
                raise unittest.SkipTest(missing.msg)
        driver.execute_cdp_cmd = cdp
        return driver

    def cdp(self, command, parameters):
        """A command of Chromium's DevTools protocol; the case is skipped
        where the engine's driver has nothing like it."""
        return self.driver.execute_cdp_cmd(command, parameters)

    # Downloads: Chromium writes them into the test's folder (the DevTools
    # protocol sets it); WebKitGTK's automation and Firefox's BiDi driver offer
    # no download folder, so there the link the page clicks is taken and the
    # bytes behind it read.
    def catch_downloads(self):
        if ENGINE != 'chromium':
            self.driver.execute_script(
                'window.__downloads = [];'
                'HTMLAnchorElement.prototype.click = function () {'
                '  __downloads.push({ name: this.download, href: this.href }); };')

    def caught_download(self, name):
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            got = self.driver.execute_async_script(
                'const done = arguments[arguments.length - 1];'
                'const d = (window.__downloads || []).find((d) => d.name === arguments[0]);'
                'if (!d) { done(null); return; }'
                'fetch(d.href).then((r) => r.arrayBuffer())'
                '  .then((b) => done(Array.from(new Uint8Array(b))), () => done(null));', name)
            if got is not None:
                return bytes(got)
            time.sleep(0.05)
        return None

    def worker_ready(self):
        """Waits until the page's service worker controls the page, its files kept."""
        self.wait(lambda: self.driver.execute_script(
            'return !!(navigator.serviceWorker && navigator.serviceWorker.controller)'),
            'the service worker')

    def forget_workers(self):
        """The origin's service workers and their caches gone: the next load is a first visit."""
        self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'navigator.serviceWorker.getRegistrations()'
            '  .then((all) => Promise.all(all.map((r) => r.unregister())))'
            '  .then(() => caches.keys())'
            '  .then((keys) => Promise.all(keys.map((k) => caches.delete(k))))'
            '  .then(() => done(), () => done());')

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        self.driver.get(url)
        self.wait(lambda: self.rows()[1].strip() != '', 'the first screen')

    def rows(self):
        return self.driver.execute_script('return window.zomper ? zomper.rows() : [" ", " "]')

    def cursor(self):
        return self.driver.execute_script('return zomper.cursor()')

    def keys(self, text):
        """Types `text` as key events: characters, '\\n' for Enter, {names} for the others."""
        actions = ActionChains(self.driver)
        for token in KEY_PATTERN.findall(text):
            actions.send_keys(NAMED_KEYS.get(token, token))
        actions.perform()

    def ctrl_k(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('k').key_up(
            Keys.CONTROL).perform()

    def wait(self, condition, what, timeout=None):
        limit = PATIENCE if timeout is None else timeout * SCALE
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.02)
        raise AssertionError('gave up after %d s waiting for %s:\n%s'
                             % (limit, what, '\n'.join(self.rows())))

    def settle(self, condition):
        """Waits until the condition holds, or gives up without a word: the
        assertion after it shows what is wrong."""
        try:
            self.wait(condition, 'a condition asserted next')
        except AssertionError:
            pass

    def wait_for_screen(self, expected_rows, expected_cursor=None, timeout=None):
        try:
            self.wait(lambda: self.rows() == expected_rows and
                      (expected_cursor is None or self.cursor() == expected_cursor),
                      'the expected screen', timeout)
        except AssertionError:
            pass  # the comparison below shows the difference
        return self.rows(), self.cursor()

    def wait_for_text(self, text, timeout=None):
        self.wait(lambda: any(text in row for row in self.rows()), repr(text), timeout)


class PageTest(unittest.TestCase):
    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = serve(os.path.join(BUILD_WEB, SITE))
        cls.base = 'http://127.0.0.1:%d/' % cls.server.server_port

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix='zomper-web-test-')
        self.downloads = os.path.join(self.scratch, 'downloads')
        self.saves = os.path.join(self.scratch, 'saves')
        os.mkdir(self.downloads)
        os.mkdir(self.saves)
        self.page = Page(self.downloads)
        self.maxDiff = None

    def tearDown(self):
        self.page.close()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def url(self, seed=SEED):
        return dutch(self.base + '?seed=%d' % seed)

    def assertScreen(self, keys_so_far):
        """The page shows what the terminal edition's engine shows after the same keys."""
        rows, cursor = reference(keys_so_far, self.saves)
        shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor)
        self.assertEqual(shown_rows, rows)
        self.assertEqual(shown_cursor, cursor)

    def assertScreenAfresh(self, keys_so_far):
        """assertScreen, the terminal's engine starting without saves."""
        rows, cursor = reference(keys_so_far, tempfile.mkdtemp(dir=self.scratch))
        shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor)
        self.assertEqual(shown_rows, rows)
        self.assertEqual(shown_cursor, cursor)

    def download(self, name):
        self.page.driver.find_element(By.ID, 'save-list').click()
        self.page.driver.execute_script(
            'const l = document.getElementById("save-list"); l.value = arguments[0];', name)
        self.page.catch_downloads()
        self.page.driver.find_element(By.ID, 'download').click()
        if ENGINE != 'chromium':
            got = self.page.caught_download(name)
            self.assertIsNotNone(got, 'no download of ' + name)
            return got
        path = os.path.join(self.downloads, name)
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end and not (
                os.path.exists(path) and os.path.getsize(path) > 0 and
                not any(f.endswith('.crdownload') for f in os.listdir(self.downloads))):
            time.sleep(0.05)
        self.assertTrue(os.path.exists(path), 'no download of ' + name)
        with open(path, 'rb') as f:
            return f.read()

    def rowsContain(self, lines):
        rows = [row.rstrip() for row in self.page.rows()]
        return any(rows[start:start + len(lines)] == lines
                   for start in range(len(rows) - len(lines) + 1))

    def assertShowsLines(self, lines):
        """`lines` appear on the screen, one under the other."""
        try:
            self.page.wait(lambda: self.rowsContain(lines), 'the loaded game')
        except AssertionError:
            self.fail('not on the screen:\n' + '\n'.join(lines) + '\n---\n' +
                      '\n'.join(self.page.rows()))

    # -- the screen and the keys -------------------------------------------

    def test_the_page_comes_with_the_title_the_game_draws_first(self):
        # Shown while the game itself still downloads: the title is in the
        # page as served, and the game's first drawing is the same markup.
        self.page.open(self.url())
        self.page.wait(lambda: self.js(
            'return performance.getEntriesByName("zomper-game-drawn").length > 0'), 'the game')
        served = self.js('return fetch(location.href).then((r) => r.text())')
        shipped = re.search(r'<div id="rows">(.*?)</div><div id="cursor"', served)
        self.assertIsNotNone(shipped, 'no title in the page as served')
        drawn = self.js('return document.getElementById("rows").innerHTML')
        self.assertEqual(shipped.group(1), drawn)
        title, _ = reference('', self.saves)
        self.assertEqual(self.page.rows()[:23], title[:23])

    def test_an_english_page_comes_with_the_english_title(self):
        # The title the page comes with, seen where the game never starts (no
        # zomper.wasm), and the same once the game has drawn it.
        with open(os.path.join(BUILD_WEB, 'languages', 'first-screen.en.html'), encoding='utf-8') as f:
            english = f.read().replace('\n', '')
        title, _ = reference('', self.saves, language='en')
        site = os.path.join(self.scratch, 'site')
        shutil.copytree(os.path.join(BUILD_WEB, SITE), site)
        os.unlink(os.path.join(site, 'zomper.wasm'))
        server = serve(site)
        rows = 'return document.getElementById("rows").innerHTML'
        try:
            self.page.driver.get('http://127.0.0.1:%d/?lang=en' % server.server_port)
            failure = self.page.driver.find_element(By.ID, 'failure')
            self.page.wait(failure.is_displayed, 'the explanation')
            self.assertEqual(self.js(rows), english)
        finally:
            server.shutdown()
            server.server_close()
        self.page.open(self.base + '?seed=%d&lang=en' % SEED)
        self.page.wait(lambda: self.js(
            'return performance.getEntriesByName("zomper-game-drawn").length > 0'), 'the game')
        self.assertEqual(self.js(rows), english)
        self.assertEqual(self.page.rows()[:23], title[:23])

    def test_title_then_introduction_and_a_command_echoed_in_full(self):
        self.page.open(self.url())
        title, _ = reference('', self.saves)
        # The pause of the title may or may not be over: the title rows are there either way.
        self.assertEqual(self.page.rows()[:23], title[:23])
        self.assertTrue(self.page.driver.find_element(By.ID, 'ended').get_attribute('hidden'))
        self.page.keys(' ')
        self.assertScreen(' ')
        self.page.keys('z\n')
        self.assertScreen(' z\n')
        self.assertIn('Wat nu ? zuid', [row.rstrip() for row in self.page.rows()])

    def test_editing_keys_decode_as_in_the_terminal(self):
        self.page.open(self.url())
        keys = ' kijk\n{up}{left}{left}{ins}xy{ins}q{bs}{del}{right}{esc}lees{left}{left}{bs}'
        self.page.keys(keys)
        self.assertScreen(keys)
        # Measured by the page: WebKit's driver gives no size of a blinking element.
        height = 'return document.getElementById("cursor").getBoundingClientRect().height'
        thin = self.page.driver.execute_script(height)
        self.page.keys('{ins}')
        self.assertScreen(keys + '{ins}')
        self.assertGreater(self.page.driver.execute_script(height), 1.5 * thin,
                           'the overwrite cursor is taller')
        # Backspace, F1 and the arrows stay in the game, not in the browser.
        self.assertEqual(self.page.driver.execute_script('return window.scrollY'), 0)
        self.assertEqual(self.page.driver.current_url, self.url())

    def test_map_over_a_half_typed_command_and_back(self):
        self.page.open(self.url())
        self.page.keys(' kij')
        self.assertScreen(' kij')
        before = (self.page.rows(), self.page.cursor())
        self.page.keys('{f1}')
        self.assertScreen(' kij{f1}')
        self.page.keys('x')  # any key takes the map away and is not typed
        self.page.wait(lambda: (self.page.rows(), self.page.cursor()) == before, 'the screen back')
        self.page.ctrl_k()
        self.assertScreen(' kij{f1}x{f1}')
        self.page.keys(' ')
        self.page.wait(lambda: (self.page.rows(), self.page.cursor()) == before, 'the screen back')
        self.page.keys('k\n')
        self.assertScreen(' kij{f1}x{f1} k\n')

    def announcements(self):
        return self.page.driver.execute_script(
            'return Array.from(document.getElementById("log").children)'
            '.map(e => e.textContent)')

    def test_the_log_reads_each_answer_once_and_never_the_typed_command(self):
        self.page.open(self.url())
        self.page.wait(lambda: self.announcements(), 'the first announcement')
        self.assertEqual(self.announcements()[0].split('\n'),
                         ['Welkom bij ....', 'Een spel over zon, zee, zout en visserstruien'])
        self.page.keys(' ')
        self.assertScreen(' ')
        count = len(self.announcements())
        # Four commands typed ahead in one go: each answer once, in order.
        self.page.keys('z\nn\nz\nn\n')
        self.assertScreen(' z\nn\nz\nn\n')
        lines = [line for entry in self.announcements()[count:] for line in entry.split('\n')]
        self.assertEqual([line for line in lines if line.startswith('U gaat naar')],
                         ['U gaat naar het zuiden.', 'U gaat naar het noorden.'] * 2)
        self.assertEqual(lines.count('U staat bij de reddingboot.'), 2)
        self.assertEqual([line for line in lines if line.startswith('Wat nu ?')], [])
        # A question never asked before, its answer typed ahead: not read back either.
        count = len(self.announcements())
        self.page.keys('bewaar\nlog\n')
        self.page.wait(lambda: any('OK, uw huidige positie is bewaard' in entry
                                   for entry in self.announcements()[count:]), 'the save said')
        lines = [line for entry in self.announcements()[count:] for line in entry.split('\n')]
        self.assertEqual([line for line in lines if 'log' in line], [], lines)
        # Typing is the screen reader's own echo; the map is named, not drawn,
        # and the screen put back is not read again.
        count = len(self.announcements())
        self.page.keys('ki{f1}')
        self.page.wait_for_text('Plaatsbepalingen')
        self.page.wait(lambda: len(self.announcements()) > count, 'the map announced')
        self.assertEqual(len(self.announcements()), count + 1)
        said = self.js('const e = document.getElementById("log").lastElementChild;'
                       'return [e.querySelector("p").textContent,'
                       '        Array.from(e.querySelectorAll("li")).map((li) => li.textContent)];')
        self.assertEqual(said[0], 'De kaart van het eiland. Een toets haalt haar weg.')
        # Its legend as a list.
        self.assertEqual((len(said[1]), said[1][0], said[1][-1]), (21, 'T: Vuurtoren', 'G: De Geul'))
        self.page.keys('x')
        self.page.wait(lambda: not any('Plaatsbepalingen' in r for r in self.page.rows()),
                       'the map gone')
        self.page.wait(lambda: len(self.announcements()) > count + 1, 'the map said gone')
        self.assertEqual(self.announcements()[count + 1], 'De kaart is weg.')
        self.page.keys('jk\n')
        self.page.wait_for_text('Wat nu ? kijk')
        self.page.wait(lambda: len(self.announcements()) > count + 2, 'the answer')
        self.assertNotIn('Wat nu ?', self.announcements()[count + 2])
        self.assertIn('U bent bij de vuurtoren.', self.announcements()[count + 2])

    def test_the_log_says_each_answer_to_a_question_and_the_end_once(self):
        self.page.open(self.url())
        self.page.keys(' ')
        self.assertScreen(' ')
        lines = lambda since: [line for entry in self.announcements()[since:]
                               for line in entry.split('\n')]
        for typed_ahead in [False, True]:
            with self.subTest(typed_ahead=typed_ahead):
                count = len(self.announcements())
                if typed_ahead:
                    self.page.keys('stop\nn')
                else:
                    self.page.keys('stop\n')
                    self.page.wait(lambda: 'Wilt U werkelijk stoppen (J/N)' in lines(count),
                                   'the question')
                    self.page.keys('n')
                self.page.wait(lambda: 'N' in lines(count), 'the answer said')
                self.assertEqual(lines(count).count('Wilt U werkelijk stoppen (J/N)'), 1)
                self.assertEqual(lines(count).count('N'), 1)
        count = len(self.announcements())
        self.page.keys('stop\nj')
        self.page.wait(lambda: self.js('return zomper.ended()'), 'the end')
        self.page.wait(lambda: any('Het spel is afgelopen.' in line for line in lines(count)),
                       'the end said')
        self.assertEqual(lines(count)[-1], 'Het spel is afgelopen. Opnieuw spelen')
        self.assertEqual(sum('afgelopen' in line for line in lines(count)), 1)
        self.assertEqual(lines(count).count('J'), 1)

    def test_a_line_with_pauses_inside_is_read_once_complete(self):
        # The geese are counted one number a second, on one line: each pause
        # asks nothing, and the line is read when the game ends it.
        commands = subprocess.run([REFERENCE, 'game', str(SEED)], capture_output=True,
                                  check=True).stdout.decode().splitlines()
        walk = commands[:commands.index('bekijk ganzen')]
        reference(' ' + ''.join(c + '\n' for c in walk) + 'bewaar\nganzen\n', self.saves)
        self.page.open(self.url())
        self.page.driver.find_element(By.ID, 'upload').send_keys(
            os.path.join(self.saves, 'ganzen.sav'))
        self.page.wait(lambda: 'ganzen.sav' in self.page.driver.find_element(
            By.ID, 'saves-note').text, 'the upload')
        self.page.keys(' laad\n')
        self.page.wait_for_text('ganzen.sav')
        self.page.keys('\n')
        self.page.wait(lambda: any(row.startswith('Wat nu ? laad') for row in self.page.rows()),
                       'the save loaded')
        count = len(self.announcements())
        self.page.keys('bekijk ganzen\n')
        self.page.wait_for_text(' 1 .  2 .  3 .')
        self.page.keys('x')  # the rest of the count cut short
        self.page.wait(lambda: any('meer dan u kunt tellen' in entry
                                   for entry in self.announcements()[count:]), 'the count read')
        lines = [line for entry in self.announcements()[count:] for line in entry.split('\n')]
        self.assertEqual([line for line in lines if '1 .' in line],
                         ['1 . 2 . 3 . 4 . 5 . 6 . 7 . 8 . 9 . 10 .'], lines)

    def test_the_tree_reads_the_running_text_once_and_has_a_heading(self):
        # Seen through the accessibility tree: the screen's rows, which the log
        # carries too, are one picture with its name; the page has a heading,
        # the field its description.
        self.page.open(self.url())
        self.page.keys(' ')
        self.assertScreen(' ')
        self.page.wait(lambda: any('U bent bij de vuurtoren.' in e for e in self.announcements()),
                       'the introduction in the log')
        nodes = self.cdp('Accessibility.getFullAXTree', {})['nodes']
        names = lambda role: [n.get('name', {}).get('value', '') for n in nodes
                              if n.get('role', {}).get('value') == role and not n.get('ignored')]
        self.assertEqual(sum('Hoog boven u torent' in t for t in names('StaticText')), 1)
        self.assertIn('Spelscherm, 80 bij 25 tekens', names('image'))
        self.assertEqual(names('heading'), ['zomper'])
        field = next(n for n in nodes if n.get('name', {}).get('value') == 'Opdracht voor het spel')
        self.assertIn('Typ een opdracht', field.get('description', {}).get('value', ''))

    def test_the_load_window_says_its_highlighted_name_and_each_move(self):
        self.page.open(self.url())
        self.page.keys(' bewaar\na\nz\nbewaar\nb\nlaad\n')
        self.page.wait(lambda: any('Kies een stand' in e for e in self.announcements()),
                       'the window announced')
        self.assertTrue(self.announcements()[-1].endswith('2 standen. a.sav (1 van 2)'),
                        self.announcements()[-1])
        self.page.keys('{down}')
        self.page.wait(lambda: self.announcements()[-1] == 'b.sav (2 van 2)', 'the move')
        self.page.keys('{up}')
        self.page.wait(lambda: self.announcements()[-1] == 'a.sav (1 van 2)', 'the move back')
        self.page.keys('\n')
        self.page.wait(lambda: 'U bent bij de vuurtoren.' in self.announcements()[-1],
                       'the loaded game read')

    def story(self):
        return self.page.driver.find_element(By.ID, 'story').text

    def answers(self):
        return self.page.driver.find_elements(By.CSS_SELECTOR, '#answers button')

    def test_the_reading_view_plays_by_tapping(self):
        driver = self.page.driver
        self.open_on(390, 844, 3)
        self.page.wait(lambda: [b.text for b in self.answers()] == ['Verder'], 'Verder')
        self.answers()[0].click()
        self.page.wait(lambda: 'U bent bij de vuurtoren.' in self.story(), 'the introduction')
        # A sentence the game broke at the screen's edge flows as one.
        self.assertIn('want die heeft zich al jaren', self.story())
        self.cdp('Input.insertText', {'text': 'z'})
        self.page.wait(lambda: driver.find_element(By.ID, 'command-line').text.strip() == 'Wat nu ? z',
                       'the line being typed')
        # Insert and overwrite, as the game's editor is.
        overwrite = 'return document.querySelectorAll("#typed .mark.overwrite").length'
        self.assertEqual(self.js(overwrite), 0)
        self.page.keys('{left}{ins}')
        self.page.wait(lambda: self.js(overwrite) == 1, 'the overwrite mark')
        self.page.keys('\n')
        self.page.wait(lambda: 'U staat bij de reddingboot.' in self.story(), 'the answer')
        self.assertIn('Wat nu ? zuid', self.story())
        # A question's answers to tap.
        self.page.keys('stop\n')
        self.page.wait(lambda: [b.text for b in self.answers()] == ['J', 'N'], 'J and N')
        self.answers()[1].click()
        self.page.wait(lambda: 'Wilt U werkelijk stoppen (J/N)N' in self.story(), 'the answer N')
        self.assertFalse(self.js('return zomper.ended()'))
        # The map on demand, and its answer.
        driver.find_element(By.CSS_SELECTOR, '#keypad [data-key="f1"]').click()
        self.page.wait(lambda: [b.text for b in self.answers()] == ['Kaart sluiten'], 'the map')
        self.answers()[0].click()
        self.page.wait(lambda: 'Kaart sluiten' not in [b.text for b in self.answers()],
                       'the map gone')
        # The load window's names to tap.
        self.page.keys('bewaar\na\nn\nlaad\n')
        self.page.wait(lambda: [b.text for b in self.answers()] == ['a.sav', 'Afbreken'],
                       'the saves to tap')
        self.answers()[0].click()
        self.page.wait(lambda: self.story().count('U staat bij de reddingboot.') == 2,
                       'the loaded game')
        self.assertEqual(self.outside_viewport(), [])

    def test_the_map_in_the_reading_view_is_legible_and_a_tap_closes_it(self):
        # On a phone held upright the screen's 80 columns are too small to
        # read: the reading view shows the island at a size to read and its
        # legend as a list, and a tap anywhere on it takes it away.
        driver = self.page.driver
        for width, height, scale in [(390, 844, 3), (360, 640, 2), (768, 1024, 2)]:
            with self.subTest(width=width, height=height):
                width, height = self.open_sized(width, height, scale, True)
                if self.js('return zomper.view()') != 'reading':
                    self.js('document.getElementById("view").click()')
                self.page.keys(' kij{f1}')
                self.page.wait_for_text('Plaatsbepalingen')
                island = driver.find_element(By.ID, 'map')
                self.page.wait(island.is_displayed, 'the map in the reading view')
                self.assertFalse(driver.find_element(By.ID, 'frame').is_displayed())
                drawing = self.js('''
                    const d = document.getElementById("map-drawing"), r = d.getBoundingClientRect();
                    return { font: parseFloat(getComputedStyle(d).fontSize), left: r.left,
                             right: r.right, overflow: d.scrollWidth - d.clientWidth,
                             lines: d.textContent.split("\\n") };''')
                self.assertGreaterEqual(drawing['font'], 12)
                self.assertGreaterEqual(drawing['left'], 0)
                self.assertLessEqual(drawing['right'], width + 0.5)
                self.assertLessEqual(drawing['overflow'], 0)
                self.assertLessEqual(self.sideways_scroll(), 0)
                # The island whole, north at the top, and none of the legend in it.
                self.assertEqual(drawing['lines'][1].split(), ['TEXEL', '/', 'T', '\\_'])
                self.assertIn('##      W', ''.join(drawing['lines']))
                self.assertNotIn('=', ''.join(drawing['lines']))
                legend = [li.text for li in island.find_elements(By.CSS_SELECTOR, 'li')]
                self.assertEqual(len(legend), 21)
                self.assertIn('DB = Den Burg', legend)
                self.assertIn('Dh = Den Hoorn', legend)
                self.assertIn('( Plaatsbepalingen zijn slechts globaal aangegeven )', island.text)
                # A tap on the island: the story and the half-typed line are back.
                ActionChains(driver).move_to_element(
                    driver.find_element(By.ID, 'map-drawing')).click().perform()
                self.page.wait(lambda: not island.is_displayed(), 'the map gone')
                self.assertTrue(driver.find_element(By.ID, 'story').is_displayed())
                self.assertScreen(' kij')
                self.assertEqual(driver.find_element(By.ID, 'command-line').text.strip(),
                                 'Wat nu ? kij')

    def test_the_reading_view_joins_the_lines_the_print_rule_broke_and_no_others(self):
        # The polder's text is written in lines of 77 columns, broken inside
        # its sentences ("witte" | "halsvlek."); the room's exits stay a line
        # of their own after the text's last full stop.
        self.page.open(self.url())
        self.page.driver.find_element(By.ID, 'view').click()
        self.page.keys(' zuid\nzo\nzuid\nwest\nzuid\noost\noost\n')
        self.page.wait(lambda: 'Polder de Eendracht' in self.story(), 'the polder')
        # Each paragraph as the page made it (an engine's own text of the
        # whole view need not break between them).
        paragraphs = self.js('return Array.from(document.querySelectorAll("#story p"),'
                             ' (p) => p.textContent)')
        self.assertTrue(any('donkere gans met een witte halsvlek. Behalve' in p
                            for p in paragraphs), paragraphs)
        self.assertTrue(any(p.startswith('U kunt ') and p.endswith('.') and len(p) < 77
                            for p in paragraphs), paragraphs)

    def test_each_answer_of_the_reading_view_gives_its_key(self):
        # Tapped, each button the reading view offers is the key it stands
        # for: the game then shows what the terminal's shows after that key.
        self.page.open(self.url())
        self.page.driver.find_element(By.ID, 'view').click()
        self.page.wait(lambda: self.js('return zomper.view()') == 'reading', 'the reading view')
        keys = ''
        cases = [  # typed first, the buttons offered, the one tapped, the key it is
            ('', ['Verder'], 'Verder', ' '),
            ('bewaar\na\nstop\n', ['J', 'N'], 'N', 'N'),
            ('laad\n', ['a.sav', 'Afbreken'], 'Afbreken', '{esc}'),
            ('zuid\nlaad\n', ['a.sav', 'Afbreken'], 'a.sav', '\n'),
            ('stop\n', ['J', 'N'], 'J', 'J'),
        ]
        for typed, offered, tapped, key in cases:
            with self.subTest(tapped=tapped):
                self.page.keys(typed)
                self.assertScreenAfresh(keys + typed)
                self.page.wait(lambda: [b.text for b in self.answers()] == offered, repr(offered))
                # Each is named as it reads (J "Ja", N "Nee") to a screen reader.
                self.assertEqual([b.accessible_name for b in self.answers()],
                                 [CASES['answerNames'].get(label, label) for label in offered])
                next(b for b in self.answers() if b.text == tapped).click()
                keys += typed + key
                self.assertScreenAfresh(keys)
        self.page.wait(lambda: self.js('return zomper.ended()'), 'the end')
        # After the end nothing is offered to tap.
        self.page.wait(lambda: self.answers() == [] or not self.answers()[0].is_displayed(),
                       'no answers after the end')

    def test_committed_and_pasted_text_keeps_its_blanks_and_its_lines(self):
        # Text the field takes in one go (an input method's or a phone
        # keyboard's commit, a paste), with its blanks; pasted lines are a
        # command each.
        self.page.open(self.url())
        self.page.keys(' ')
        commit = ('const f = document.getElementById("command"); f.focus();'
                  'f.value = f.value.slice(0, f.selectionStart) + arguments[0] +'
                  '  f.value.slice(f.selectionEnd);'
                  'f.dispatchEvent(new InputEvent("input", {inputType: "insertText",'
                  '  data: arguments[0], bubbles: true}));')
        paste = ('const f = document.getElementById("command"); f.focus();' + PASTED +
                 'f.dispatchEvent(pasted(arguments[0]));')
        keys = ' '
        for how, script, text, typed in [
                ('committed', commit, 'b vuurtoren', 'b vuurtoren'),
                ('pasted', paste, '\nneem schep', '\nneem schep'),
                ('pasted lines', paste, '\nzuid\nnoord\r\nkijk\n', '\nzuid\nnoord\nkijk\n')]:
            with self.subTest(how):
                self.js(script, text)
                keys += typed
                self.assertScreen(keys)
        if ENGINE == 'chromium':
            with self.subTest('an input method'):
                self.cdp('Input.imeSetComposition', {'text': 'b vuur', 'selectionStart': 6,
                                                     'selectionEnd': 6})
                self.cdp('Input.insertText', {'text': 'b vuurtoren'})
                self.assertScreen(keys + 'b vuurtoren')

    def test_the_cursor_lies_in_its_row_at_any_size(self):
        self.page.open(self.url())
        self.page.keys(' kijk')
        cursor_in_row = (
            'const c = document.getElementById("cursor").getBoundingClientRect();'
            'const at = zomper.cursor();'
            'const row = document.getElementById("rows").children[at.row - 1]'
            '  .getBoundingClientRect();'
            'const w = row.width / 80, left = row.left + w * (at.column - 1);'
            'return [c.top >= row.top - 0.5, c.bottom <= row.bottom + 0.5, c.height > 0,'
            '        Math.abs(c.left - left) <= 0.5 + w / 8, c.width <= w + 0.5];')
        keys = ' kijk'
        for width, height in [(1024, 768), (1280, 1000), (800, 600), (1500, 700)]:
            self.page.driver.set_window_size(width, height)
            self.page.wait(lambda: self.js('return innerWidth') <= width, 'the window')
            for shape in ['insert', 'overwrite']:
                with self.subTest(size=(width, height), shape=shape):
                    # Fitted at the next frame after the resize.
                    self.page.settle(lambda: self.js(cursor_in_row) == [True] * 5)
                    self.assertEqual(self.js(cursor_in_row), [True] * 5)
                keys += '{ins}'
                self.page.keys('{ins}')
                self.assertScreen(keys)

    def test_a_touch_screen_has_a_keyboard_and_the_missing_keys(self):
        driver = self.page.driver
        self.page.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        self.page.open(self.url())
        keypad = driver.find_element(By.ID, 'keypad')
        self.assertTrue(keypad.is_displayed())
        self.page.keys(' ')
        self.assertScreen(' ')
        # A tap on the screen gives the text field of the on-screen keyboard the focus;
        # its text arrives as input, not as key events.
        driver.find_element(By.ID, 'screen').click()
        self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'command')
        self.page.cdp('Input.insertText', {'text': 'kij'})
        self.assertScreen(' kij')
        for name in ['f1', 'left', 'left', 'del', 'ins', 'esc']:
            keypad.find_element(By.CSS_SELECTOR, '[data-key="%s"]' % name).click()
        self.assertScreen(' kij{f1}{left}{left}{del}{ins}{esc}')
        self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'command')

    def test_keys_given_while_the_game_loads_are_kept_and_the_loading_is_said(self):
        # In Dutch, and in each translation (cases.json) in its own words,
        # which the page has before the language's file has come.
        languages = [('nl', 'Welkom bij', ' kijk\n', ['Laden…', 'Starten…'])]
        languages += [(code, case['title'], case['steps'][0] + case['steps'][1], case['progress'])
                      for code, case in CASES['languages'].items() if code != 'about']
        for code, title, typed, words in languages:
            with self.subTest(code):
                self.page.close()
                self.page = Page(self.downloads)  # no worker yet, nothing cached
                self.keys_kept_while_loading(code, title, typed, words)

    def keys_kept_while_loading(self, code, title, typed, words):
        QuietHandler.slow = {'/zomper.wasm': 2, '/zomper.js': 2}
        try:
            self.page.driver.get(self.base + '?seed=%d&lang=%s' % (SEED, code))
            # The title is there, the page's script not yet.
            self.assertIn(title, self.js('return document.getElementById("rows").textContent'))
            self.assertFalse(self.js('return !!window.zomper'), 'the script came at once')
            self.js('const state = document.getElementById("progress-state");'
                    'const figure = document.getElementById("progress-figure");'
                    'window.__said = state.textContent ? [state.textContent] : [];'
                    'window.__figures = [figure.textContent];'
                    'new MutationObserver(() => __said.push(state.textContent))'
                    '  .observe(state, {childList: true, characterData: true, subtree: true});'
                    'new MutationObserver(() => __figures.push(figure.textContent))'
                    '  .observe(figure, {childList: true, characterData: true, subtree: true});')
            self.page.keys(typed)
            self.page.keys('{f1}')
            rows, cursor = reference(typed + '{f1}', tempfile.mkdtemp(dir=self.scratch),
                                     language=code)
            self.assertEqual(self.page.wait_for_screen(rows, cursor), (rows, cursor))
        finally:
            QuietHandler.slow = {}
        self.page.wait(lambda: self.js('return document.getElementById("progress").textContent'
                                       '.trim()') == '', 'the loading done')
        said = self.js('return __said')
        # Each step said once, the last none once the game is there.
        self.assertEqual(said[0], words[0], said)
        self.assertEqual(said[-1], '', said)
        self.assertLessEqual(set(said), set(words) | {''})
        self.assertEqual(len(said), len(set(said)), said)
        self.assertTrue(any(re.fullmatch(r'[0-9]{1,2} %', f) for f in self.js('return __figures')),
                        self.js('return __figures'))

    def test_keys_typed_while_the_game_is_busy_are_kept_in_order(self):
        # The whole first day typed at once, as fast as the browser delivers the keys.
        self.page.open(self.url())
        keys = ' ' + ''.join(line + '\n' for line in first_day_commands())
        self.page.keys(keys)
        rows, cursor = reference(keys, self.saves)
        self.assertIn('U bent nu in uw eigen huis.', [row.rstrip() for row in rows])
        shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor, timeout=120)
        self.assertEqual(shown_rows, rows)
        self.assertEqual(shown_cursor, cursor)

    def test_the_whole_game_won_up_to_the_diploma(self):
        self.page.open(self.url())
        keys = ' ' + subprocess.run([REFERENCE, 'game', str(SEED)], capture_output=True,
                                    check=True).stdout.decode()
        self.page.keys(keys)
        self.page.wait(lambda: self.page.driver.execute_script('return zomper.ended()'),
                       'the end of the program', timeout=300)
        rows, _ = reference(keys, self.saves)
        self.assertTrue(any('D I P L O M A' in row for row in rows))
        self.assertEqual(self.page.rows(), rows)
        self.assertTrue(self.page.driver.find_element(By.ID, 'again').is_displayed())
        self.page.keys('\n')  # the diploma stays
        time.sleep(0.3)
        self.assertEqual(self.page.rows(), rows)

    def test_stop_keeps_the_last_screen_and_offers_a_new_game(self):
        self.page.open(self.url())
        self.page.keys(' stop\nj')
        self.page.wait(lambda: self.page.driver.execute_script('return zomper.ended()'), 'the end')
        rows, _ = reference(' stop\nj', self.saves)
        self.assertEqual(self.page.rows(), rows)
        answered = [row for row in rows if row.strip()][-1]
        self.assertTrue(answered.rstrip().endswith('(J/N)J'), 'the last key is shown')
        again = self.page.driver.find_element(By.ID, 'again')
        self.assertTrue(again.is_displayed())
        self.assertNotEqual(self.active_id(), 'again', 'not focused by itself')
        self.page.keys('x\n \n')  # keys after the end change nothing, Enter included
        time.sleep(0.3)
        self.assertEqual(self.page.rows(), rows)
        self.assertTrue(again.is_displayed())
        again.click()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'a new title')

    def test_a_restart_inside_a_turn_starts_over_from_the_title(self):
        self.page.open(self.url())
        self.page.keys(' z\nherstart\nj')
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title again')
        self.page.keys(' ')
        self.assertScreen(' z\nherstart\nj ')

    # -- helpers for phones, zoom and the layout --------------------------

    def js(self, script, *args):
        return self.page.driver.execute_script(script, *args)

    def cdp(self, command, params=None):
        return self.page.driver.execute_cdp_cmd(command, params or {})

    def viewport(self, width, height, scale=1, touch=False):
        """The page as a device of width x height CSS px shows it; scale is its
        pixel ratio, which is also how the browser's zoom looks to the page."""
        self.cdp('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': touch})
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5})
        self.page.wait(lambda: self.js('return innerWidth') == width, 'the new size')
        # A new pixel ratio alone is emulated without any event the page sees
        # (a browser fires its resolution query's change): the page is told.
        self.js('window.dispatchEvent(new Event("resize"))')
        time.sleep(0.1)  # the resize handler has run

    def open_on(self, width, height, scale, touch=True):
        """The page opened on a device of that size (a phone by default)."""
        self.page.open(self.url())
        self.viewport(width, height, scale, touch)
        self.page.driver.refresh()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title')

    def open_sized(self, width, height, scale, touch):
        """The page opened in a window of width x height CSS px: the device
        emulated in Chromium; elsewhere a window of that size, with the pixel
        ratio and the touch screen the engine has. Returns the size the page got."""
        if ENGINE == 'chromium':
            self.open_on(width, height, scale, touch)
            return width, height
        self.page.open(self.url())
        self.page.driver.set_window_size(width, height)
        try:
            self.page.wait(lambda: self.js('return innerWidth') <= width, 'the window', 3)
        except AssertionError:
            self.skipTest('%s keeps its window wider than %d px' % (ENGINE, width))
        self.page.driver.refresh()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title')
        return self.js('return [innerWidth, innerHeight]')

    def active_id(self):
        return self.js('return document.activeElement && document.activeElement.id')

    def outside_viewport(self):
        """The visible controls and the screen that do not lie wholly in the window."""
        return self.js('''
            const out = [];
            for (const e of document.querySelectorAll('button, select, .upload span, #frame, #reading')) {
              const r = e.getBoundingClientRect();
              if (r.width === 0 || getComputedStyle(e).visibility === 'hidden') continue;
              if (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 ||
                  r.bottom > innerHeight + 0.5) out.push(e.id || e.textContent);
            }
            return out;''')

    def sideways_scroll(self):
        return self.js('return document.documentElement.scrollWidth - innerWidth')

    # -- the text field: input methods, touch keyboards, paste, focus ---------

    def test_a_word_an_input_method_composes_arrives_once(self):
        # Android keyboards type whole words as compositions, as desktop input
        # methods do: only the committed text counts, once.
        for touch in [False, True]:
            with self.subTest(touch=touch):
                if touch:
                    self.open_on(390, 844, 3)
                else:
                    self.page.open(self.url())
                self.page.keys(' ')
                self.assertScreen(' ')
                self.js('document.getElementById("command").focus()')
                for typed in ['k', 'ki', 'kij', 'kijk']:
                    self.cdp('Input.imeSetComposition', {
                        'text': typed, 'selectionStart': len(typed), 'selectionEnd': len(typed)})
                self.assertScreen(' ')  # nothing before the word is committed
                self.cdp('Input.insertText', {'text': 'kijk'})
                self.assertScreen(' kijk')
                self.cdp('Input.insertText', {'text': ' '})  # a keyboard's own blank
                self.page.keys('{bs}\n')
                self.assertScreen(' kijk\n')
                self.assertIn('Wat nu ? kijk', [row.rstrip() for row in self.page.rows()])

    def test_the_field_holds_the_line_being_edited(self):
        # A screen reader reads the field: its value is the line the game
        # edits, its caret the game's cursor, also for a recalled command.
        self.page.open(self.url())
        field = ('const f = document.getElementById("command");'
                 'return [f.value, f.selectionStart];')
        cases = [  # keys, the line, the cursor in it
            (' kijk', 'kijk', 4), ('{left}{left}', 'kijk', 2), ('\n', '', 0),
            ('{up}', 'kijk', 4), ('{esc}', '', 0), ('bewaar\nsp', 'sp', 2),
        ]
        keys = ''
        for typed, line, cursor in cases:
            with self.subTest(typed=typed):
                self.page.keys(typed)
                keys += typed
                self.assertScreen(keys)
                self.page.wait(lambda: self.js(field) == [line, cursor], repr(line))
        # A key question edits no line: the field holds its blank again.
        self.page.keys('\nstop\n')
        self.page.wait_for_text('Wilt U werkelijk stoppen')
        self.page.wait(lambda: self.js(field) == [' ', 1], 'the blank')

    def test_the_text_field_is_labelled_and_left_alone_by_phones(self):
        self.page.open(self.url())
        field = self.page.driver.find_element(By.ID, 'command')
        self.assertEqual(self.active_id(), 'command')
        self.assertEqual(field.get_attribute('type'), 'text')
        self.assertEqual(field.get_attribute('aria-label'), 'Opdracht voor het spel')
        self.assertEqual(field.get_attribute('enterkeyhint'), 'go')
        for attribute, value in [('autocapitalize', 'none'), ('autocorrect', 'off'),
                                 ('spellcheck', 'false'), ('autocomplete', 'off')]:
            self.assertEqual(field.get_dom_attribute(attribute), value, attribute)
        self.assertGreaterEqual(float(field.value_of_css_property('font-size')[:-2]), 16)

    def test_keys_reach_the_game_wherever_the_focus_is_and_paste_needs_no_click(self):
        self.page.open(self.url())
        self.page.keys(' ')
        # Tab to the controls, then type: the game has the keys.
        self.page.keys('\ue004\ue004')
        self.assertNotEqual(self.active_id(), 'command')
        self.page.keys('kij')
        self.assertScreen(' kij')
        self.assertEqual(self.active_id(), 'command')
        # After a control was used by mouse, the focus comes back to the game.
        self.page.driver.find_element(By.ID, 'view').click()
        self.page.driver.find_element(By.ID, 'view').click()
        self.assertEqual(self.active_id(), 'command')
        # Text pasted with nothing focused reaches the game, newline and all.
        self.js('document.activeElement.blur();' + PASTED +
                'document.body.dispatchEvent(pasted("k\\r\\n"));')
        self.assertScreen(' kijk\n')

    def test_space_and_enter_on_a_focused_control_press_it_and_never_reach_the_game(self):
        cases = CASES['controlKeys']
        self.page.open(self.url())
        # The keypad as a touch screen has it (any engine: no touch emulated).
        self.js('document.body.classList.add("touch"); window.dispatchEvent(new Event("resize"));')
        keys = cases['typedFirst']
        self.page.keys(keys)
        self.assertScreen(keys)
        names = {'\n': 'Enter', ' ': 'Space'}
        # The keys add up: the first case that fails ends the test, named.
        for name, key in cases['keypad']:
            for press in cases['presses']:
                self.js('document.querySelector(arguments[0]).focus();',
                        '#keypad [data-key="%s"]' % name)
                self.page.keys(press)
                keys += key
                try:
                    self.assertScreen(keys)
                except AssertionError as error:
                    self.fail('%s on the button %s: %s' % (names[press], name, error))
        for switch in cases['switches']:
            for press in cases['presses']:
                view = self.js('return zomper.view()')
                self.js('document.querySelector(arguments[0]).focus();', switch)
                self.page.keys(press)
                try:
                    self.page.wait(lambda: self.js('return zomper.view()') != view, 'the switch')
                    self.assertScreen(keys)
                except AssertionError as error:
                    self.fail('%s on %s: %s' % (names[press], switch, error))

    def test_each_row_has_the_colours_the_game_gives_it(self):
        # The rows' markup (a span a run of colour) against the terminal's
        # engine after each step (the title and the rows after it, the load
        # window and its highlight moved). The highlight moves with its arrow,
        # so that its rows' text changes too: a row whose colours alone
        # change is the next case's.
        self.page.open(self.url())
        keys = ''
        for step in CASES['colours']['steps']:
            with self.subTest(step=step):
                self.page.keys(step)
                keys += step
                expected = markup(keys, tempfile.mkdtemp(dir=self.scratch))
                shown = lambda: self.js('return Array.from(document.getElementById("rows")'
                                        '.children, (row) => row.outerHTML)')
                try:
                    self.page.wait(lambda: shown() == expected, 'the colours')
                except AssertionError:
                    pass  # the comparison below shows the difference
                self.assertEqual(shown(), expected)

    def test_a_row_whose_colours_alone_change_is_drawn_again(self):
        # The page's screen module (frontends/web/page/script/screen.mjs, as
        # the site is built from it) in this engine's DOM: the same text
        # drawn in one colour, another, the first again. (The game as played
        # changes no row's colours without its text.)
        server = serve(PAGE_SOURCE)
        try:
            self.page.driver.get('http://127.0.0.1:%d/first-screen.html' % server.server_port)
            drawn = self.page.driver.execute_async_script('''
                const done = arguments[arguments.length - 1];
                const colours = arguments[0];
                import('/script/screen.mjs').then((m) => {
                  document.body.innerHTML = '<div><div id="rows"></div><div id="cursor"></div>' +
                    '</div><input id="field"><p id="hint"></p>';
                  const rows = document.getElementById('rows');
                  m.setUpScreen(rows, document.getElementById('cursor'),
                                document.getElementById('field'));
                  const seen = [];
                  for (const colour of colours) {
                    m.draw(new Uint32Array(m.ROWS * m.COLUMNS).fill(0x41 | colour << 16),
                           1, 1, true, 7, 8);
                    const row = rows.children[0];
                    seen.push([Array.from(row.children, (s) => s.className), row.textContent]);
                  }
                  done(seen);
                }, (error) => done(String(error)));''', [15 | 1 << 4, 4 | 7 << 4, 15 | 1 << 4])
        finally:
            server.shutdown()
            server.server_close()
        self.assertEqual(drawn, [[['f15 b1'], 'A' * 80], [['f4 b7'], 'A' * 80],
                                 [['f15 b1'], 'A' * 80]])

    def test_keys_of_the_browser_stay_the_browsers(self):
        self.page.open(self.url())
        cases = [  # key, modifiers, whether the game takes it
            ('ArrowLeft', {}, True), ('F1', {}, True), ('k', {'ctrlKey': True}, True),
            ('Backspace', {}, True), ('a', {}, True),
            ('ArrowLeft', {'altKey': True}, False), ('ArrowRight', {'altKey': True}, False),
            ('ArrowLeft', {'metaKey': True}, False), ('r', {'ctrlKey': True}, False),
            ('w', {'ctrlKey': True}, False), ('F5', {}, False), ('Tab', {}, False),
        ]
        for key, modifiers, taken in cases:
            with self.subTest(key=key, modifiers=modifiers):
                prevented = self.js(
                    'const e = new KeyboardEvent("keydown", Object.assign('
                    '  {key: arguments[0], bubbles: true, cancelable: true}, arguments[1]));'
                    'document.getElementById("command").dispatchEvent(e);'
                    'return e.defaultPrevented;', key, modifiers)
                self.assertEqual(prevented, taken)

    # -- the layout --------------------------------------------------------

    def screen_box(self):
        return self.js('const r = document.getElementById("frame").getBoundingClientRect();'
                       'return [r.left, r.top, r.width, r.height];')

    def test_the_screen_takes_the_room_the_controls_leave(self):
        cases = [  # width, height, scale, touch
            (1024, 768, 1, False), (1280, 800, 1, False), (1920, 1080, 1, False),
            (800, 600, 1.25, False), (667, 375, 2, True), (844, 390, 3, True),
        ]
        self.page.open(self.url())
        for width, height, scale, touch in cases:
            with self.subTest(size=(width, height, scale, touch)):
                self.viewport(width, height, scale, touch)
                self.assertEqual(self.js('return zomper.view()'), 'screen')
                # Wholly inside, and filling the width or the height that is left.
                self.assertEqual(self.outside_viewport(), [])
                self.assertLessEqual(self.sideways_scroll(), 0)
                self.assertGreater(self.room_filled(width, height), 0.97)

    def test_a_window_held_upright_shows_the_running_text_under_the_screen(self):
        # The screen across the width of a tablet held upright leaves half its
        # height: the running text fills it, under the screen and above the
        # controls, at a size people read; a window the screen fills has none.
        driver = self.page.driver
        cases = [  # width, height, pixel ratio, touch, text under the screen
            (768, 1024, 2, True, True), (820, 1180, 2, True, True), (390, 844, 3, True, True),
            (1024, 768, 1, False, False), (1280, 800, 1, False, False),
        ]
        for width, height, scale, touch, beneath in cases:
            with self.subTest(width=width, height=height):
                width, height = self.open_sized(width, height, scale, touch)
                if self.js('return zomper.view()') != 'screen':
                    driver.find_element(By.ID, 'view').click()
                self.page.keys(' kijk\nkijk\n')
                self.assertScreen(' kijk\nkijk\n')
                story = driver.find_element(By.ID, 'story')
                if not beneath:
                    self.assertFalse(story.is_displayed())
                    continue
                self.page.wait(lambda: 'U bent bij de vuurtoren.' in story.text, 'the text under')
                box = self.js('''
                    const box = (id) => document.getElementById(id).getBoundingClientRect();
                    const s = document.getElementById("story");
                    return { frame: box("frame").bottom, top: box("story").top,
                             bottom: box("story").bottom, controls: box("controls").top,
                             newest: s.scrollTop + s.clientHeight >= s.scrollHeight - 2,
                             font: parseFloat(getComputedStyle(s).fontSize) };''')
                self.assertGreaterEqual(box['top'], box['frame'] - 0.5)
                self.assertLessEqual(box['bottom'], box['controls'] + 0.5)
                self.assertGreater(box['bottom'] - box['top'], height / 4)
                self.assertTrue(box['newest'])
                self.assertGreaterEqual(box['font'], 16)
                self.assertEqual(self.outside_viewport(), [])
                self.assertLessEqual(self.sideways_scroll(), 0)
                self.assertLessEqual(self.js('return document.documentElement.scrollHeight'),
                                     height)
                # The controls at the window's bottom: the height is used.
                self.assertAlmostEqual(self.js(
                    'return document.getElementById("controls").getBoundingClientRect().bottom'),
                    height, delta=1)
        # Turned sideways and back: the text goes, and comes back at its newest.
        self.open_sized(768, 1024, 2, True)
        self.page.keys(' kijk\nkijk\nkijk\n')
        story = driver.find_element(By.ID, 'story')
        newest = ('const s = document.getElementById("story");'
                  'return s.scrollTop + s.clientHeight >= s.scrollHeight - 2;')
        for width, height, beneath in [(1024, 768, False), (768, 1024, True)]:
            with self.subTest(turned=(width, height)):
                if ENGINE == 'chromium':
                    self.viewport(width, height, 2, True)
                else:
                    driver.set_window_size(width, height)
                self.page.wait(lambda: story.is_displayed() == beneath, 'the text under or not')
                if beneath:
                    self.page.wait(lambda: self.js(newest), 'the newest text')
                    self.assertEqual(self.outside_viewport(), [])

    def room_filled(self, width, height):
        """How much of the width or height the controls leave the screen fills."""
        left, top, w, h = self.screen_box()
        controls = self.js('const r = document.getElementById("controls")'
                           '.getBoundingClientRect(); return [r.width, r.height];')
        beside = self.js('return document.body.classList.contains("side")')
        room_w = width - (controls[0] if beside else 0)
        room_h = height - (0 if beside else controls[1])
        return max(w / room_w, h / room_h)

    def text_size(self, scale):
        """The view shown, its text's size and the screen's row height, in device px."""
        view = self.js('return zomper.view()')
        font = self.js('return parseFloat(getComputedStyle(document.getElementById('
                       'arguments[0])).fontSize)', 'story' if view == 'reading' else 'screen')
        row = self.js('return document.getElementById("screen").getBoundingClientRect().height / 25')
        return view, font * scale, round(row * scale)

    def test_zooming_in_never_makes_the_text_smaller(self):
        # Windows of these device pixels, zoomed in step by step (the zoom
        # multiplies the pixel ratio and divides the CSS px): wide, limited by
        # their height, and a phone held sideways (its own ratio 3, touch).
        windows = [  # device width, height, pixel ratio at 100 %, touch
            (1024, 768, 1, False), (1280, 720, 1, False), (1366, 768, 1, False),
            (1600, 900, 1, False), (1920, 1000, 1, False), (2532, 1170, 3, True),
        ]
        zooms = [1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3]
        self.page.open(self.url())
        arrangement = 'return document.body.className'
        for device_w, device_h, ratio, touch in windows:
            steps = []
            for zoom in zooms:
                scale = ratio * zoom
                with self.subTest(window=(device_w, device_h, touch), zoom=zoom):
                    width, height = round(device_w / scale), round(device_h / scale)
                    self.viewport(width, height, scale, touch)
                    steps.append(self.text_size(scale))
                    if zoom == 1:
                        unzoomed = self.js(arrangement)
                    self.assertEqual(self.outside_viewport(), [])
                    self.assertLessEqual(self.sideways_scroll(), 0)
                    if steps[-1][0] == 'screen':
                        # (a row is a whole number of device pixels: up to one lost)
                        self.assertGreater(self.room_filled(width, height),
                                           1 - 1.2 / steps[-1][2])
                    else:
                        self.assertGreaterEqual(steps[-1][1] / scale, 16)
                    self.assertMoreOpensInTheWindow()
            with self.subTest(window=(device_w, device_h, touch), sizes=steps):
                # Against the largest so far, so that no run of small steps adds up.
                for at, (view, font, row) in enumerate(steps[1:], 1):
                    before = steps[:at]
                    if view == 'screen':
                        self.assertEqual(before[-1][0], 'screen')
                        # (a row is a whole number of device pixels high)
                        self.assertGreaterEqual(row, max(r for _, _, r in before) - 1)
                        self.assertGreaterEqual(font, max(f for _, f, _ in before) * 0.96)
                    else:
                        self.assertGreaterEqual(font, max(f for _, f, _ in before))
            with self.subTest(window=(device_w, device_h, touch), zoom='back to 1'):
                self.viewport(round(device_w / ratio), round(device_h / ratio), ratio, touch)
                self.assertEqual(self.js(arrangement), unzoomed)

    def assertMoreOpensInTheWindow(self):
        """Where the controls are folded away behind "Meer", one tap shows them all."""
        more = self.page.driver.find_elements(By.ID, 'more')
        if not more or not more[0].is_displayed():
            return
        more = more[0]
        self.assertEqual(more.get_attribute('aria-expanded'), 'false')
        self.assertFalse(self.page.driver.find_element(By.ID, 'view').is_displayed())
        more.click()
        try:
            self.assertEqual(more.get_attribute('aria-expanded'), 'true')
            view = self.page.driver.find_element(By.ID, 'view')
            self.js('arguments[0].scrollIntoView({block: "nearest"})', view)
            self.assertTrue(view.is_displayed())
            self.assertEqual(self.js('''
                const inside = (e) => { const r = e.getBoundingClientRect();
                  return r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 &&
                         r.bottom <= innerHeight + 0.5; };
                // (folded under the reading view, the keys open too: all the controls scroll)
                const opened = document.getElementById(
                  document.body.classList.contains("folded") ? "controls" : "more-panel");
                return [inside(opened), inside(arguments[0]),
                        document.documentElement.scrollWidth - innerWidth <= 0];''', view),
                [True, True, True])
        finally:
            more.click()
        self.assertEqual(more.get_attribute('aria-expanded'), 'false')

    def bright_in(self, pixel, box, scale):
        """Whether a pixel of the box (CSS px) is anything but the screen's blue."""
        left, top, width, height = [v * scale for v in box]
        for y in range(int(top) + 1, int(top + height) - 1 + 1):
            for x in range(int(left), int(left + width)):
                r, g, b = pixel(x, y)
                if r + g > 200:
                    return True
        return False

    def test_no_glyph_is_cut_off_and_rows_meet_at_any_size(self):
        self.page.open(self.url())
        self.page.keys(' a_b__c{f1}')
        self.page.wait_for_text('Plaatsbepalingen')
        rows = self.page.rows()
        underscores = [(r, c) for r in (0, 22) for c in range(COLUMNS_SHOWN)
                       if rows[r][c] == '_']
        self.assertGreater(len(underscores), 8)
        for height in range(600, 1001, 37):
            for scale in [1, 1.5]:
                with self.subTest(height=height, scale=scale):
                    self.viewport(1024, height, scale)
                    cell = self.js('''
                        const s = document.getElementById("screen"), r = s.getBoundingClientRect();
                        return [r.left, r.top, r.width / 80, r.height / 25];''')
                    # Each row a whole number of device pixels, right under the one before.
                    edges = self.js('''
                        return Array.from(document.querySelectorAll("#rows div")).map(d => {
                          const r = d.getBoundingClientRect(); return [r.top, r.bottom]; });''')
                    for (top, bottom), (next_top, _) in zip(edges, edges[1:]):
                        self.assertAlmostEqual(bottom, next_top, places=3)
                    # Each run of colour fills its row's height, and is as wide as its
                    # cells: no row runs past the screen (an engine's whole-pixel advances).
                    self.assertEqual(self.js('''
                        return Array.from(document.querySelectorAll("#rows span")).filter(s => {
                          const r = s.getBoundingClientRect(), d = s.parentNode.getBoundingClientRect();
                          return Math.abs(r.top - d.top) > 0.01 || Math.abs(r.bottom - d.bottom) > 0.01;
                        }).length;'''), 0)
                    self.assertEqual(self.js('''
                        return Array.from(document.querySelectorAll("#rows span")).filter(s =>
                          Math.abs(s.getBoundingClientRect().width - s.textContent.length * arguments[0])
                            > 1).map(s => s.textContent.length);''', cell[2]), [],
                        'runs wider or narrower than their cells')
                    _, _, pixel = png_pixels(base64.b64decode(
                        self.cdp('Page.captureScreenshot', {'format': 'png'})['data']))
                    for r, c in underscores:
                        box = [cell[0] + c * cell[2], cell[1] + r * cell[3], cell[2], cell[3]]
                        self.assertTrue(self.bright_in(pixel, box, scale),
                                        'the _ at row %d, column %d' % (r + 1, c + 1))

    def test_a_typed_line_with_underscores_and_letters_that_are_no_ascii(self):
        # In Dutch the letters that are no ASCII are no keys of a line, in the
        # terminal either: the line holds the rest, once each.
        self.page.open(self.url())
        line = 'a_b__c é ü'
        self.page.keys(' ' + line)
        self.assertScreen(' ' + line)
        at = self.page.cursor()
        start = self.page.rows()[at['row'] - 1].index('a_b__c')
        self.assertLess(start, at['column'] - 1, 'the line is on the cursor\'s row')
        # Drawn, each underscore shows at every window size: none is cut off
        # below by its row. A blank cell beside them shows nothing (the check sees).
        for width, height in [(1280, 800), (1280, 720), (1024, 768), (1366, 768),
                              (1440, 900), (900, 700), (800, 600)]:
            with self.subTest(window=(width, height)):
                self.viewport(width, height)
                _, _, pixel = png_pixels(base64.b64decode(
                    self.cdp('Page.captureScreenshot', {'format': 'png'})['data']))
                screen = self.js('const s = document.getElementById("screen").getBoundingClientRect(),'
                                 '  r = document.getElementById("rows").children[arguments[0]]'
                                 '    .getBoundingClientRect();'
                                 'return [s.left, s.width / 80, r.top, r.height];', at['row'] - 1)
                left, cell_w, top, cell_h = screen

                def inked(column):  # from 0; in the lower half of the cell or just below
                    for y in range(int(top + cell_h / 2), int(top + cell_h * 1.25)):
                        for x in range(int(left + column * cell_w) + 1,
                                       int(left + (column + 1) * cell_w) - 1):
                            r, g, _ = pixel(x, y)
                            if r > 96 and g > 96:
                                return True
                    return False
                self.assertEqual([c for c in (1, 3, 4) if not inked(start + c)], [],
                                 'underscores cut off')
                self.assertFalse(inked(at['column'] + 1), 'a blank cell shows no ink')
        self.page.keys('\n')
        self.assertScreen(' ' + line + '\n')

    def test_the_title_frame_joins_from_row_to_row(self):
        self.page.open(self.url())
        rows = self.page.rows()
        column = [rows[r][0] for r in range(25)]
        last = max(r for r in range(25) if column[r] in '║╟╠╚')
        for height in range(620, 1001, 60):
            with self.subTest(height=height):
                self.viewport(1024, height, 1)
                left, top, cell_w, cell_h = self.js('''
                    const s = document.getElementById("screen"), r = s.getBoundingClientRect();
                    return [r.left, r.top, r.width / 80, r.height / 25];''')
                _, _, pixel = png_pixels(base64.b64decode(
                    self.cdp('Page.captureScreenshot', {'format': 'png'})['data']))
                gaps = [y for y in range(int(top + cell_h), int(top + last * cell_h))
                        if not any(sum(pixel(x, y)) > 400
                                   for x in range(int(left), int(left + cell_w)))]
                self.assertEqual(gaps, [], 'a gap in the frame')

    # -- the reading view ----------------------------------------------------

    def test_a_phone_held_upright_gets_the_reading_view_and_the_choice_is_kept(self):
        self.open_on(390, 844, 3)
        self.assertEqual(self.js('return zomper.view()'), 'reading')
        self.assertEqual(self.outside_viewport(), [])
        self.assertLessEqual(self.sideways_scroll(), 0)
        font = self.js('return parseFloat(getComputedStyle('
                       'document.getElementById("story")).fontSize)')
        self.assertGreaterEqual(font, 16)
        hint = self.page.driver.find_element(By.ID, 'hint').text
        self.assertIn('Tik', hint)
        self.assertNotIn('F1', hint)
        # A tap on the text puts the focus in the text field; the keyboard types.
        self.js('document.activeElement.blur()')
        self.page.driver.find_element(By.ID, 'story').click()
        self.assertEqual(self.active_id(), 'command')
        self.page.keys(' ')
        self.cdp('Input.insertText', {'text': 'kijk'})
        self.assertScreen(' kijk')
        # The switch: the screen, kept over a reload.
        view = self.page.driver.find_element(By.ID, 'view')
        view.click()
        self.assertEqual(self.js('return zomper.view()'), 'screen')
        self.assertEqual(view.get_attribute('aria-pressed'), 'false')
        self.page.driver.refresh()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title')
        self.assertEqual(self.js('return zomper.view()'), 'screen')
        self.assertEqual(self.outside_viewport(), [])
        self.assertLessEqual(self.sideways_scroll(), 0)

    def test_the_reading_view_stays_at_the_newest_text_through_every_relayout(self):
        self.page.open(self.url())
        self.page.driver.find_element(By.ID, 'view').click()
        self.page.wait(lambda: self.js('return zomper.view()') == 'reading', 'the reading view')
        self.page.keys(' kijk\nzuid\nnoord\nkijk\n')
        self.page.wait(lambda: self.story().count('U bent bij de vuurtoren.') >= 4, 'the play')
        at_newest = ('const s = document.getElementById("story");'
                     'return [s.scrollHeight > s.clientHeight + 100,'
                     '        s.scrollTop + s.clientHeight >= s.scrollHeight - 2];')
        self.assertEqual(self.js(at_newest), [True, True])
        # A keyboard coming up and going down, a rotation, the map and the end.
        relayouts = [
            ('smaller', lambda: self.page.driver.set_window_size(1024, 500)),
            ('larger', lambda: self.page.driver.set_window_size(1024, 768)),
            ('turned', lambda: self.page.driver.set_window_size(700, 1000)),
            ('the map over it', lambda: self.page.keys('{f1}')),
            ('the map gone', lambda: self.page.keys(' ')),
            ('the end', lambda: self.page.keys('stop\nj')),
        ]
        for what, relayout in relayouts:
            with self.subTest(what):
                relayout()
                time.sleep(0.3)  # laid out again
                if what == 'the map over it':
                    # The map takes the story's place until it is gone.
                    self.page.wait(lambda: self.js('return document.getElementById("story").hidden'),
                                   'the story under the map')
                    continue
                self.page.wait(lambda: self.js(at_newest) == [True, True], 'at the newest text')

    # -- saves ---------------------------------------------------------------

    def first_sale_keys(self):
        """The first day up to and including its first sale and one command more."""
        commands = first_day_commands()
        end = next(i for i, c in enumerate(commands) if c.startswith('verkoop')) + 2
        return ' ' + ''.join(c + '\n' for c in commands[:end])

    def test_a_save_survives_a_reload_and_downloads_as_the_terminal_writes_it(self):
        self.page.open(self.url())
        keys = self.first_sale_keys() + 'bewaar\nspel\n'
        self.page.keys(keys)
        self.assertScreen(keys)
        self.assertTrue(any(row.startswith('OK, uw huidige positie is bewaard.')
                            for row in self.page.rows()))
        with open(os.path.join(self.saves, 'spel.sav'), 'rb') as f:
            expected = f.read()
        self.assertEqual(len(expected), 2608)
        self.assertEqual(self.download('spel.sav'), expected)

        self.page.driver.refresh()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title')
        self.page.keys(' laad\n')
        self.page.wait_for_text('spel.sav')
        self.page.keys('\n')
        self.assertShowsLines(described(os.path.join(self.saves, 'spel.sav')))

    def test_each_language_plays_a_look_and_a_save_through_a_reload_and_load(self):
        # Each translation throughout, as the terminal edition plays it with
        # --language LL (the cases of cases.json): the title, commands, a save
        # asked a name, and the save loaded again after a reload; the page's
        # own words the language's, once its file has come.
        def same(keys, saves, code):
            rows, cursor = reference(keys, saves, language=code)
            shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor)
            self.assertEqual(shown_rows, rows)
            self.assertEqual(shown_cursor, cursor)
        drawn = ('return performance.getEntriesByName("zomper-game-drawn").length > 0')
        map_key = 'return document.querySelector("#keypad [data-key=f1]").textContent'
        shows = lambda text: any(text in row for row in self.page.rows())
        for code, case in CASES['languages'].items():
            if code == 'about':
                continue
            with self.subTest(code):
                # A browser of its own: no saves of the language before.
                self.page.close()
                self.page = Page(self.downloads)
                self.page.open(self.base + '?seed=%d&lang=%s' % (SEED, code))
                self.page.wait(lambda: self.js(drawn), 'the game')
                title, _ = reference('', self.saves, language=code)
                self.assertIn(case['title'], title[1])
                self.assertEqual(self.page.rows()[:23], title[:23])
                self.assertEqual([self.js('return document.documentElement.lang'), self.js(map_key)],
                                 [code, case['mapKey']])
                keys = ''
                for step in case['steps']:
                    keys += step
                    self.page.keys(step)
                    same(keys, tempfile.mkdtemp(dir=self.scratch), code)
                self.assertTrue(shows(case['echoed']), self.page.rows())
                self.assertTrue(shows(case['saved']), self.page.rows())

                # Loaded after a reload: south of the lighthouse again, not at its start.
                self.page.driver.refresh()
                self.page.wait(lambda: case['title'] in self.page.rows()[1], 'the title')
                self.page.wait(lambda: self.js(drawn), 'the game')
                saved = tempfile.mkdtemp(dir=self.scratch)
                reference(keys, saved, language=code)
                keys = ''
                for step in case['load']:
                    keys += step
                    self.page.keys(step)
                    same(keys, saved, code)
                self.assertNotEqual(reference(' ', saved, language=code)[0][-8:],
                                    self.page.rows()[-8:])

    def test_a_save_from_the_terminal_uploads_and_loads(self):
        keys = self.first_sale_keys() + 'bewaar\nterm\n'
        reference(keys, self.saves)
        terminal_save = os.path.join(self.saves, 'term.sav')
        self.page.open(self.url(seed=3))
        self.page.driver.find_element(By.ID, 'upload').send_keys(terminal_save)
        self.page.wait(lambda: 'term.sav' in self.page.driver.find_element(
            By.ID, 'saves-note').text, 'the upload')
        self.page.keys(' laad\n')
        self.page.wait_for_text('term.sav')
        self.page.keys('\n')
        self.assertShowsLines(described(terminal_save))
        # And back: the file the page keeps is the terminal's, byte for byte.
        with open(terminal_save, 'rb') as f:
            self.assertEqual(self.download('term.sav'), f.read())

    def upload(self, path):
        self.page.driver.find_element(By.ID, 'upload').send_keys(path)

    def test_an_upload_over_a_save_asks_first_and_does_what_is_answered(self):
        # Two saves of the same name from the terminal, made at different moments.
        made = []
        for keys in [' bewaar\nx\n', self.first_sale_keys() + 'bewaar\nx\n']:
            folder = tempfile.mkdtemp(dir=self.scratch)
            reference(keys, folder, seed=3)
            with open(os.path.join(folder, 'x.sav'), 'rb') as f:
                made.append((os.path.join(folder, 'x.sav'), f.read()))
        (old, old_bytes), (new, new_bytes) = made
        self.assertNotEqual(old_bytes, new_bytes)
        self.page.open(self.url(seed=3))
        note = self.page.driver.find_element(By.ID, 'saves-note')
        self.upload(old)
        self.page.wait(lambda: 'x.sav' in note.text, 'the first upload')
        self.js('document.getElementById("saves-note").textContent = "";')
        for path, answer, kept in [(new, 'accept', new_bytes), (old, 'dismiss', new_bytes)]:
            with self.subTest(answer=answer):
                self.upload(path)
                end = time.monotonic() + 10
                while True:
                    try:
                        alert = self.page.driver.switch_to.alert
                        break
                    except Exception:
                        if time.monotonic() > end:
                            raise
                        time.sleep(0.05)
                self.assertIn('x.sav', alert.text)
                getattr(alert, answer)()
                if answer == 'accept':
                    self.page.wait(lambda: 'x.sav' in note.text, 'the upload')
                self.assertEqual(self.download('x.sav'), kept)

    def test_a_save_the_browser_cannot_store_is_reported_not_saved(self):
        self.page.open(self.url())
        self.page.driver.execute_script(
            'IDBObjectStore.prototype.put = IDBObjectStore.prototype.add = function () {'
            '  throw new DOMException("full", "QuotaExceededError"); };')
        self.page.keys(' bewaar\nvol\n')
        self.page.wait_for_text('Helaas, de stand is NIET bewaard')
        self.assertFalse(any('OK, uw huidige positie' in row for row in self.page.rows()))
        # The stand the tab keeps loads in the tab.
        self.page.keys('zuid\nlaad\n')
        self.page.wait_for_text('vol.sav')
        self.page.keys('\n')

        def loaded():
            rows = [row.rstrip() for row in self.page.rows()]
            asked = max(i for i, row in enumerate(rows) if row.startswith('Wat nu ? laad'))
            return 'U bent bij de vuurtoren.' in rows[asked:]
        self.page.wait(loaded, 'the stand loaded')

    def test_a_name_another_tab_made_meanwhile_is_not_written_over(self):
        # The other tab's save lands between the game's last listing and its
        # write, in a transaction of its own.
        self.page.open(self.url())
        self.js('const store = Module.zomperPage.storeSave;'
                'Module.zomperPage.storeSave = async (...args) => {'
                '  if (!window.otherSaved) {'
                '    window.otherSaved = true;'
                '    await new Promise((done) => { const r = indexedDB.open("/saves");'
                '      r.onsuccess = () => { const tx = r.result.transaction(["FILE_DATA"], "readwrite");'
                '        tx.objectStore("FILE_DATA").put({timestamp: new Date(), mode: 0o100644,'
                '          contents: new Uint8Array([1, 2, 3])}, "/saves/nieuw.sav");'
                '        tx.oncomplete = () => { r.result.close(); done(); }; }; });'
                '  }'
                '  return store(...args); };')
        self.page.keys(' bewaar\nnieuw\n')
        # Asked about as if it had been there; N keeps the other tab's save.
        self.page.wait_for_text('Deze file bestaat al. Overschrijven ? (J/N)')
        self.assertFalse(any('OK, uw huidige positie' in row for row in self.page.rows()))
        self.page.keys('nander\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')
        kept = self.js(
            'return new Promise((done) => { const r = indexedDB.open("/saves");'
            '  r.onsuccess = () => { const g = r.result.transaction(["FILE_DATA"])'
            '    .objectStore("FILE_DATA").get("/saves/nieuw.sav");'
            '    g.onsuccess = () => done(Array.from(g.result.contents)); }; });')
        self.assertEqual(kept, [1, 2, 3])

    def test_a_connection_the_browser_closed_is_opened_again(self):
        # Site data cleared with the tab open: the browser closes the page's
        # connection to IndexedDB; the next save opens a new one.
        self.page.open(self.url())
        self.page.keys(' bewaar\neen\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')
        origin = self.base.rstrip('/')
        self.cdp('Storage.clearDataForOrigin', {'origin': origin, 'storageTypes': 'indexeddb'})
        time.sleep(0.5)
        self.page.keys('bewaar\ntwee\n')
        self.page.wait(lambda: sum('OK, uw huidige positie' in r for r in self.page.rows()) == 2,
                       'the second save kept')
        self.page.keys('laad\n')
        self.page.wait_for_text('twee.sav')

    def test_two_tabs_never_lose_each_others_saves(self):
        driver = self.page.driver
        self.page.open(self.url())
        first = driver.current_window_handle
        # WebKitGTK's automation browser has no navigator.storage: the page
        # goes without asking there, and the test gives it one to count.
        self.js('window.persisted = 0; const storage = navigator.storage || {};'
                'storage.persist = () => { ++window.persisted; return Promise.resolve(true); };'
                'if (!navigator.storage) Object.defineProperty(navigator, "storage", {value: storage});')
        driver.switch_to.new_window('tab')
        self.page.open(self.url())
        second = driver.current_window_handle
        # The second tab lists the saves (none) and waits for a name ...
        self.page.keys(' bewaar\n')
        self.page.wait_for_text('Onder welke naam wilt u deze stand bewaren?')
        # ... while the first saves under the name it will type.
        driver.switch_to.window(first)
        self.page.keys(' bewaar\neerste\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')
        self.assertEqual(self.js('return window.persisted'), 1)  # asked at the first save
        driver.switch_to.window(second)
        self.page.keys('eerste\n')
        self.page.wait_for_text('Deze file bestaat al. Overschrijven ? (J/N)')
        self.page.keys('ntweede\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')
        driver.switch_to.window(first)
        self.page.keys('bewaar\nderde\n')
        self.page.wait(lambda: sum('OK, uw huidige positie' in r for r in self.page.rows()) == 2,
                       'the second save')
        self.assertEqual(self.js('return window.persisted'), 1)  # and only then
        # A third tab finds all three.
        driver.switch_to.new_window('tab')
        self.page.open(self.url())
        self.page.keys(' laad\n')
        self.page.wait_for_text('eerste.sav')
        self.assertTrue(all(any(name in row for row in self.page.rows())
                            for name in ['derde.sav', 'eerste.sav', 'tweede.sav']))

    def leaving_is_asked(self):
        return self.js('const e = new Event("beforeunload", {cancelable: true});'
                       'window.dispatchEvent(e); return e.defaultPrevented;')

    def test_leaving_asks_first_only_while_there_is_unsaved_play(self):
        self.page.open(self.url())
        self.page.keys('\n')  # Enter at the title
        self.assertScreen('\n')
        self.assertFalse(self.leaving_is_asked(), 'a fresh game')
        self.page.keys('kijk\n')
        self.assertScreen('\nkijk\n')
        self.assertTrue(self.leaving_is_asked(), 'a command played')
        self.page.keys('bewaar\nspel\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')
        self.assertFalse(self.leaving_is_asked(), 'just saved')
        self.page.keys('z\n')
        self.page.wait_for_text('Wat nu ? zuid')
        self.assertTrue(self.leaving_is_asked(), 'played on')
        self.page.keys('stop\nj')
        self.page.wait(lambda: self.js('return zomper.ended()'), 'the end')
        self.assertFalse(self.leaving_is_asked(), 'the game has ended')

    def test_blocked_storage_is_said_at_once_and_saves_still_travel(self):
        # Site data blocked by a setting of the browser's own: Chromium's
        # profile, Firefox's preferences (a Firefox of its own).
        blocked = {'chromium': {'profile.default_content_setting_values.cookies': 2},
                   'firefox': {'network.cookie.cookieBehavior': 2}}
        if ENGINE not in blocked:
            self.skipTest('%s\'s driver takes no setting that blocks site data' % ENGINE)
        self.page.close()
        self.page = Page(self.downloads, prefs=blocked[ENGINE])
        keys = self.first_sale_keys() + 'bewaar\nterm\n'
        reference(keys, self.saves)
        terminal_save = os.path.join(self.saves, 'term.sav')
        self.page.open(self.url())
        note = self.page.driver.find_element(By.ID, 'saves-note')
        self.page.wait(lambda: 'bewaart hier geen standen' in note.text, 'the note')
        # Said once: by the note, a status region, and not by the log as well.
        self.assertEqual(note.get_attribute('role'), 'status')
        self.assertFalse(any('bewaart hier geen standen' in line for line in self.announcements()))
        # A save is refused, honestly, and can be downloaded at once.
        self.page.keys(' bewaar\nvol\n')
        self.page.wait_for_text('Helaas, de stand is NIET bewaard')
        reference(' bewaar\nvol\n', self.saves)
        with open(os.path.join(self.saves, 'vol.sav'), 'rb') as f:
            self.assertEqual(self.download('vol.sav'), f.read())
        # An uploaded save plays in this tab.
        self.page.driver.find_element(By.ID, 'upload').send_keys(terminal_save)
        self.page.wait(lambda: 'term.sav' in note.text, 'the upload')
        self.page.keys('laad\n')
        self.page.wait_for_text('term.sav')
        self.page.keys('\n')
        self.assertShowsLines(described(terminal_save))

    # -- a start that fails, motion, focus and labels ---------------------------

    def test_the_first_paint_shows_the_title_near_the_size_it_is_fitted_to(self):
        # Before the page's script has run (here: never, the script missing),
        # CSS alone lays out the title the page comes with, as large as the
        # script then makes it, give or take the rounding to whole pixels
        # and the controls' real size.
        site = os.path.join(self.scratch, 'site')
        shutil.copytree(os.path.join(BUILD_WEB, SITE), site)
        os.unlink(os.path.join(site, 'zomper.js'))
        server = serve(site)
        box = ('const rows = document.getElementById("rows");'
               'const box = rows.getBoundingClientRect();'
               'return [box.width, box.height, rows.children.length];')
        try:
            for width, height in [(1024, 768), (1600, 900), (800, 1000)]:
                with self.subTest(window='%dx%d' % (width, height)):
                    self.page.driver.set_window_size(width, height)
                    self.page.driver.get('http://127.0.0.1:%d/?seed=%d' % (server.server_port, SEED))
                    self.page.wait(lambda: self.js('return document.readyState') == 'complete',
                                   'the page without its script')
                    first = self.js(box)
                    self.page.open(self.url())
                    fitted = self.js(box)
                    self.assertEqual(first[2], 25)
                    self.assertGreater(first[1], 0, 'the title hidden until the script runs')
                    self.assertAlmostEqual(first[0] / fitted[0], 1, delta=0.08)
                    self.assertAlmostEqual(first[1] / fitted[1], 1, delta=0.08)
        finally:
            server.shutdown()
            server.server_close()

    def test_a_frame_shows_the_title_before_the_script_runs(self):
        # The title stands at its size in a frame (before it is painted)
        # while the page's script has not yet run: its parsing and set-up
        # come after, also when the script is at hand at once (the second
        # load, from the service worker). Every frame is looked at until the
        # script has run: on a loaded machine the browser may draw a frame
        # while the page is still being parsed, before the title is there.
        self.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': (
            'window.__frames = [];'
            'const look = () => {'
            '  const rows = document.getElementById("rows");'
            '  window.__frames.push({ height: rows ? rows.getBoundingClientRect().height : 0,'
            '                         scriptRan: !!window.zomper });'
            '  if (!window.zomper) requestAnimationFrame(look);'
            '};'
            'requestAnimationFrame(look);')})
        for visit in ['first', 'second']:
            with self.subTest(visit=visit):
                self.page.open(self.url())
                self.page.worker_ready()
                frames = self.js('return window.__frames')
                before = [frame for frame in frames if not frame['scriptRan']]
                self.assertTrue(before, 'the script ran before the first frame: %s' % frames)
                self.assertGreater(before[-1]['height'], 0,
                                   'the title not laid out before the script ran: %s' % frames)

    def test_a_start_that_fails_says_why(self):
        site = os.path.join(self.scratch, 'site')
        shutil.copytree(os.path.join(BUILD_WEB, 'site'), site)
        os.unlink(os.path.join(site, 'zomper.wasm'))
        server = serve(site)
        try:
            cases = [('the game missing', dutch('http://127.0.0.1:%d/' % server.server_port), None,
                      'zomper.wasm'),
                     ('no WebAssembly', self.url(), 'delete window.WebAssembly;', 'WebAssembly')]
            for what, url, script, said in cases:
                with self.subTest(what):
                    if script:
                        self.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': script})
                    self.page.driver.get(url)
                    failure = self.page.driver.find_element(By.ID, 'failure')
                    self.page.wait(failure.is_displayed, 'the explanation')
                    self.assertIn(said, failure.text)
                    self.assertIn('zomper kon niet starten', failure.text)
                    # The title the page came with stays above the explanation.
                    self.assertIn('Welkom bij ....', self.page.rows()[1])
        finally:
            server.shutdown()
            server.server_close()

    def test_reduced_motion_stops_the_blink_and_the_focus_ring_stands_out(self):
        self.page.open(self.url())
        self.page.keys(' ')
        animation = ('return getComputedStyle(document.getElementById("cursor"))'
                     '.animationName')
        self.assertEqual(self.js(animation), 'blink')
        self.cdp('Emulation.setEmulatedMedia', {
            'features': [{'name': 'prefers-reduced-motion', 'value': 'reduce'}]})
        self.assertEqual(self.js(animation), 'none')
        rgb = lambda text: tuple(int(v) for v in re.findall(r'\d+', text)[:3])
        page_colour, blue = (0x11, 0x11, 0x11), (0, 0, 0xaa)
        ring = rgb(self.js('return getComputedStyle(document.getElementById("frame")).outlineColor'))
        self.assertEqual(self.js('return getComputedStyle(document.getElementById("frame"))'
                                 '.outlineStyle'), 'solid')
        self.assertGreaterEqual(contrast(ring, page_colour), 3)
        self.assertGreaterEqual(contrast(ring, blue), 3)
        self.page.keys('\ue004')  # Tab to the first control
        focused = self.page.driver.switch_to.active_element
        ring = rgb(focused.value_of_css_property('outline-color'))
        self.assertGreaterEqual(float(focused.value_of_css_property('outline-width')[:-2]), 2)
        self.assertGreaterEqual(contrast(ring, page_colour), 3)
        self.assertGreaterEqual(contrast(ring, rgb(focused.value_of_css_property(
            'background-color'))), 3)

    def test_the_controls_speak_dutch(self):
        driver = self.page.driver
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        self.page.open(self.url())
        keys = [b.text for b in driver.find_elements(By.CSS_SELECTOR, '#keypad button')]
        self.assertEqual(keys, ['Esc', 'Kaart', '↑', '↓', '←', '→', 'Inv', 'Wis'])
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, '.upload span').text,
                         'Stand uploaden…')
        upload = driver.find_element(By.ID, 'upload').rect
        self.assertLessEqual(upload['width'] * upload['height'], 1, 'the browser\'s own picker')
        screen = driver.find_element(By.ID, 'screen')
        self.assertEqual(screen.get_dom_attribute('role'), 'img')
        self.assertIn('Spelscherm', screen.get_dom_attribute('aria-label'))
        self.assertEqual(self.js('return document.documentElement.lang'), 'nl')
        self.assertEqual(self.js('return Module.arguments.slice(-2)'), ['--language', 'nl'])

    def test_english_where_asked_and_the_switch_remembered(self):
        driver = self.page.driver
        state = ('return [document.documentElement.lang, Module.arguments.slice(-2),'
                 '  document.querySelector("#keypad [data-key=f1]").textContent,'
                 '  [...document.querySelectorAll("#language button")].map((b) => b.textContent)]')
        QuietHandler.requests.clear()
        self.page.open(self.base + '?seed=%d&lang=en' % SEED)
        # The game's own texts, and the page's, come from the English file
        # the site fetches (the page comes with the English title before the
        # game draws it, and its switch by each language's own name).
        self.page.wait(lambda: self.js(
            'return performance.getEntriesByName("zomper-game-drawn").length > 0'), 'the game')
        self.assertEqual(self.js(state), ['en', ['--language', 'en'], 'Map', ['Nederlands', 'Deutsch']])
        self.page.wait_for_text('Welcome to ....')
        self.assertEqual(QuietHandler.requests['/zomper-en.cat'], 1)
        self.assertEqual(self.js('return document.getElementById("update").textContent'),
                         'New version available: reload to update. Reload')
        # The game's own yes is Y in English: the reading view's answers say so.
        driver.find_element(By.ID, 'view').click()
        self.page.keys(' quit\n')
        self.page.wait(lambda: [b.text for b in self.answers()] == ['Y', 'N'], 'Y and N')
        self.answers()[0].click()
        self.page.wait(lambda: self.js('return zomper.ended()'), 'the end')
        driver.find_element(By.ID, 'view').click()
        # The switch starts the page again in the other language, and is kept.
        driver.find_element(By.CSS_SELECTOR, '#language button[lang=nl]').click()
        self.page.wait(lambda: 'lang=nl' in driver.current_url, 'the page again')
        self.page.wait(lambda: self.js('return document.documentElement.lang') == 'nl', 'Dutch')
        # (The game's arguments are set once its script runs, before its first screen.)
        self.page.wait(lambda: self.page.rows()[1].strip() != '', 'the first screen')
        self.assertEqual(self.js(state), ['nl', ['--language', 'nl'], 'Kaart', ['Deutsch', 'English']])
        driver.find_element(By.CSS_SELECTOR, '#language button[lang=en]').click()
        self.page.wait(lambda: 'lang=en' in driver.current_url, 'the page again')
        self.page.open(self.base + '?seed=%d' % SEED)
        self.assertEqual(self.js(state)[0], 'en')

    def test_a_first_visit_takes_the_first_of_the_browsers_languages_the_page_has(self):
        if ENGINE != 'chromium':
            self.skipTest("the browser's languages are set through a setting of Chromium's profile")
        state = ('return [document.documentElement.lang, Module.arguments.slice(-2),'
                 '  document.querySelector("#keypad [data-key=f1]").textContent]')
        for languages, expected in [('fr-FR,en-GB,nl', ['en', ['--language', 'en'], 'Map']),
                                    ('fr,de-AT', ['de', ['--language', 'de'], 'Karte']),
                                    ('fr,es-ES', ['nl', ['--language', 'nl'], 'Kaart'])]:
            with self.subTest(languages):
                self.page.close()
                self.page = Page(self.downloads, prefs={'intl.accept_languages': languages})
                self.page.open(self.base + '?seed=%d' % SEED)
                self.page.wait(lambda: self.js(
                    'return performance.getEntriesByName("zomper-game-drawn").length > 0'),
                    'the game')
                self.assertEqual(self.js(state), expected)
                title, _ = reference('', self.saves, language=expected[0])
                self.assertEqual(self.page.rows()[:23], title[:23])

    def test_a_language_file_that_cannot_be_had_is_said_in_its_language(self):
        # A translation chosen, its file broken or out of reach: the game
        # plays in Dutch under <html lang="nl">, the page's controls Dutch
        # too, and the page says why in the language chosen (the words the
        # build gave the page from po/LL.po: the page keeps them, since
        # every other word of the language comes in that file). Each way a
        # file fails in English; the file missing in each language.
        with open(os.path.join(BUILD_WEB, 'languages', 'page-languages.json'), encoding='utf-8') as f:
            kept = json.load(f)
        with open(os.path.join(BUILD_WEB, SITE, 'zomper-en.cat'), 'rb') as f:
            whole = f.read()
        cases = [('en', 'missing', None), ('en', 'truncated', whole[:len(whole) // 2]),
                 ('en', 'empty', b''), ('en', 'random bytes', random.Random(28).randbytes(4096)),
                 ('en', 'offline', whole)]
        cases += [(code, 'missing', None) for code in sorted(kept) if code != 'en']
        state = ('return [document.documentElement.lang, Module.arguments.slice(-2),'
                 '  document.querySelector("#keypad [data-key=f1]").textContent]')
        for code, name, contents in cases:
            with self.subTest(code=code, case=name):
                said = kept[code]['languageMissing'].replace('{1}', code)
                site = os.path.join(self.scratch, 'language-%s-%s' % (code, name.replace(' ', '-')))
                shutil.copytree(os.path.join(BUILD_WEB, SITE), site)
                if contents is None:
                    os.unlink(os.path.join(site, 'zomper-%s.cat' % code))
                else:
                    with open(os.path.join(site, 'zomper-%s.cat' % code), 'wb') as f:
                        f.write(contents)
                server = serve(site)
                base = 'http://127.0.0.1:%d/' % server.server_port
                try:
                    if name == 'offline':
                        # Played once in Dutch, which never fetches the English;
                        # then without the server.
                        self.page.open(base + '?seed=%d&lang=nl' % SEED)
                        self.page.worker_ready()
                        server.shutdown()
                        server.server_close()
                        server = None
                    self.page.open(base + '?seed=%d&lang=%s' % (SEED, code))
                    note = self.page.driver.find_element(By.ID, 'language-note')
                    self.page.wait(note.is_displayed, 'the note')
                    self.assertEqual(note.text, said)
                    self.assertEqual(note.get_dom_attribute('lang'), code)
                    self.assertEqual(self.js(state), ['nl', ['--language', code], 'Kaart'])
                    self.page.wait_for_text('Welkom bij ....')
                    self.page.keys(' z\n')
                    self.assertScreen(' z\n')
                finally:
                    if server:
                        server.shutdown()
                        server.server_close()
        # Where the file is had, nothing is said.
        self.page.open(self.base + '?seed=%d&lang=en' % SEED)
        self.page.wait_for_text('Welcome to ....')
        self.assertFalse(self.page.driver.find_element(By.ID, 'language-note').is_displayed())
        self.assertEqual(self.js('return document.documentElement.lang'), 'en')

    # -- the start -----------------------------------------------------------

    # The languages whose first visit is still over 100 KB, with why; the
    # list only shrinks (a language within the bound fails until taken out).
    OVER_100_KB = {'en': 'the Dutch texts travel in the wasm beside the English file',
                   'de': 'the Dutch texts travel in the wasm beside the German file'}

    def test_a_first_visit_in_each_language_stays_within_100_kb(self):
        # Every file the page and its worker fetch on a first visit, gzip -9
        # as a host would send it, of the page players get (site/, whichever
        # build this run plays); not the icons, which the browser asks for
        # to offer the install (Chromium at once). A language's file comes
        # only where it is chosen.
        with open(os.path.join(BUILD_WEB, 'languages', 'page-languages.json'), encoding='utf-8') as f:
            codes = ['nl'] + sorted(json.load(f))
        for code in codes:
            with self.subTest(code):
                site = os.path.join(self.scratch, 'first-visit-' + code)
                shutil.copytree(os.path.join(BUILD_WEB, SITE), site)
                server = serve(site)
                QuietHandler.fetched.clear()
                try:
                    self.page.open('http://127.0.0.1:%d/?seed=%d&lang=%s'
                                   % (server.server_port, SEED, code))
                    self.page.wait(lambda: self.js('return performance.getEntriesByName('
                                                   '"zomper-game-drawn").length > 0'), 'the game')
                    self.page.worker_ready()
                finally:
                    server.shutdown()
                    server.server_close()
                fetched = sorted('index.html' if p == '/' else p.lstrip('/')
                                 for p in QuietHandler.fetched if not p.startswith('/icon-'))
                self.assertEqual([f for f in fetched if f.endswith('.cat')],
                                 [] if code == 'nl' else ['zomper-%s.cat' % code])
                sizes = {}
                for name in fetched:
                    with open(os.path.join(BUILD_WEB, 'site', name), 'rb') as f:
                        sizes[name] = len(gzip.compress(f.read(), compresslevel=9))
                total = sum(sizes.values())
                if code in self.OVER_100_KB:
                    self.assertGreater(total, 100_000, '%s is within 100 KB now: take it out of '
                                       'OVER_100_KB (%s)' % (code, sizes))
                else:
                    self.assertLessEqual(total, 100_000, sizes)

    def test_the_wasm_is_fetched_once_whatever_type_it_is_served_as(self):
        # A host that does not know the type serves it as bytes: the page
        # compiles that same response instead of asking again.
        for wasm_type in ['application/wasm', 'application/octet-stream']:
            with self.subTest(wasm_type=wasm_type):
                QuietHandler.wasm_type = wasm_type
                if wasm_type != 'application/wasm':
                    self.page.forget_workers()  # not the first case's files, kept
                QuietHandler.requests.clear()
                try:
                    self.page.open(self.url())
                    self.page.keys(' z\n')
                    self.assertScreen(' z\n')
                finally:
                    QuietHandler.wasm_type = 'application/wasm'
                self.assertEqual(QuietHandler.requests['/zomper.wasm'], 1)

    # -- installed, and offline ---------------------------------------------

    def serve_copy(self):
        """The site copied and served on a server of its own, which a case may stop."""
        site = os.path.join(self.scratch, 'site')
        shutil.copytree(os.path.join(BUILD_WEB, SITE), site)
        server = serve(site)
        return site, server, 'http://127.0.0.1:%d/' % server.server_port

    def test_chromium_finds_the_page_installable(self):
        self.page.open(self.url())
        self.page.worker_ready()
        got = self.cdp('Page.getInstallabilityErrors', {})
        self.assertEqual(got['installabilityErrors'], [])
        # The icons are those the manifest says, the title in the screen's colours.
        for name, side in [('icon-192.png', 192), ('icon-512.png', 512),
                           ('icon-maskable-512.png', 512)]:
            with self.subTest(name):
                with open(os.path.join(BUILD_WEB, SITE, name), 'rb') as f:
                    width, height, pixel = png_pixels(f.read())
                self.assertEqual((width, height), (side, side))
                self.assertEqual(pixel(0, 0)[:3], (0, 0, 0xaa))
                self.assertTrue(any(min(pixel(x, side // 2)[:3]) >= 0xf0 for x in range(side)),
                                'no white across the middle')

    def kept_files(self):
        """The files in the worker's cache (not what the page hands over), by path."""
        return self.page.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'caches.keys().then((keys) => Promise.all(keys'
            '  .filter((k) => k.startsWith("zomper-") && k !== "zomper-handed-over")'
            '  .map((k) => caches.open(k).then((c) => c.keys()))))'
            '  .then((lists) => done([].concat(...lists).map((r) => new URL(r.url).pathname)'
            '    .sort()), () => done(null));')

    def test_a_first_visit_fetches_each_file_once_and_a_repeat_visit_only_the_workers_check(self):
        # The server sends no-store: the browser keeps nothing of its own.
        QuietHandler.log.clear()
        self.page.open(self.url())
        self.page.keys(' ')
        self.assertScreen(' ')
        self.page.worker_ready()
        installed = ['/', '/icon-192.png', '/manifest.webmanifest', '/zomper.js', '/zomper.wasm']
        self.page.wait(lambda: self.kept_files() == installed, 'the files kept')
        by_worker = [path for path, worker in QuietHandler.log if worker]
        # What the page fetched it handed to the worker; the page itself, the
        # manifest and the icon, which the browser fetches, the worker fetches again.
        self.assertEqual([path for path, _ in QuietHandler.log].count('/zomper.wasm'), 1)
        self.assertEqual([path for path, _ in QuietHandler.log].count('/zomper.js'), 1)
        self.assertEqual(sorted(set(by_worker)), ['/', '/icon-192.png', '/manifest.webmanifest'])
        for visit in range(2):
            with self.subTest(visit=visit + 2):
                QuietHandler.log.clear()
                self.page.open(self.url())
                self.page.keys(' ')
                self.assertScreen(' ')
                time.sleep(1)  # what the browser fetches after the game has started
                self.assertLessEqual(set(path for path, _ in QuietHandler.log), {'/sw.js'})

    def test_a_language_file_fetched_before_the_worker_is_kept_through_an_update(self):
        site, server, base = self.serve_copy()
        try:
            english = base + '?seed=%d&lang=en' % SEED
            QuietHandler.log.clear()
            self.page.open(english)
            self.page.keys(' ')
            rows, _ = reference(' ', self.saves, language='en')
            self.assertEqual(self.page.wait_for_screen(rows)[0], rows)
            # Fetched while the page had no worker yet, then handed to it.
            self.assertIn(('/zomper-en.cat', False), QuietHandler.log)
            self.page.worker_ready()
            self.page.wait(lambda: '/zomper-en.cat' in (self.kept_files() or []),
                           'the English kept')
            # A new build deployed (its worker differs): the English goes into
            # the new cache from the old one, not fetched again.
            with open(os.path.join(site, 'sw.js'), encoding='utf-8') as f:
                worker = f.read()
            changed = re.sub(r'(VERSION\s*=\s*["\'])', r'\g<1>2', worker, count=1)
            self.assertNotEqual(changed, worker)
            with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as f:
                f.write(changed)
            old_caches = self.js('return caches.keys()')
            QuietHandler.log.clear()
            self.js('navigator.serviceWorker.getRegistration().then((r) => r.update());')
            self.page.wait(lambda: self.js('return caches.keys()') != old_caches and
                           self.js('return caches.keys()').__len__() == 1, 'the new version')
            self.assertIn('/zomper-en.cat', self.kept_files())
            self.assertNotIn('/zomper-en.cat', [path for path, _ in QuietHandler.log])
            # And it plays in English without the server.
            server.shutdown()
            server.server_close()
            server = None
            self.page.open(english)
            self.page.keys(' ')
            self.assertEqual(self.page.wait_for_screen(rows)[0], rows)
        finally:
            if server:
                server.shutdown()
                server.server_close()

    def test_after_one_visit_the_page_plays_without_the_server(self):
        _, server, base = self.serve_copy()
        self.page.open(base + '?seed=%d' % SEED)
        self.page.worker_ready()
        server.shutdown()
        server.server_close()
        self.page.open(base + '?seed=%d' % SEED)
        self.page.keys(' z\n')
        self.assertScreen(' z\n')
        self.page.keys('bewaar\nschijf\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')

    def test_a_new_version_is_announced_and_the_game_plays_on(self):
        site, server, base = self.serve_copy()
        try:
            self.page.open(base + '?seed=%d' % SEED)
            self.page.worker_ready()
            notice = self.page.driver.find_element(By.ID, 'update')
            self.page.keys(' z\n')
            self.assertScreen(' z\n')
            self.assertFalse(notice.is_displayed(), 'a first visit is no new version')
            self.js('window.__stillHere = true;')
            # A new build deployed: its page and so its worker differ.
            # (The worker is minified: its version is VERSION="..." there.)
            for name, old, new in [('index.html', r'<main>', '<main data-build="2">'),
                                   ('sw.js', r'(VERSION\s*=\s*["\'])', r'\g<1>2')]:
                with open(os.path.join(site, name), encoding='utf-8') as f:
                    text = f.read()
                changed = re.sub(old, new, text, count=1)
                self.assertNotEqual(changed, text, name)
                with open(os.path.join(site, name), 'w', encoding='utf-8') as f:
                    f.write(changed)
            self.js('navigator.serviceWorker.getRegistration().then((r) => r.update());')
            self.page.wait(notice.is_displayed, 'the notice of a new version')
            self.assertIn('Nieuwe versie: herlaad om bij te werken', notice.text)
            self.assertTrue(self.js('return window.__stillHere === true'), 'the page reloaded')
            self.page.keys('kijk\n')
            self.assertScreen(' z\nkijk\n')
            # The next load is the new build, from the new worker's files.
            server.shutdown()
            server.server_close()
            server = None
            self.page.driver.switch_to.new_window('tab')
            self.page.open(base + '?seed=%d' % SEED)
            self.assertEqual(self.js('return document.querySelector("main").dataset.build'), '2')
            self.assertFalse(self.page.driver.find_element(By.ID, 'update').is_displayed())
        finally:
            if server:
                server.shutdown()
                server.server_close()

    # -- the page in one file ------------------------------------------------

    def test_the_single_file_page_plays_from_disk(self):
        # Alone in a folder: nothing beside it to load.
        page_file = os.path.join(self.scratch, 'zomper.html')
        shutil.copy(os.path.join(BUILD_WEB, 'zomper.html'), page_file)
        self.page.open(dutch('file://' + page_file + '?seed=%d' % SEED))
        # Nothing of the app to install: no manifest, no worker, no notice of versions.
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"link[rel=manifest], #update").length'), 0)
        self.page.keys(' z\n')
        self.assertScreen(' z\n')
        self.page.keys('bewaar\nschijf\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')


# Faults of the page that these cases find in one engine, not yet mended:
# there the case is expected to fail (and fails the run once it passes, to
# be taken out of this list). The engine, the case: what it finds.
KNOWN_FAULTS = {}
# Cases whose result in one engine says nothing of the page: skipped there.
UNSOUND = {
    ('firefox', 'test_zooming_in_never_makes_the_text_smaller'):
        'a size and a pixel ratio emulated together over BiDi give fits that vary from '
        'run to run (2 of 3 runs failed, each at another step)',
}


def main():
    global BUILD_WEB, REFERENCE, ENGINE, SITE
    arguments = sys.argv[1:]

    def option(name, default):
        if name not in arguments:
            return default
        at = arguments.index(name)
        value = arguments[at + 1] if at + 1 < len(arguments) else ''
        del arguments[at:at + 2]
        return value

    ENGINE = option('--engine', ENGINE)
    SITE = option('--site', SITE)
    if len(arguments) < 2 or ENGINE not in ENGINES or SITE not in SITES:
        sys.exit(__doc__)
    BUILD_WEB, REFERENCE = os.path.abspath(arguments[0]), os.path.abspath(arguments[1])
    for (engine, name), fault in KNOWN_FAULTS.items():
        if engine == ENGINE:
            print('known in %s, expected to fail: %s: %s' % (engine, name, fault), file=sys.stderr)
            setattr(PageTest, name, unittest.expectedFailure(getattr(PageTest, name)))
    for (engine, name), why in UNSOUND.items():
        if engine == ENGINE:
            setattr(PageTest, name, unittest.skip(why)(getattr(PageTest, name)))
    unittest.main(argv=[sys.argv[0]] + arguments[2:])


if __name__ == '__main__':
    main()
