"""Takes the README's picture of the browser edition with headless Chromium:
the page after a few turns of a seeded game, as a PNG.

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


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build_web, output = sys.argv[1], sys.argv[2]
    server = test_page.serve(os.path.join(build_web, 'site'))
    downloads = tempfile.mkdtemp(prefix='zomper-picture-')
    page = test_page.Page(downloads)
    try:
        page.driver.set_window_size(960, 760)
        page.open('http://127.0.0.1:%d/?seed=%d' % (server.server_port, test_page.SEED))
        page.keys(KEYS)
        page.wait(lambda: 'Een scholekster landt, staart u even aan en vliegt weer weg.'
                  in [row.rstrip() for row in page.rows()], 'the walk')
        # The cursor shown, not caught in the dark half of its blink.
        page.driver.execute_script('const s = document.createElement("style");'
                                   's.textContent = "#cursor { animation: none; }";'
                                   'document.head.appendChild(s);'
                                   'document.getElementById("screen").blur();')
        time.sleep(0.3)
        page.driver.save_screenshot(output)
    finally:
        page.close()
        server.shutdown()
        shutil.rmtree(downloads, ignore_errors=True)


if __name__ == '__main__':
    main()
