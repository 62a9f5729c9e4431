"""The browsers the Selenium tests and the benchmark drive, started the same
way for each: Debian's headless Chromium with a profile of its own,
WebKitGTK's MiniBrowser through WebKitWebDriver (under an X display), and
Firefox ESR through puppeteer-core over WebDriver BiDi (bidi.mjs), each in a
window of 1024 x 768."""

import atexit
import base64
import json
import os
import re
import subprocess
import threading
import warnings

from selenium import webdriver
from selenium.common.exceptions import (JavascriptException, NoAlertPresentException,
                                        NoSuchElementException,
                                        StaleElementReferenceException, WebDriverException)
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webelement import WebElement
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

WEBKIT_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'


# The page speaks the browser's language on a first visit; the browsers
# here are a Dutch player's.
LANGUAGE = 'nl'


def chromium(profile, prefs=None):
    options = webdriver.ChromeOptions()
    options.add_experimental_option('prefs', dict({'intl.accept_languages': LANGUAGE},
                                                  **(prefs or {})))
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--user-data-dir=' + profile,
                     '--window-size=1024,768']:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def webkit():
    # An automation session of MiniBrowser keeps its site data in memory:
    # every session starts without saves, as a fresh Chromium profile does.
    options = WebKitGTKOptions()
    options.binary_location = WEBKIT_BROWSER
    options.add_argument('--automation')
    with warnings.catch_warnings():  # Selenium's own WebKitGTK class uses its old names
        warnings.simplefilter('ignore', DeprecationWarning)
        driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver',
                                     options=options, service_log_path=os.devnull)
    driver.set_window_size(1024, 768)
    return driver


# Firefox ESR: no WebDriver of Debian's drives it (there is no geckodriver),
# so puppeteer-core does, over WebDriver BiDi, in a Node process (bidi.mjs)
# that takes commands from here. FirefoxDriver is the part of Selenium's
# WebDriver the tests use; one Firefox serves the run, each driver a browser
# context of its own (no site data, as a fresh profile).

class NoCounterpart(WebDriverException):
    """A command of the DevTools protocol that Firefox's driver cannot give."""


# The DevTools commands taken over WebDriver BiDi (bidi.mjs says how).
CDP_IN_BIDI = ('Emulation.setDeviceMetricsOverride', 'Emulation.setTouchEmulationEnabled',
               'Input.insertText', 'Page.addScriptToEvaluateOnNewDocument',
               'Page.captureScreenshot')
# Why the others are not.
CDP_MISSING = {
    'Accessibility.getFullAXTree': 'BiDi has no accessibility tree',
    'Emulation.setEmulatedMedia': 'BiDi emulates no media features (prefers-reduced-motion)',
    'Input.imeSetComposition': 'BiDi has no input method composition',
    'Page.getInstallabilityErrors': 'installability is Chromium\'s own check',
    'Storage.clearDataForOrigin': 'BiDi deletes cookies only, not IndexedDB',
}


class FirefoxElement(WebElement):
    """An element of the page, kept by bidi.mjs."""

    def __init__(self, driver, reference):
        super().__init__(driver, reference['__element'])
        self._reference = reference

    def _call(self, script, *args):
        return self._parent._command('call', element=self._reference, script=script,
                                     args=list(args))

    def click(self):
        self._parent._command('click', element=self._reference)

    def send_keys(self, *value):
        self._parent._command('sendKeys', element=self._reference, text=''.join(value))

    def clear(self):
        self._call('arguments[0].value = "";')

    @property
    def text(self):
        # The rendered text, as Selenium gives it: none of a hidden element.
        return self._call('const e = arguments[0];'
                          'if (!e.checkVisibility({checkVisibilityCSS: true})) return "";'
                          'return e.innerText.replace(/\\u00a0/g, " ").trim();')

    @property
    def accessible_name(self):
        # The name of a control by the ARIA rules for one with its name from
        # its content (a button, a link): aria-labelledby, aria-label, then
        # its text (BiDi has no accessibility tree to ask).
        return self._call(
            'const e = arguments[0], by = e.getAttribute("aria-labelledby");'
            'if (by) return by.split(/\\s+/).map((id) => {'
            '  const l = document.getElementById(id); return l ? l.textContent : ""; })'
            '  .join(" ").trim();'
            'const label = (e.getAttribute("aria-label") || "").trim();'
            'if (label) return label;'
            'if (e.labels && e.labels.length) return e.labels[0].textContent.trim();'
            'return (e.textContent || e.getAttribute("title") || "").replace(/\\s+/g, " ").trim();')

    @property
    def tag_name(self):
        return self._call('return arguments[0].tagName.toLowerCase();')

    def get_attribute(self, name):
        return self._call(
            'const e = arguments[0], n = arguments[1];'
            'const flags = ["hidden", "disabled", "checked", "selected", "readonly",'
            '  "required", "multiple", "autofocus", "open"];'
            'if (flags.includes(n)) return e.hasAttribute(n) || e[n] === true ? "true" : null;'
            'const p = n === "class" ? e.className : e[n];'
            'if (p !== undefined && p !== null && typeof p !== "object" && typeof p !== "function")'
            '  return p === false ? null : String(p);'
            'return e.getAttribute(n);', name)

    def get_dom_attribute(self, name):
        return self._call('return arguments[0].getAttribute(arguments[1]);', name)

    def get_property(self, name):
        return self._call('return arguments[0][arguments[1]];', name)

    def is_displayed(self):
        return self._call(
            'const e = arguments[0];'
            'if (!e.checkVisibility({checkOpacity: true, checkVisibilityCSS: true})) return false;'
            'const r = e.getBoundingClientRect();'
            'return r.width > 0 && r.height > 0 ||'
            '  Array.from(e.querySelectorAll("*")).some((c) => {'
            '    const b = c.getBoundingClientRect(); return b.width > 0 && b.height > 0; });')

    def is_enabled(self):
        return self._call('return !arguments[0].disabled;')

    def is_selected(self):
        return self._call('return !!(arguments[0].checked || arguments[0].selected);')

    def value_of_css_property(self, name):
        # Colours as Selenium gives them: rgba(r, g, b, a).
        value = self._call('return getComputedStyle(arguments[0]).getPropertyValue(arguments[1]);',
                           name)
        rgb = re.fullmatch(r'rgb\((\d+), (\d+), (\d+)\)', value or '')
        return 'rgba(%s, %s, %s, 1)' % rgb.groups() if rgb else value

    @property
    def rect(self):
        return self._call('const r = arguments[0].getBoundingClientRect();'
                          'return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,'
                          '        height: r.height};')

    @property
    def size(self):
        rect = self.rect
        return {'width': rect['width'], 'height': rect['height']}

    @property
    def location(self):
        rect = self.rect
        return {'x': round(rect['x']), 'y': round(rect['y'])}

    def find_element(self, by=By.ID, value=None):
        found = self._parent._find(by, value, self._reference, False)
        if found is None:
            raise NoSuchElementException('no element %s %s' % (by, value))
        return found

    def find_elements(self, by=By.ID, value=None):
        return self._parent._find(by, value, self._reference, True)


class FirefoxAlert:
    def __init__(self, driver):
        self._driver = driver
        self.text = driver._command('alertText')

    def accept(self):
        self._driver._command('answerAlert', accept=True)

    def dismiss(self):
        self._driver._command('answerAlert', accept=False)


class FirefoxSwitchTo:
    def __init__(self, driver):
        self._driver = driver

    @property
    def alert(self):
        return FirefoxAlert(self._driver)

    @property
    def active_element(self):
        return self._driver._wrap(self._driver._command('active'))

    def new_window(self, kind='tab'):
        self._driver._command('switchTo', window=self._driver._command('newWindow'))

    def window(self, handle):
        self._driver._command('switchTo', window=handle)


class FirefoxDriver:
    bridge = None
    lock = threading.Lock()
    serial = 0

    def __init__(self, prefs=None):
        if FirefoxDriver.bridge is None or FirefoxDriver.bridge.poll() is not None:
            FirefoxDriver.bridge = subprocess.Popen(
                ['node', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'bidi.mjs')],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding='utf-8')
            atexit.register(FirefoxDriver.end)
        self.session = None
        opened = self._command('newSession', prefs=prefs)
        self.session = opened['session']
        self.switch_to = FirefoxSwitchTo(self)

    @staticmethod
    def end():
        bridge = FirefoxDriver.bridge
        if bridge and bridge.poll() is None:
            bridge.stdin.close()
            try:
                bridge.wait(timeout=30)
            except subprocess.TimeoutExpired:
                bridge.kill()
                bridge.wait()

    def _command(self, command, **args):
        with FirefoxDriver.lock:
            FirefoxDriver.serial += 1
            serial = FirefoxDriver.serial
            bridge = FirefoxDriver.bridge
            bridge.stdin.write(json.dumps({'id': serial, 'command': command,
                                           'session': self.session, 'args': args},
                                          default=self._encode) + '\n')
            bridge.stdin.flush()
            line = bridge.stdout.readline()
        if not line:
            raise WebDriverException('Firefox\'s bridge (bidi.mjs) has ended')
        answer = json.loads(line)
        assert answer['id'] == serial, answer
        if 'error' in answer:
            name, message = answer['error']['name'], answer['error']['message']
            if name == 'NoAlert':
                raise NoAlertPresentException(message)
            if name in ('StaleElement',):
                raise StaleElementReferenceException(message)
            if 'Evaluation failed' in message or 'Error:' in message:
                raise JavascriptException(message)
            raise WebDriverException('%s: %s' % (name, message))
        return self._wrap(answer['value'])

    @staticmethod
    def _encode(value):
        if isinstance(value, FirefoxElement):
            return value._reference
        raise TypeError(type(value).__name__)

    def _wrap(self, value):
        if isinstance(value, dict):
            if set(value) == {'__element'}:
                return FirefoxElement(self, value)
            return {key: self._wrap(item) for key, item in value.items()}
        if isinstance(value, list):
            return [self._wrap(item) for item in value]
        return value

    def _find(self, by, value, within, every):
        selector = {By.ID: lambda v: '#' + v.replace(':', '\\:'),
                    By.CSS_SELECTOR: lambda v: v,
                    By.TAG_NAME: lambda v: v,
                    By.CLASS_NAME: lambda v: '.' + v}[by](value)
        return self._command('find', selector=selector, **{'from': within}, all=every)

    # -- Selenium's WebDriver, what the tests use of it

    def get(self, url):
        self._command('get', url=url)

    def refresh(self):
        self._command('refresh')

    @property
    def current_url(self):
        return self._command('url')

    @property
    def title(self):
        return self._command('title')

    def execute_script(self, script, *args):
        return self._command('execute', script=script, args=list(args))

    def execute_async_script(self, script, *args):
        return self._command('executeAsync', script=script, args=list(args))

    def set_script_timeout(self, seconds):
        self._command('setPatience', milliseconds=int(seconds * 1000))

    def execute_cdp_cmd(self, command, parameters):
        """The commands of Chromium's DevTools protocol the tests give that
        WebDriver BiDi has a counterpart of (bidi.mjs); NoCounterpart for the
        others."""
        if command not in CDP_IN_BIDI:
            raise NoCounterpart('%s has no counterpart in Firefox\'s WebDriver BiDi: %s'
                                % (command, CDP_MISSING.get(command, 'none in puppeteer')))
        return self._command('cdp', method=command, params=parameters or {})

    def execute(self, command, parameters=None):
        # What ActionChains sends.
        if command == Command.W3C_ACTIONS:
            self._command('actions', actions=parameters['actions'])
        elif command == Command.W3C_CLEAR_ACTIONS:
            self._command('releaseActions')
        else:
            raise WebDriverException('no command %s in Firefox\'s bridge' % command)
        return {'value': None}

    def find_element(self, by=By.ID, value=None):
        found = self._find(by, value, None, False)
        if found is None:
            raise NoSuchElementException('no element %s %s' % (by, value))
        return found

    def find_elements(self, by=By.ID, value=None):
        return self._find(by, value, None, True)

    def set_window_size(self, width, height, windowHandle='current'):
        self._command('setViewport', width=int(width), height=int(height))

    def get_window_size(self, windowHandle='current'):
        size = self._command('viewport')
        return {'width': size['width'], 'height': size['height']}

    def get_screenshot_as_base64(self):
        return self._command('screenshot')

    def get_screenshot_as_png(self):
        return base64.b64decode(self.get_screenshot_as_base64())

    @property
    def current_window_handle(self):
        return self._command('window')

    @property
    def window_handles(self):
        return self._command('windows')

    def close(self):
        self._command('closeWindow')

    def quit(self):
        if self.session is not None:
            self._command('quit')
            self.session = None


def firefox(prefs=None):
    """A Firefox session; with prefs, in a Firefox of its own that has them."""
    return FirefoxDriver(prefs)
