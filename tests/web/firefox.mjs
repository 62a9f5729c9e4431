// The browser edition in Firefox ESR, driven over WebDriver BiDi by
// puppeteer-core (which brings no browser of its own: Debian's firefox-esr).
// The main paths, compared with the terminal edition's engine on the headless
// front end (zomper_web_reference) as tests/web/test_page.py does in Chromium
// and WebKit: the title, a command, a save through a reload and `laad`, and
// the same in each translation (cases.json); a language file that cannot be
// had, said in that language;
// a typed line with underscores and letters that are no ASCII, drawn
// unclipped; two tabs saving; the last screen staying after the end; the map
// in the reading view and the text under the screen of a window held
// upright; after one visit, play without the server; a new version announced
// while the game plays on, and loaded by Herladen. Firefox's own profile
// allows the service worker as it is: 127.0.0.1 is a secure context, and no preference
// of puppeteer's turns workers off.
//
//   (cd tests/web && npm ci)
//   node tests/web/firefox.mjs BUILD_WEB REFERENCE
//
// FIREFOX names another Firefox (default /usr/bin/firefox-esr).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, beforeEach, afterEach, test } from 'node:test';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

// The cases every engine runs (test_page.py reads them too).
const CASES = JSON.parse(fs.readFileSync(new URL('cases.json', import.meta.url), 'utf8'));

const [buildWeb, referenceProgram] = process.argv.slice(2).map((p) => path.resolve(p));
if (!buildWeb || !referenceProgram) {
  console.error('usage: node tests/web/firefox.mjs BUILD_WEB REFERENCE');
  process.exit(2);
}
const SEED = 14;  // a seed whose first day is short

// ---- the terminal edition's engine ----------------------------------------

function reference(keys, saveDir, seed = SEED, language = 'nl') {
  const out = execFileSync(referenceProgram, ['play', String(seed), saveDir, language],
                           { input: Buffer.from(keys, 'utf8') }).toString('utf8');
  const lines = out.split('\n');
  const [, row, column, visible] = lines[25].split(' ');
  return { rows: lines.slice(0, 25),
           cursor: { row: Number(row), column: Number(column), visible: visible === '1' } };
}

// The 25 rows after the keys as the page's markup.
function markup(keys, saveDir, seed = SEED) {
  return execFileSync(referenceProgram, ['markup', String(seed), saveDir],
                      { input: Buffer.from(keys, 'utf8') }).toString('utf8').split('\n').slice(0, 25);
}

function described(saveFile) {
  return execFileSync(referenceProgram, ['describe', saveFile]).toString('utf8')
    .replace(/\n+$/, '').split('\n');
}

// ---- the site, served as a static host serves it --------------------------

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.wasm': 'application/wasm', '.css': 'text/css' };
// Every request, the service worker's too: { path, worker }.
const served = [];
function serve(directory) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    served.push({ path: name, worker: (request.headers.referer || '').endsWith('/sw.js') });
    const file = path.join(directory, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(directory + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // Nothing cached by the browser itself, as in the other engines' tests.
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ||
                                              'application/octet-stream',
                              'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- the page ---------------------------------------------------------------

const NAMED = { '{up}': 'ArrowUp', '{down}': 'ArrowDown', '{left}': 'ArrowLeft',
                '{right}': 'ArrowRight', '{ins}': 'Insert', '{del}': 'Delete',
                '{esc}': 'Escape', '{bs}': 'Backspace', '{f1}': 'F1', '\n': 'Enter' };

async function type(page, keys) {
  for (const token of keys.match(/\{[a-z0-9]+\}|\n|[^{\n]+/g) || []) {
    if (NAMED[token]) await page.keyboard.press(NAMED[token]);
    else await page.keyboard.type(token);
  }
}

const rows = (page) => page.evaluate(() => (window.zomper ? zomper.rows() : []));
const screen = (page) => page.evaluate(() => ({ rows: zomper.rows(), cursor: zomper.cursor() }));

// How long a wait for a state may last: far beyond what any step takes on a
// loaded machine, so that only a fault runs into it. ZOMPER_TEST_TIMEOUT_SCALE
// (a whole number, default 1) multiplies it, as it does the e2e checks' waits.
const SCALE = process.env.ZOMPER_TEST_TIMEOUT_SCALE || '1';
if (!/^[1-9][0-9]*$/.test(SCALE)) {
  console.error(`ZOMPER_TEST_TIMEOUT_SCALE must be a whole number of 1 or more, not '${SCALE}'`);
  process.exit(2);
}
const PATIENCE = 60000 * Number(SCALE);

async function until(what, condition, timeout = PATIENCE) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await condition()) return;
    if (Date.now() > end) throw new Error(`gave up after ${timeout / 1000} s waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A new size of the page's window, once the page has fitted itself to it: the
// resize is seen, then frames enough for its fit and the refit that follows a
// change of the controls' size (layout.mjs).
async function resized(page, width, height) {
  await page.setViewport({ width, height });
  await until(`the window of ${width} x ${height}`, () => page.evaluate(
    (w, h) => innerWidth === w && innerHeight === h, width, height));
  await page.evaluate(() => new Promise((resolve) => {
    const after = (n) => (n ? requestAnimationFrame(() => after(n - 1)) : resolve());
    after(3);
  }));
}

async function open(page, url) {
  await page.goto(url);
  await until('the first screen', async () => ((await rows(page))[1] || '').trim() !== '');
}

const shows = async (page, text) => (await rows(page)).some((row) => row.includes(text));
const waitForText = (page, text, timeout) =>
  until(JSON.stringify(text), () => shows(page, text), timeout);

// The page shows what the engine shows after the same keys.
async function assertScreen(page, keys, saveDir, language = 'nl') {
  const expected = reference(keys, saveDir, SEED, language);
  try {
    await until('the expected screen', async () =>
      JSON.stringify(await screen(page)) === JSON.stringify(expected));
  } catch (e) {
    // the comparison below shows the difference
  }
  assert.deepEqual(await screen(page), expected);
}

async function assertShowsLines(page, lines) {
  const contains = async () => {
    const shown = (await rows(page)).map((row) => row.trimEnd());
    return shown.some((_, start) => lines.every((line, i) => shown[start + i] === line));
  };
  try {
    await until('the loaded game', contains);
  } catch (e) {
    assert.fail('not on the screen:\n' + lines.join('\n') + '\n---\n' +
                (await rows(page)).join('\n'));
  }
}

// ---- pixels -----------------------------------------------------------------

// The RGB(A) pixels of an 8-bit PNG, as puppeteer's screenshots are.
function decodePng(png) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'an 8-bit PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels && body[12] === 0, 'an RGB(A) PNG, not interlaced');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, pixel: (x, y) => pixels.subarray(y * stride + x * channels,
                                                            y * stride + x * channels + 3) };
}

// Whether the cell at (row, column), from 1, has ink of the text's grey or
// white on the screen's blue anywhere in its lower half, or just below it.
async function inked(page, image, row, column) {
  const cell = await page.evaluate((r, c) => {
    const screenBox = document.getElementById('screen').getBoundingClientRect();
    const rowBox = document.getElementById('rows').children[r - 1].getBoundingClientRect();
    const width = screenBox.width / 80;
    return { left: screenBox.left + (c - 1) * width, width: width, top: rowBox.top,
             height: rowBox.height, scale: window.devicePixelRatio };
  }, row, column);
  const s = cell.scale;
  const y0 = Math.floor((cell.top + cell.height / 2) * s);
  const y1 = Math.min(image.height, Math.ceil((cell.top + cell.height * 1.25) * s));
  const x0 = Math.floor(cell.left * s) + 1, x1 = Math.ceil((cell.left + cell.width) * s) - 1;
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const [r, g] = image.pixel(x, y);
      if (r > 96 && g > 96) return true;
    }
  }
  return false;
}

// ---- the cases --------------------------------------------------------------

let server, base, browser, context, scratch, saves;

before(async () => {
  server = await serve(path.join(buildWeb, 'site'));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // A Dutch player's browser: the page speaks its first language.
    extraPrefsFirefox: { 'intl.accept_languages': 'nl' },
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// Each case in a context of its own: no saves, as in a fresh profile.
beforeEach(async () => {
  context = await browser.createBrowserContext();
  // Puppeteer's own waits (a navigation's, 30 s by default) as patient as ours.
  const newPage = context.newPage.bind(context);
  context.newPage = async () => {
    const page = await newPage();
    page.setDefaultTimeout(PATIENCE);
    return page;
  };
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zomper-firefox-test-'));
  saves = path.join(scratch, 'saves');
  fs.mkdirSync(saves);
});

afterEach(async () => {
  await context.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

test('the title, a command, and a save through a reload and laad', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  assert.deepEqual((await rows(page)).slice(0, 23), reference('', saves).rows.slice(0, 23));
  await type(page, ' ');
  await assertScreen(page, ' ', saves);
  let keys = ' z\n';
  await type(page, 'z\n');
  await assertScreen(page, keys, saves);
  assert.ok((await rows(page)).some((row) => row.trimEnd() === 'Wat nu ? zuid'));
  keys += 'bewaar\nspel\n';
  await type(page, 'bewaar\nspel\n');
  await assertScreen(page, keys, saves);
  assert.ok(await shows(page, 'OK, uw huidige positie is bewaard.'));

  await page.reload();
  await until('the title', async () => ((await rows(page))[1] || '').includes('Welkom bij ....'));
  await type(page, ' laad\n');
  await waitForText(page, 'spel.sav');
  await type(page, '\n');
  await assertShowsLines(page, described(path.join(saves, 'spel.sav')));
});

// Each translation (cases.json): the title, look, a word with a letter beyond
// ASCII, a save through a reload and load, and the page's own words the
// language's once its file has come.
for (const [code, language] of Object.entries(CASES.languages).filter(([key]) => key !== 'about')) {
  test(`in ${code}: the title, look, an Ü, and a save through a reload and load`, async () => {
    const page = await context.newPage();
    const drawn = () => until('the game', () => page.evaluate(
      () => performance.getEntriesByName('zomper-game-drawn').length > 0));
    await open(page, base + '?seed=' + SEED + '&lang=' + code);
    await drawn();
    assert.deepEqual((await rows(page)).slice(0, 23),
                     reference('', saves, SEED, code).rows.slice(0, 23));
    assert.ok((await rows(page))[1].includes(language.title));
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
      document.querySelector('#keypad [data-key=f1]').textContent]), [code, language.mapKey]);
    let keys = '';
    for (const step of language.steps) {
      keys += step;
      await type(page, step);
      await assertScreen(page, keys, fs.mkdtempSync(path.join(scratch, 'saves-')), code);
      // A translation's line takes the letters beyond ASCII (Dutch ignores them).
      if (step.startsWith('x ')) assert.ok(await shows(page, language.echoed));
    }
    assert.ok(await shows(page, language.saved));

    await page.reload();
    await until('the title', async () => ((await rows(page))[1] || '').includes(language.title));
    await drawn();
    const saved = fs.mkdtempSync(path.join(scratch, 'saves-'));
    reference(keys, saved, SEED, code);
    keys = '';
    for (const step of language.load) {
      keys += step;
      await type(page, step);
      await assertScreen(page, keys, saved, code);
    }
  });
}

test('a language file that cannot be had is said in its language, the game in Dutch', async () => {
  // The page keeps that note of each language (the rest of its words come
  // in the file): in English the file missing or random bytes, in every
  // other language missing.
  const kept = JSON.parse(fs.readFileSync(path.join(buildWeb, 'languages', 'page-languages.json'),
                                          'utf8'));
  const cases = [['en', 'missing', null], ['en', 'random bytes', Buffer.alloc(4096, 0x5a)]]
    .concat(Object.keys(kept).filter((code) => code !== 'en').map((code) => [code, 'missing', null]));
  for (const [code, name, contents] of cases) {
    const said = kept[code].languageMissing.replace('{1}', code);
    const site = path.join(scratch, 'language-' + code + '-' + name.replace(' ', '-'));
    fs.cpSync(path.join(buildWeb, 'site'), site, { recursive: true });
    if (contents === null) fs.unlinkSync(path.join(site, `zomper-${code}.cat`));
    else fs.writeFileSync(path.join(site, `zomper-${code}.cat`), contents);
    const own = await serve(site);
    const page = await context.newPage();
    try {
      await open(page, `http://127.0.0.1:${own.address().port}/?seed=${SEED}&lang=${code}`);
      await until('the note', () => page.evaluate(
        () => document.getElementById('language-note').checkVisibility()));
      assert.deepEqual(await page.evaluate(() => {
        const note = document.getElementById('language-note');
        return [note.textContent, note.lang, document.documentElement.lang,
          document.querySelector('#keypad [data-key=f1]').textContent];
      }), [said, code, 'nl', 'Kaart'], code + ' ' + name);
      await type(page, ' z\n');
      await assertScreen(page, ' z\n', fresh(), 'nl');
    } finally {
      await page.close();
      await stop(own);
    }
  }
});

test('a typed line with underscores and letters that are no ASCII', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  // In Dutch the letters that are no ASCII are no keys of a line, in the
  // terminal either: the line holds the rest, once each.
  const line = 'a_b__c é ü';
  await type(page, ' ' + line);
  await assertScreen(page, ' ' + line, saves);
  const { row, column } = await page.evaluate(() => zomper.cursor());
  const shown = (await rows(page))[row - 1];
  const start = shown.indexOf('a_b__c') + 1;
  assert.ok(start > 0 && start < column, 'the line is on the cursor\'s row');
  // Drawn, each underscore shows, at every window height: none is cut off
  // below by its row. A blank cell beside them shows nothing (the check sees).
  const missing = [];
  for (const [width, height] of [[1280, 800], [1280, 720], [1024, 768], [1366, 768],
                                  [1440, 900], [900, 700], [800, 600]]) {
    await resized(page, width, height);
    const image = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    for (const offset of [1, 3, 4]) {
      if (!(await inked(page, image, row, start + offset))) {
        missing.push(`${width}x${height}: column ${start + offset}`);
      }
    }
    assert.ok(!(await inked(page, image, row, column + 2)),
              `${width}x${height}: a blank cell shows no ink`);
  }
  assert.deepEqual(missing, [], 'underscores cut off');
  await type(page, '\n');
  await assertScreen(page, ' ' + line + '\n', saves);
});

test('two tabs saving keep each other\'s saves, and a name taken is asked about', async () => {
  const first = await context.newPage();
  const second = await context.newPage();
  await open(first, base + '?seed=' + SEED);
  await open(second, base + '?seed=3');
  await first.bringToFront();
  await type(first, ' bewaar\neerste\n');
  await waitForText(first, 'OK, uw huidige positie is bewaard.');
  await second.bringToFront();
  await type(second, ' bewaar\ntweede\n');
  await waitForText(second, 'OK, uw huidige positie is bewaard.');

  const third = await context.newPage();
  await open(third, base + '?seed=' + SEED);
  await type(third, ' laad\n');
  await waitForText(third, 'tweede.sav');
  assert.ok(await shows(third, 'eerste.sav'), 'the first tab\'s save is kept:\n' +
            (await rows(third)).join('\n'));

  // The first tab never listed "tweede": saving under that name is still asked about.
  await first.bringToFront();
  await type(first, 'bewaar\ntweede\n');
  await waitForText(first, 'Deze file bestaat al. Overschrijven ? (J/N)');
});

test('the last screen stays after the end, whatever is typed', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  await type(page, ' stop\nj');
  await until('the end', () => page.evaluate(() => zomper.ended()));
  const last = reference(' stop\nj', saves).rows;
  assert.deepEqual(await rows(page), last);
  assert.ok(last.filter((row) => row.trim() !== '').pop().trimEnd().endsWith('(J/N)J'));
  await type(page, '\nx\n ');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(await rows(page), last);
  assert.ok(await page.evaluate(() => zomper.ended()), 'no new game began');
});

// The cases of the Chromium and WebKit table (tests/web/test_page.py) that
// the BiDi driver can run as they are.
const fresh = () => fs.mkdtempSync(path.join(scratch, 'saves-'));
const answers = (page) => page.$$eval('#answers button', (bs) => bs.map((b) => b.textContent));

test('each answer of the reading view gives its key', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  await page.click('#view');
  await until('the reading view', async () => (await page.evaluate(() => zomper.view())) === 'reading');
  let keys = '';
  const cases = [  // typed first, the buttons offered, the one tapped, the key it is
    ['', ['Verder'], 'Verder', ' '],
    ['bewaar\na\nstop\n', ['J', 'N'], 'N', 'N'],
    ['laad\n', ['a.sav', 'Afbreken'], 'Afbreken', '{esc}'],
    ['zuid\nlaad\n', ['a.sav', 'Afbreken'], 'a.sav', '\n'],
    ['stop\n', ['J', 'N'], 'J', 'J'],
  ];
  for (const [typed, offered, tapped, key] of cases) {
    await type(page, typed);
    await assertScreen(page, keys + typed, fresh());
    await until(JSON.stringify(offered), async () =>
      JSON.stringify(await answers(page)) === JSON.stringify(offered));
    // Each is named as it reads (J "Ja", N "Nee") to a screen reader.
    assert.deepEqual(await page.$$eval('#answers button', (bs) =>
      bs.map((b) => b.getAttribute('aria-label') || b.textContent)),
    offered.map((label) => CASES.answerNames[label] || label));
    await page.evaluate((label) => Array.from(document.querySelectorAll('#answers button'))
      .find((b) => b.textContent === label).click(), tapped);
    keys += typed + key;
    await assertScreen(page, keys, fresh());
  }
  await until('the end', () => page.evaluate(() => zomper.ended()));
});

test('committed and pasted text keeps its blanks and its lines', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  await type(page, ' ');
  let keys = ' ';
  const cases = [  // how, the text, the keys it is
    ['commit', 'b vuurtoren', 'b vuurtoren'],
    ['paste', '\nneem schep', '\nneem schep'],
    ['paste', '\nzuid\nnoord\r\nkijk\n', '\nzuid\nnoord\nkijk\n'],
  ];
  for (const [how, text, typed] of cases) {
    await page.evaluate((kind, value) => {
      const f = document.getElementById('command');
      f.focus();
      if (kind === 'commit') {
        f.value = f.value.slice(0, f.selectionStart) + value + f.value.slice(f.selectionEnd);
        f.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: value, bubbles: true }));
      } else {
        // Firefox's ClipboardEvent takes no clipboardData of a script's: given here.
        const data = new DataTransfer();
        data.setData('text/plain', value);
        const event = new ClipboardEvent('paste', { bubbles: true, cancelable: true });
        Object.defineProperty(event, 'clipboardData', { value: data });
        f.dispatchEvent(event);
      }
    }, how, text);
    keys += typed;
    await assertScreen(page, keys, saves);
  }
});

test('the cursor lies in its row at any size', async () => {
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  await type(page, ' kijk');
  let keys = ' kijk';
  for (const [width, height] of [[1024, 768], [1280, 1000], [800, 600], [1500, 700]]) {
    await resized(page, width, height);
    for (const shape of ['insert', 'overwrite']) {
      const inRow = await page.evaluate(() => {
        const c = document.getElementById('cursor').getBoundingClientRect();
        const at = zomper.cursor();
        const row = document.getElementById('rows').children[at.row - 1].getBoundingClientRect();
        const w = row.width / 80, left = row.left + w * (at.column - 1);
        return [c.top >= row.top - 0.5, c.bottom <= row.bottom + 0.5, c.height > 0,
                Math.abs(c.left - left) <= 0.5 + w / 8, c.width <= w + 0.5];
      });
      assert.deepEqual(inRow, [true, true, true, true, true], JSON.stringify({ width, height, shape }));
      keys += '{ins}';
      await type(page, '{ins}');
      await assertScreen(page, keys, saves);
    }
  }
});

// ---- installed, and offline -------------------------------------------------

// Whether the page's service worker controls the page, its files kept.
const workerReady = (page) => until('the service worker', () => page.evaluate(
  () => !!(navigator.serviceWorker && navigator.serviceWorker.controller)));

// The site copied and served on a server of its own, which a case may stop.
async function serveCopy() {
  const site = path.join(scratch, 'site');
  fs.cpSync(path.join(buildWeb, 'site'), site, { recursive: true });
  const own = await serve(site);
  return { site, server: own, base: `http://127.0.0.1:${own.address().port}/` };
}

// Stopped, its kept-alive connections too: the browser can reach nothing there.
function stop(stopped) {
  const closed = new Promise((resolve) => stopped.close(resolve));
  stopped.closeAllConnections();
  return closed;
}

const updateShown = (page) =>
  page.evaluate(() => document.getElementById('update').checkVisibility());

// A new page in a window of that size (fitted at its start).
async function openSized(width, height) {
  const page = await context.newPage();
  await page.setViewport({ width: width, height: height });
  await open(page, base + '?seed=' + SEED);
  return page;
}

test('the map in the reading view is legible and a tap closes it', async () => {
  for (const [width, height] of [[390, 844], [768, 1024]]) {
    const page = await openSized(width, height);
    if ((await page.evaluate(() => zomper.view())) !== 'reading') await page.click('#view');
    await type(page, ' kij{f1}');
    await waitForText(page, 'Plaatsbepalingen');
    await until('the map in the reading view', () => page.evaluate(() =>
      !document.getElementById('map').hidden));
    const drawing = await page.evaluate(() => {
      const d = document.getElementById('map-drawing'), r = d.getBoundingClientRect();
      return { font: parseFloat(getComputedStyle(d).fontSize), left: r.left, right: r.right,
               overflow: d.scrollWidth - d.clientWidth,
               legend: document.querySelectorAll('#map-legend li').length };
    });
    const where = JSON.stringify({ width, height, drawing });
    assert.ok(drawing.font >= 12 && drawing.left >= 0 && drawing.right <= width + 0.5, where);
    assert.ok(drawing.overflow <= 0 && drawing.legend === 21, where);
    await page.click('#map-drawing');
    await until('the map gone', () => page.evaluate(() => document.getElementById('map').hidden));
    await assertScreen(page, ' kij', fresh());
  }
});

test('a window held upright shows the running text under the screen', async () => {
  for (const [width, height, under] of [[768, 1024, true], [1024, 768, false]]) {
    const page = await openSized(width, height);
    if ((await page.evaluate(() => zomper.view())) !== 'screen') await page.click('#view');
    await type(page, ' kijk\n');
    await assertScreen(page, ' kijk\n', fresh());
    const box = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      return { shown: box('story').height > 0, frame: box('frame').bottom, top: box('story').top,
               bottom: box('story').bottom, controls: box('controls').top,
               end: box('controls').bottom };
    });
    const where = JSON.stringify({ width, height, box });
    assert.equal(box.shown, under, where);
    if (!under) continue;
    assert.ok(box.top >= box.frame - 0.5 && box.bottom <= box.controls + 0.5, where);
    assert.ok(box.bottom - box.top > height / 4 && Math.abs(box.end - height) <= 1, where);
  }
});

test('after one visit the page plays without the server', async () => {
  const { server: own, base: copy } = await serveCopy();
  const page = await context.newPage();
  try {
    await open(page, copy + '?seed=' + SEED);
    await workerReady(page);
  } finally {
    await stop(own);
  }
  await open(page, copy + '?seed=' + SEED);
  assert.deepEqual((await rows(page)).slice(0, 23), reference('', saves).rows.slice(0, 23));
  await type(page, ' z\n');
  await assertScreen(page, ' z\n', saves);
  await type(page, 'bewaar\nschijf\n');
  await waitForText(page, 'OK, uw huidige positie is bewaard.');
});

test('a new version is announced, the game plays on, and Herladen loads it', async () => {
  const { site, server: own, base: copy } = await serveCopy();
  let running = true;
  try {
    const page = await context.newPage();
    await open(page, copy + '?seed=' + SEED);
    await workerReady(page);
    await type(page, ' z\n');
    await assertScreen(page, ' z\n', saves);
    assert.ok(!(await updateShown(page)), 'a first visit is no new version');
    await page.evaluate(() => { window.__stillHere = true; });
    // A new build deployed: its page and so its worker differ.
    // (The worker is minified: its version is VERSION="..." there.)
    for (const [name, old, changed] of [['index.html', /<main>/, () => '<main data-build="2">'],
                                        ['sw.js', /VERSION\s*=\s*["']/, (v) => v + '2']]) {
      const file = path.join(site, name);
      const text = fs.readFileSync(file, 'utf8');
      const replaced = text.replace(old, changed);
      assert.notEqual(replaced, text, name);
      fs.writeFileSync(file, replaced);
    }
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await until('the notice of a new version', () => updateShown(page));
    assert.ok((await page.$eval('#update', (p) => p.textContent))
      .includes('Nieuwe versie: herlaad om bij te werken.'));
    assert.ok(await page.evaluate(() => window.__stillHere === true), 'the page reloaded');
    await type(page, 'kijk\n');
    await assertScreen(page, ' z\nkijk\n', saves);

    // Herladen brings the new build, from the new worker's files. The play
    // since the last save would be lost: the browser asks first, and the
    // player goes on.
    await stop(own);
    running = false;
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.type());
      dialog.accept();
    });
    await Promise.all([page.waitForNavigation(), page.click('#reload')]);
    assert.deepEqual(asked, ['beforeunload']);
    await until('the title', async () => ((await rows(page))[1] || '').includes('Welkom bij ....'));
    assert.equal(await page.evaluate(() => document.querySelector('main').dataset.build), '2');
    assert.ok(await page.evaluate(() => window.__stillHere === undefined), 'a new page');
    assert.ok(!(await updateShown(page)), 'the new version is no news to itself');
    await type(page, ' z\n');
    await assertScreen(page, ' z\n', saves);
  } finally {
    if (running) await stop(own);
  }
});

// ---- every control, the saves' dialogs, the worker's fetches ---------------

test('Space and Enter on a focused control press it and never reach the game', async () => {
  const cases = CASES.controlKeys;
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  // The keypad as a touch screen has it.
  await page.evaluate(() => {
    document.body.classList.add('touch');
    window.dispatchEvent(new Event('resize'));
  });
  let keys = cases.typedFirst;
  await type(page, keys);
  await assertScreen(page, keys, saves);
  const names = { ' ': 'Space', '\n': 'Enter' };
  for (const [name, key] of cases.keypad) {
    for (const press of cases.presses) {
      await page.focus(`#keypad [data-key="${name}"]`);
      await type(page, press);
      keys += key;
      await assertScreen(page, keys, saves).catch((error) => {
        error.message = `${names[press]} on the button ${name}: ${error.message}`;
        throw error;
      });
    }
  }
  for (const control of cases.switches) {
    for (const press of cases.presses) {
      const view = await page.evaluate(() => zomper.view());
      await page.focus(control);
      await type(page, press);
      await until('the switch', async () => (await page.evaluate(() => zomper.view())) !== view);
      await assertScreen(page, keys, saves);
    }
  }
});

test('each row has the colours the game gives it', async () => {
  // The rows' markup (a span a run of colour) against the terminal's engine
  // after each step: also where a row's colours change and its text stays.
  const page = await context.newPage();
  await open(page, base + '?seed=' + SEED);
  let keys = '';
  const shown = () => page.evaluate(() =>
    Array.from(document.getElementById('rows').children, (row) => row.outerHTML));
  for (const step of CASES.colours.steps) {
    await type(page, step);
    keys += step;
    const expected = markup(keys, fresh());
    await until('the colours', async () =>
      JSON.stringify(await shown()) === JSON.stringify(expected), 10000).catch(() => {});
    assert.deepEqual(await shown(), expected, JSON.stringify(step));
  }
});

test('an upload over a save asks first and does what is answered', async () => {
  // Two saves of the same name from the terminal, made at different moments.
  const made = [' bewaar\nx\n', ' z\nz\nbewaar\nx\n'].map((keys) => {
    const folder = fresh();
    reference(keys, folder, 3);
    return path.join(folder, 'x.sav');
  });
  const [older, newer] = made;
  const bytes = made.map((file) => fs.readFileSync(file));
  assert.notDeepEqual(bytes[0], bytes[1]);
  const page = await context.newPage();
  await open(page, base + '?seed=3');
  const note = () => page.$eval('#saves-note', (n) => n.textContent);
  const upload = async (file) => (await page.$('#upload')).uploadFile(file);
  // The download's bytes, from the link the page clicks.
  const downloaded = async () => {
    await page.evaluate(() => {
      window.__downloads = [];
      HTMLAnchorElement.prototype.click = function () { __downloads.push(this.href); };
      const list = document.getElementById('save-list');
      list.value = 'x.sav';
      document.getElementById('download').click();
    });
    await until('the download', () => page.evaluate(() => __downloads.length > 0));
    return Buffer.from(await page.evaluate(() => fetch(__downloads[0])
      .then((r) => r.arrayBuffer()).then((b) => Array.from(new Uint8Array(b)))));
  };
  await upload(older);
  await until('the first upload', async () => (await note()).includes('x.sav'));
  await page.evaluate(() => { document.getElementById('saves-note').textContent = ''; });
  for (const [file, answer] of [[newer, 'accept'], [older, 'dismiss']]) {
    const asked = new Promise((resolve) => page.once('dialog', resolve));
    await upload(file);
    const dialog = await asked;
    assert.equal(dialog.type(), 'confirm');
    assert.ok(dialog.message().includes('x.sav'), dialog.message());
    await dialog[answer]();
    if (answer === 'accept') await until('the upload', async () => (await note()).includes('x.sav'));
    assert.deepEqual(await downloaded(), bytes[1], answer);
  }
});

test('a first visit fetches each file once and a repeat visit only the worker\'s check', async () => {
  const page = await context.newPage();
  served.length = 0;
  await open(page, base + '?seed=' + SEED);
  await type(page, ' ');
  await assertScreen(page, ' ', saves);
  await workerReady(page);
  const kept = () => page.evaluate(() => caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('zomper-') &&
      k !== 'zomper-handed-over').map((k) => caches.open(k).then((c) => c.keys()))))
    .then((lists) => [].concat(...lists).map((r) => new URL(r.url).pathname).sort()));
  const installed = ['/', '/icon-192.png', '/manifest.webmanifest', '/zomper.js', '/zomper.wasm'];
  await until('the files kept', async () =>
    JSON.stringify(await kept()) === JSON.stringify(installed));
  // What the page fetched it handed to the worker.
  for (const file of ['/zomper.js', '/zomper.wasm'])
    assert.equal(served.filter((r) => r.path === file).length, 1, file);
  for (const visit of [2, 3]) {
    served.length = 0;
    await open(page, base + '?seed=' + SEED);
    await type(page, ' ');
    await assertScreen(page, ' ', saves);
    await new Promise((resolve) => setTimeout(resolve, 1000));  // what comes after the start
    assert.deepEqual(served.map((r) => r.path).filter((p) => p !== '/sw.js'), [], 'visit ' + visit);
  }
});

// A real leave dialog, in each engine whose driver shows one: Firefox over
// WebDriver BiDi, Chromium (Debian's, launched for this case) over its
// DevTools protocol. (WebKitGTK's WebDriver leaves the page without one.)
for (const engine of ['firefox', 'chromium']) {
  test(`leaving with unsaved play asks in a dialog, and staying keeps the game (${engine})`,
    async () => {
      let own = null;
      let where = context;
      if (engine === 'chromium') {
        own = await puppeteer.launch({
          executablePath: '/usr/bin/chromium', headless: true,
          args: ['--lang=nl'].concat(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
        });
        where = await own.createBrowserContext();
      }
      try {
        const page = await where.newPage();
        const asked = [];
        let answer = 'dismiss';
        page.on('dialog', (dialog) => {
          asked.push(dialog.type());
          dialog[answer]();
        });
        await open(page, base + '?seed=' + SEED + '&lang=nl');
        await page.click('#screen');  // the player's own gesture, which the dialog needs
        await type(page, ' kijk\n');
        await assertScreen(page, ' kijk\n', fresh());
        // A link away, as a player follows one: the dialog, and staying.
        const away = () => page.evaluate((to) => {
          const link = document.createElement('a');
          link.href = to;
          link.textContent = 'weg';
          document.body.appendChild(link);
          link.click();
        }, base + 'elsewhere.html');
        await away();
        await until('the dialog', () => asked.length === 1);
        assert.deepEqual(asked, ['beforeunload']);
        await new Promise((resolve) => setTimeout(resolve, 300));
        await type(page, 'z\n');
        await assertScreen(page, ' kijk\nz\n', fresh());
        // Saved, the page is left without a question.
        await type(page, 'bewaar\nspel\n');
        await waitForText(page, 'OK, uw huidige positie is bewaard.');
        answer = 'accept';
        await Promise.all([page.waitForNavigation(), away()]);
        assert.deepEqual(asked, ['beforeunload']);
      } finally {
        if (own) await own.close();
      }
    });
}
