// The browser edition in Firefox ESR, driven over WebDriver BiDi by
// puppeteer-core (which brings no browser of its own: Debian's firefox-esr).
// First the table of cases every engine runs, tests/web/test_page.py, in
// Firefox (its WebDriver is bidi.mjs, through browsers.FirefoxDriver); then
// the cases the table cannot give, which need a dialog the browser itself
// shows: leaving with unsaved play (here and in Chromium, over its DevTools
// protocol), and Herladen loading a new version. Compared with the terminal
// edition's engine on the headless front end (zomper_web_reference). Firefox's
// own profile allows the service worker as it is: 127.0.0.1 is a secure
// context, and no preference of puppeteer's turns workers off.
//
//   (cd tests/web && npm ci)
//   node tests/web/firefox.mjs BUILD_WEB REFERENCE
//
// FIREFOX names another Firefox (default /usr/bin/firefox-esr).

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, beforeEach, afterEach, test } from 'node:test';

import puppeteer from 'puppeteer-core';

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

// ---- the site, served as a static host serves it --------------------------

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.wasm': 'application/wasm', '.css': 'text/css' };
function serve(directory) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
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

const fresh = () => fs.mkdtempSync(path.join(scratch, 'saves-'));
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

// ---- the cases --------------------------------------------------------------

// The table, in a process of its own beside this one's Firefox; its output
// is this case's.
test('the table of cases every engine runs (test_page.py), in Firefox', async () => {
  const table = spawn('/usr/bin/python3', [new URL('test_page.py', import.meta.url).pathname,
                                           buildWeb, referenceProgram, '--engine', 'firefox'],
                      { stdio: ['ignore', 'inherit', 'inherit'] });
  const code = await new Promise((resolve) => table.on('exit', (c, signal) => resolve(signal || c)));
  assert.equal(code, 0, 'test_page.py --engine firefox failed (its output above)');
});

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
