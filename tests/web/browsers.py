"""The two browsers the Selenium tests and the benchmark drive, started the
same way for both: Debian's headless Chromium with a profile of its own, and
WebKitGTK's MiniBrowser through WebKitWebDriver (under an X display), each in a
window of 1024 x 768."""

import os
import warnings

from selenium import webdriver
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
