// The loads and keys of bench/web/web_bench.py in Firefox ESR, driven over
// WebDriver BiDi by the puppeteer-core of tests/web (npm ci there). The pages
// come from web_bench.py's server, with its probe inside them; prints the
// figures as JSON.
//
//   node bench/web/firefox_bench.mjs BASE_URL RUNS KEYS [earlier]
//
// With `earlier`, the earlier build the server has under earlier/ is loaded
// in the same runs too.

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const puppeteer = createRequire(path.join(root, 'tests', 'web', 'package.json'))('puppeteer-core');

const [base, runs, keys] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
const earlier = process.argv[5] === 'earlier';

async function waitFor(page, probe, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(probe);
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out: ' + probe);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// As web_bench.py: the last paint candidate, a little after the page has settled.
const SETTLED = 300;
async function gamePaint(page, url) {
  await page.goto(url);
  const game = await waitFor(page, 'window.__probe && __probe.gamePainted');
  await pause(SETTLED);
  return [await waitFor(page, '__probe.paint'), game];
}

async function wordPaint(page, url) {
  await page.goto(url);
  const load = await waitFor(page, `(() => {
    const n = performance.getEntriesByType('navigation')[0];
    return n && n.loadEventEnd > 0 && n.loadEventEnd; })()`);
  await waitFor(page, 'window.__probe && __probe.loadPainted');
  await pause(SETTLED);
  return [await waitFor(page, '__probe.paint'), load];
}
// As web_bench.py: the one-word page into the game's own cache.
const keepWord = `caches.keys().then((keys) => {
  const name = keys.find((key) => key.startsWith('zomper-'));
  if (!name) throw new Error('no cache of the game: ' + keys);
  return caches.open(name).then((cache) => cache.add('word.html'));
})`;

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  // A Dutch player's browser, as in the other engines (tests/web/browsers.py):
  // the page speaks the browser's first language.
  extraPrefsFirefox: { 'intl.accept_languages': 'nl' },
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const version = 'Firefox ' + (await browser.version()).replace(/^firefox\//, '');
  const result = { title: [], game: [], empty: [], emptyLoad: [], word: [], earlier: [],
                   echoes: [], version };
  // Loads of the page, the one-word page from the server and from the game's
  // worker, in turn; the first of each warms up (and installs the worker, into
  // whose cache the one-word page then goes).
  for (let run = 0; run <= runs; ++run) {
    if (earlier) {
      const [before] = await gamePaint(page, base + 'earlier/?seed=1');
      if (run > 0) result.earlier.push(before);
    }
    const [emptyPainted, load] = await wordPaint(page, base + 'empty.html');
    const [wordPainted] = await wordPaint(page, base + 'game/word.html');
    const [painted, game] = await gamePaint(page, base + 'game/?seed=1');
    if (run === 0) {
      await waitFor(page, '!!navigator.serviceWorker.controller');
      await page.evaluate(keepWord);
    } else {
      result.game.push(game);
      result.emptyLoad.push(load);
      result.empty.push(emptyPainted);
      result.word.push(wordPainted);
      result.title.push(painted);
    }
  }
  result.paintKind = await page.evaluate('__probe.paintKind');
  // Key echo at the prompt.
  await page.goto(base + 'game/?seed=1');
  await waitFor(page, 'window.__probe && __probe.gamePainted');
  await page.keyboard.press('x');
  await waitFor(page, 'zomper.rows().some((r) => r.startsWith("Wat nu ?"))');
  for (let i = 0; i < keys; ++i) {
    if (i % 20 === 0) {
      await page.keyboard.press('Escape');
      await pause(50);
    }
    await page.evaluate('__probe.keys = []; __probe.painted = []; __probe.watchEcho = true;');
    await page.keyboard.press('abcdefghijklmnopqrst'[i % 20]);
    result.echoes.push(await waitFor(page, `__probe.painted.length && __probe.keys.length &&
                                            __probe.painted[0] - __probe.keys[0]`));
    await pause(30);
  }
  process.stdout.write(JSON.stringify(result) + '\n');
} finally {
  await browser.close();
}
