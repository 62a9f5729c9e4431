"""Takes the README's pictures of the browser edition with headless Chromium:
the page after a few turns of a seeded game, as PNGs. OUTPUT.png is the page
in a desktop window; beside it, OUTPUT-staand.png and OUTPUT-liggend.png show
it on a phone held upright (the reading view) and held sideways (the screen).

    /usr/bin/python3 tests/web/picture.py BUILD_WEB OUTPUT.png
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_page  # noqa: E402  (the browser and server of the tests)

# The title, the introduction, then the first walk of the first day.
KEYS = ' wacht\nzw\noost\nzuid\nzuid\nzuid\nzuid\n'
LAST_LINE = 'Een scholekster landt, staart u even aan en vliegt weer weg.'

# name suffix, CSS width and height, pixel ratio, touch
DEVICES = [('', 960, 760, 1, False), ('-staand', 390, 844, 2, True),
           ('-liggend', 844, 390, 2, True)]


def take(server, output, width, height, scale, touch):
    downloads = tempfile.mkdtemp(prefix='zomper-picture-')
    page = test_page.Page(downloads)
    try:
        driver = page.driver
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': touch})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                               {'enabled': touch, 'maxTouchPoints': 5})
        page.open('http://127.0.0.1:%d/?seed=%d' % (server.server_port, test_page.SEED))
        page.keys(KEYS)
        page.wait(lambda: LAST_LINE in [row.rstrip() for row in page.rows()], 'the walk')
        # The cursor shown, not caught in the dark half of its blink; no focus ring.
        driver.execute_script('const s = document.createElement("style");'
                              's.textContent = "#cursor { animation: none; }";'
                              'document.head.appendChild(s);'
                              'document.activeElement.blur();')
        time.sleep(0.3)
        with open(output, 'wb') as f:
            f.write(test_page.base64.b64decode(
                driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png'})['data']))
    finally:
        page.close()
        shutil.rmtree(downloads, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build_web, output = sys.argv[1], sys.argv[2]
    stem, extension = os.path.splitext(output)
    server = test_page.serve(os.path.join(build_web, 'site'))
    try:
        for suffix, width, height, scale, touch in DEVICES:
            take(server, stem + suffix + extension, width, height, scale, touch)
    finally:
        server.shutdown()


if __name__ == '__main__':
    main()
