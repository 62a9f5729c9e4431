"""The browser edition in headless Chromium or in WebKitGTK, driven by real
keyboard events.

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
is chromium (the default; Debian's chromium and chromium-driver) or webkit
(Debian's webkit2gtk-driver, WebKitWebDriver driving WebKitGTK's MiniBrowser;
it needs an X display: run it under xvfb-run). The cases that need Chromium's
DevTools protocol (touch and input-method emulation) are skipped on WebKit,
and say so; a download is read there from the link the page clicks.
"""

import collections
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

BUILD_WEB = None
REFERENCE = None
ENGINE = 'chromium'
ENGINES = ('chromium', 'webkit')
SITE = 'site'
SITES = ('site', 'checked')
WEBKIT_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
SEED = 14  # a seed whose first day is short

NAMED_KEYS = {
    '{up}': Keys.ARROW_UP, '{down}': Keys.ARROW_DOWN, '{left}': Keys.ARROW_LEFT,
    '{right}': Keys.ARROW_RIGHT, '{ins}': Keys.INSERT, '{del}': Keys.DELETE,
    '{esc}': Keys.ESCAPE, '{bs}': Keys.BACKSPACE, '{f1}': Keys.F1, '\n': Keys.ENTER,
}
KEY_PATTERN = re.compile(r'\{[a-z0-9]+\}|\n|[^{\n]+')


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The site as a static host serves it, nothing cached; counts the requests."""
    requests = collections.Counter()  # by path
    wasm_type = 'application/wasm'

    def log_message(self, *args):
        pass

    def send_head(self):
        QuietHandler.requests[self.path.split('?')[0]] += 1
        return super().send_head()

    def guess_type(self, path):
        return QuietHandler.wasm_type if str(path).endswith('.wasm') else super().guess_type(path)

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def reference(keys, save_dir, seed=SEED):
    """The rows and cursor of the headless game after `keys`, saves in save_dir."""
    out = subprocess.run([REFERENCE, 'play', str(seed), save_dir], input=keys.encode(),
                         capture_output=True, check=True).stdout.decode()
    lines = out.split('\n')
    _, row, column, visible = lines[25].split()
    return lines[:25], {'row': int(row), 'column': int(column), 'visible': visible == '1'}


def first_day_commands(seed=SEED):
    out = subprocess.run([REFERENCE, 'firstday', str(seed)], capture_output=True,
                         check=True).stdout.decode()
    return out.splitlines()


def described(save_file):
    """The rows that `look` and the inventory show after loading save_file."""
    out = subprocess.run([REFERENCE, 'describe', save_file], capture_output=True,
                         check=True).stdout.decode()
    return out.rstrip('\n').split('\n')


def no_devtools_protocol(command, *args):
    raise unittest.SkipTest('%s needs Chromium\'s DevTools protocol, which %s has not'
                            % (command, ENGINE))


class Page:
    """One browser with a fresh profile, and the keys and screen of the page."""

    def __init__(self, downloads):
        self.profile = tempfile.mkdtemp(prefix='zomper-%s-' % ENGINE)
        if ENGINE == 'webkit':
            self.driver = self.webkit()
        else:
            self.driver = self.chromium(downloads)

    def chromium(self, downloads):
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ['--headless', '--disable-gpu', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update',
                         '--disable-sync', '--user-data-dir=' + self.profile,
                         '--window-size=1024,768']:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': downloads, 'eventsEnabled': True})
        return driver

    def webkit(self):
        # An automation session of MiniBrowser keeps its site data in memory:
        # every Page starts without saves, as a fresh Chromium profile does.
        options = WebKitGTKOptions()
        options.binary_location = WEBKIT_BROWSER
        options.add_argument('--automation')
        with warnings.catch_warnings():  # Selenium's own WebKitGTK class uses its old names
            warnings.simplefilter('ignore', DeprecationWarning)
            driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver',
                                         options=options, service_log_path=os.devnull)
        driver.set_window_size(1024, 768)
        # A case that reaches for the DevTools protocol is skipped, with the reason.
        driver.execute_cdp_cmd = no_devtools_protocol
        return driver

    def cdp(self, command, parameters):
        """A command of Chromium's DevTools protocol; the case is skipped elsewhere."""
        if ENGINE != 'chromium':
            no_devtools_protocol(command)
        return self.driver.execute_cdp_cmd(command, parameters)

    # Downloads: Chromium writes them into the test's folder (the DevTools
    # protocol sets it); WebKitGTK's automation offers no download folder, so
    # there the link the page clicks is taken and the bytes behind it read.
    def catch_downloads(self):
        if ENGINE == 'webkit':
            self.driver.execute_script(
                'window.__downloads = [];'
                'HTMLAnchorElement.prototype.click = function () {'
                '  __downloads.push({ name: this.download, href: this.href }); };')

    def caught_download(self, name, timeout=10):
        end = time.monotonic() + timeout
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

    def wait(self, condition, what, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.02)
        raise AssertionError('timed out waiting for ' + what + ':\n' + '\n'.join(self.rows()))

    def wait_for_screen(self, expected_rows, expected_cursor=None, timeout=20):
        try:
            self.wait(lambda: self.rows() == expected_rows and
                      (expected_cursor is None or self.cursor() == expected_cursor),
                      'the expected screen', timeout)
        except AssertionError:
            pass  # the comparison below shows the difference
        return self.rows(), self.cursor()

    def wait_for_text(self, text, timeout=20):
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
        return self.base + '?seed=%d' % seed

    def assertScreen(self, keys_so_far):
        """The page shows what the terminal edition's engine shows after the same keys."""
        rows, cursor = reference(keys_so_far, self.saves)
        shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor)
        self.assertEqual(shown_rows, rows)
        self.assertEqual(shown_cursor, cursor)

    def download(self, name):
        self.page.driver.find_element(By.ID, 'save-list').click()
        self.page.driver.execute_script(
            'const l = document.getElementById("save-list"); l.value = arguments[0];', name)
        self.page.catch_downloads()
        self.page.driver.find_element(By.ID, 'download').click()
        if ENGINE == 'webkit':
            got = self.page.caught_download(name)
            self.assertIsNotNone(got, 'no download of ' + name)
            return got
        path = os.path.join(self.downloads, name)
        end = time.monotonic() + 10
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
            'return Array.from(document.getElementById("announce").children)'
            '.map(e => e.textContent)')

    def test_new_lines_are_announced_for_screen_readers(self):
        self.page.open(self.url())
        self.page.wait(lambda: self.announcements(), 'the first announcement')
        self.assertEqual(self.announcements()[-1].split('\n')[0], 'Welkom bij ....')
        self.page.keys(' z\n')
        self.page.wait_for_text('U gaat naar het zuiden.')
        self.assertEqual(self.announcements()[-1].split('\n'), [
            'Wat nu ? zuid', 'U gaat naar het zuiden.', 'U staat bij de reddingboot.',
            'In een hutje hier verkoopt men overtochten naar Vlieland. Wie wil daar nu heen?',
            'U kunt noord, zuid, west, zo en in.', 'Wat nu ?'])
        count = len(self.announcements())
        self.page.keys('ki')  # typing is the screen reader's own echo
        self.page.wait_for_text('Wat nu ? ki')
        self.page.keys('{f1}')
        self.page.wait_for_text('Plaatsbepalingen')
        self.page.keys('x')  # the screen put back is not read again
        self.page.wait(lambda: not any('Plaatsbepalingen' in r for r in self.page.rows()),
                       'the map gone')
        self.assertEqual(len(self.announcements()), count + 1)
        self.assertIn('TEXEL', self.announcements()[-1])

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
        self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'touch-keys')
        self.page.cdp('Input.insertText', {'text': 'kij'})
        self.assertScreen(' kij')
        for name in ['f1', 'left', 'left', 'del', 'ins', 'esc']:
            keypad.find_element(By.CSS_SELECTOR, '[data-key="%s"]' % name).click()
        self.assertScreen(' kij{f1}{left}{left}{del}{ins}{esc}')
        self.assertEqual(driver.switch_to.active_element.get_attribute('id'), 'touch-keys')

    def test_keys_typed_while_the_game_is_busy_are_kept_in_order(self):
        # The whole first day typed at once, as fast as the browser delivers the keys.
        self.page.open(self.url())
        keys = ' ' + ''.join(line + '\n' for line in first_day_commands())
        self.page.keys(keys)
        rows, cursor = reference(keys, self.saves)
        self.assertIn('U bent nu in uw eigen huis.', [row.rstrip() for row in rows])
        shown_rows, shown_cursor = self.page.wait_for_screen(rows, cursor, timeout=60)
        self.assertEqual(shown_rows, rows)
        self.assertEqual(shown_cursor, cursor)

    def test_the_whole_game_won_up_to_the_diploma(self):
        self.page.open(self.url())
        keys = ' ' + subprocess.run([REFERENCE, 'game', str(SEED)], capture_output=True,
                                    check=True).stdout.decode()
        self.page.keys(keys)
        self.page.wait(lambda: self.page.driver.execute_script('return zomper.ended()'),
                       'the end of the program', timeout=120)
        rows, _ = reference(keys, self.saves)
        self.assertTrue(any('D I P L O M A' in row for row in rows))
        self.assertEqual(self.page.rows(), rows)
        self.assertTrue(self.page.driver.find_element(By.ID, 'again').is_displayed())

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
        self.page.keys('x')  # keys after the end change nothing
        self.assertEqual(self.page.rows(), rows)
        again.click()
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'a new title')

    def test_a_restart_inside_a_turn_starts_over_from_the_title(self):
        self.page.open(self.url())
        self.page.keys(' z\nherstart\nj')
        self.page.wait(lambda: 'Welkom bij ....' in self.page.rows()[1], 'the title again')
        self.page.keys(' ')
        self.assertScreen(' z\nherstart\nj ')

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

    def test_a_save_the_browser_cannot_store_is_reported_not_saved(self):
        self.page.open(self.url())
        self.page.driver.execute_script(
            'IDBObjectStore.prototype.put = function () {'
            '  throw new DOMException("full", "QuotaExceededError"); };')
        self.page.keys(' bewaar\nvol\n')
        self.page.wait_for_text('Helaas, de stand is NIET bewaard')
        self.assertFalse(any('OK, uw huidige positie' in row for row in self.page.rows()))
        self.page.keys('laad\n')
        self.page.wait_for_text('Er zijn geen files te laden.')

    # -- the start -----------------------------------------------------------

    def test_the_wasm_is_fetched_once_whatever_type_it_is_served_as(self):
        # A host that does not know the type serves it as bytes: the page
        # compiles that same response instead of asking again.
        for wasm_type in ['application/wasm', 'application/octet-stream']:
            with self.subTest(wasm_type=wasm_type):
                QuietHandler.wasm_type = wasm_type
                QuietHandler.requests.clear()
                try:
                    self.page.open(self.url())
                    self.page.keys(' z\n')
                    self.assertScreen(' z\n')
                finally:
                    QuietHandler.wasm_type = 'application/wasm'
                self.assertEqual(QuietHandler.requests['/zomper.wasm'], 1)

    # -- the page in one file ------------------------------------------------

    def test_the_single_file_page_plays_from_disk(self):
        # Alone in a folder: nothing beside it to load.
        page_file = os.path.join(self.scratch, 'zomper.html')
        shutil.copy(os.path.join(BUILD_WEB, 'zomper.html'), page_file)
        self.page.open('file://' + page_file + '?seed=%d' % SEED)
        self.page.keys(' z\n')
        self.assertScreen(' z\n')
        self.page.keys('bewaar\nschijf\n')
        self.page.wait_for_text('OK, uw huidige positie is bewaard.')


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
    unittest.main(argv=[sys.argv[0]] + arguments[2:])


if __name__ == '__main__':
    main()
