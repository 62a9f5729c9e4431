// Firefox ESR for the Python browser tests: puppeteer-core drives it over
// WebDriver BiDi, and this process takes the tests' commands, one JSON object
// a line on stdin, and answers each on stdout. browsers.py turns them into
// the part of Selenium's WebDriver the tests use (scripts, elements, key and
// pointer actions, windows, dialogs, screenshots), so tests/web/test_page.py
// runs its own table of cases in Firefox too.
//
//   node tests/web/bidi.mjs        (started by browsers.firefox())
//
// FIREFOX names another Firefox (default /usr/bin/firefox-esr). Each session
// is a browser context of its own (no site data, as a fresh profile); the one
// Firefox serves every session of the run and ends with this process.

import readline from 'node:readline';

import puppeteer from 'puppeteer-core';

const launch = (prefs) => puppeteer.launch({
  browser: 'firefox',
  executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  // A Dutch player's browser: the page speaks its first language.
  extraPrefsFirefox: Object.assign({ 'intl.accept_languages': 'nl' }, prefs || {}),
});
const browser = await launch();

let nextId = 1;
const sessions = new Map();  // id: { context, pages: Map(id: page), current }
const elements = new Map();  // id: { handle, page }
const pageIds = new WeakMap();
const dialogs = new WeakMap();  // page: the dialog it shows, unanswered

// Selenium's key codes (the Unicode private use area) as puppeteer names them.
const KEYS = {
  '\ue003': 'Backspace', '\ue004': 'Tab', '\ue006': 'Enter', '\ue007': 'Enter',
  '\ue008': 'Shift', '\ue009': 'Control', '\ue00a': 'Alt', '\ue00c': 'Escape',
  '\ue00d': ' ', '\ue00e': 'PageUp', '\ue00f': 'PageDown', '\ue010': 'End',
  '\ue011': 'Home', '\ue012': 'ArrowLeft', '\ue013': 'ArrowUp', '\ue014': 'ArrowRight',
  '\ue015': 'ArrowDown', '\ue016': 'Insert', '\ue017': 'Delete', '\ue03d': 'Meta',
  '\n': 'Enter',
};
for (let n = 1; n <= 12; ++n) KEYS[String.fromCharCode(0xe030 + n)] = 'F' + n;
const keyName = (value) => KEYS[value] || value;

async function newPage(session) {
  const page = await session.context.newPage();
  const id = String(nextId++);
  pageIds.set(page, id);
  session.pages.set(id, page);
  await page.setViewport({ width: 1024, height: 768 });
  // Puppeteer's own waits (a navigation's, 30 s by default) as patient as the tests'.
  if (session.patience) page.setDefaultTimeout(session.patience);
  page.on('dialog', (dialog) => {
    // A page is left as Selenium's other drivers leave it: without asking.
    if (dialog.type() === 'beforeunload') dialog.accept().catch(() => {});
    else dialogs.set(page, dialog);
  });
  session.current = page;
  return id;
}

function keep(handle, page) {
  const id = String(nextId++);
  elements.set(id, { handle, page });
  return { __element: id };
}

function element(reference) {
  const found = elements.get(reference.__element);
  if (!found) throw Object.assign(new Error('no such element'), { name: 'StaleElement' });
  return found.handle;
}

const isReference = (value) => value && typeof value === 'object' && '__element' in value;

// A value of the page as JSON, its elements (alone or a list of them) kept.
async function value(handle, page) {
  if (handle.asElement()) return keep(handle, page);
  const elementList = await handle.evaluate((v) => Array.isArray(v) && v.length > 0 &&
                                                   v.every((e) => e instanceof Element));
  if (elementList) {
    const properties = await handle.getProperties();
    const list = [];
    for (const [key, item] of properties) {
      if (/^\d+$/.test(key)) list[Number(key)] = keep(item, page);
    }
    return list;
  }
  const json = await handle.jsonValue();
  await handle.dispose();
  return json === undefined ? null : json;
}

function script(body, asynchronous) {
  // The body of a function of `arguments`, as Selenium's scripts are.
  const call = asynchronous
    ? 'return new Promise((done) => { (function () {\n' + body + '\n}).apply(null, args.concat([done])); });'
    : 'return (function () {\n' + body + '\n}).apply(null, args);';
  // eslint-disable-next-line no-new-func
  return new Function('...args', call);
}

async function execute(page, body, args, asynchronous) {
  const handles = args.map((a) => (isReference(a) ? element(a) : a));
  const result = await page.evaluateHandle(script(body, asynchronous), ...handles);
  return value(result, page);
}

// W3C actions, tick by tick across their sources, as a WebDriver runs them.
async function actions(page, sequences) {
  const ticks = Math.max(0, ...sequences.map((s) => s.actions.length));
  const pointer = { x: 0, y: 0 };
  for (let tick = 0; tick < ticks; ++tick) {
    let pause = 0;
    for (const source of sequences) {
      const action = source.actions[tick];
      if (!action) continue;
      if (action.type === 'pause') {
        pause = Math.max(pause, action.duration || 0);
      } else if (action.type === 'keyDown') {
        await page.keyboard.down(keyName(action.value));
      } else if (action.type === 'keyUp') {
        await page.keyboard.up(keyName(action.value));
      } else if (action.type === 'pointerMove') {
        let x = action.x || 0, y = action.y || 0;
        const origin = action.origin;
        if (origin && typeof origin === 'object') {
          const id = Object.values(origin)[0];
          const handle = element({ __element: id });
          await handle.scrollIntoView();
          const box = await handle.boundingBox();
          x += box.x + box.width / 2;
          y += box.y + box.height / 2;
        } else if (origin === 'pointer') {
          x += pointer.x;
          y += pointer.y;
        }
        pointer.x = x;
        pointer.y = y;
        await page.mouse.move(x, y);
      } else if (action.type === 'pointerDown' || action.type === 'pointerUp') {
        const button = ['left', 'middle', 'right'][action.button || 0];
        if (action.type === 'pointerDown') await page.mouse.down({ button });
        else await page.mouse.up({ button });
      }
    }
    if (pause > 0) await new Promise((resolve) => setTimeout(resolve, Math.min(pause, 50)));
  }
}

async function typeInto(page, handle, text) {
  await handle.focus();
  for (const character of Array.from(text)) await page.keyboard.press(keyName(character));
}

const commands = {
  // A session of preferences of its own has a Firefox of its own.
  async newSession(_, { prefs }) {
    const id = String(nextId++);
    const own = prefs ? await launch(prefs) : null;
    const session = { own, context: await (own || browser).createBrowserContext(),
                      pages: new Map() };
    sessions.set(id, session);
    const window = await newPage(session);
    return { session: id, window };
  },
  async quit(session) {
    sessions.delete(session.id);
    const pages = new Set(session.pages.values());
    for (const [id, kept] of elements) if (pages.has(kept.page)) elements.delete(id);
    await session.context.close();
    if (session.own) await session.own.close();
    return null;
  },
  async get(session, { url }) {
    await session.current.goto(url);
    return null;
  },
  async refresh(session) {
    await session.current.reload();
    return null;
  },
  url: async (session) => session.current.url(),
  title: async (session) => session.current.title(),
  execute: async (session, { script: body, args }) => execute(session.current, body, args, false),
  executeAsync: async (session, { script: body, args }) =>
    execute(session.current, body, args, true),
  async find(session, { selector, from, all }) {
    const root = from ? element(from) : session.current;
    if (all) return Promise.all((await root.$$(selector)).map((h) => keep(h, session.current)));
    const handle = await root.$(selector);
    return handle ? keep(handle, session.current) : null;
  },
  async active(session) {
    return value(await session.current.evaluateHandle(() => document.activeElement),
                 session.current);
  },
  async click(session, { element: reference }) {
    await element(reference).click();
    return null;
  },
  async sendKeys(session, { element: reference, text }) {
    const handle = element(reference);
    if (await handle.evaluate((e) => e instanceof HTMLInputElement && e.type === 'file')) {
      await handle.uploadFile(...text.split('\n'));
    } else {
      await typeInto(session.current, handle, text);
    }
    return null;
  },
  async call(session, { element: reference, script: body, args }) {
    // A function of the element (its first argument) and args.
    return execute(session.current, body, [reference].concat(args || []), false);
  },
  async actions(session, { actions: sequences }) {
    await actions(session.current, sequences);
    return null;
  },
  async releaseActions(session) {
    return null;
  },
  async setViewport(session, { width, height }) {
    await session.current.setViewport({ width, height });
    return null;
  },
  viewport: async (session) => session.current.viewport(),
  async screenshot(session) {
    return Buffer.from(await session.current.screenshot({ type: 'png' })).toString('base64');
  },
  newWindow: async (session) => newPage(session),
  // Selenium's script timeout: here the limit of every wait puppeteer makes.
  async setPatience(session, { milliseconds }) {
    session.patience = milliseconds;
    for (const page of session.pages.values()) page.setDefaultTimeout(milliseconds);
  },
  async switchTo(session, { window }) {
    const page = session.pages.get(window);
    if (!page) throw Object.assign(new Error('no such window ' + window), { name: 'NoSuchWindow' });
    session.current = page;
    await page.bringToFront();
    return null;
  },
  window: async (session) => pageIds.get(session.current),
  windows: async (session) => Array.from(session.pages.keys()),
  async closeWindow(session) {
    const id = pageIds.get(session.current);
    session.pages.delete(id);
    await session.current.close();
    session.current = null;
    return null;
  },
  // The DevTools commands the tests give that BiDi has too (browsers.py
  // names them): the device's size and pixel ratio; a touch screen as the
  // page finds one, by its touch points (Firefox ESR takes no
  // emulation.setTouchOverride: a script before the page's gives them, from
  // the next load on, as Chromium's emulation is seen from then on); text
  // committed into the focused field as an input method commits it; a
  // script before each document's own; a screenshot.
  async cdp(session, { method, params }) {
    const page = session.current;
    if (method === 'Emulation.setDeviceMetricsOverride') {
      const ratio = params.deviceScaleFactor || 1;
      await page.setViewport({ width: params.width, height: params.height,
                               deviceScaleFactor: ratio });
      // Returned once the page has the new size and ratio and has drawn a
      // frame with them, as Chromium's emulation returns.
      const end = Date.now() + 5000;
      while (Date.now() < end && !(await page.evaluate((w, h, r) =>
        innerWidth === w && innerHeight === h && devicePixelRatio === r,
      params.width, params.height, ratio))) {
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
      await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(resolve))));
      return {};
    }
    if (method === 'Emulation.setTouchEmulationEnabled') {
      if (!!params.enabled === !!page.touch) return {};
      if (params.enabled) {
        page.touch = await page.evaluateOnNewDocument((points) => {
          Object.defineProperty(Navigator.prototype, 'maxTouchPoints', { get: () => points });
        }, params.maxTouchPoints || 1);
      } else {
        await page.removeScriptToEvaluateOnNewDocument(page.touch.identifier);
        page.touch = null;
      }
      return {};
    }
    if (method === 'Input.insertText') {
      await page.evaluate((text) => document.execCommand('insertText', false, text), params.text);
      return {};
    }
    if (method === 'Page.addScriptToEvaluateOnNewDocument') {
      const { identifier } = await page.evaluateOnNewDocument(params.source);
      return { identifier };
    }
    if (method === 'Page.captureScreenshot') {
      return { data: Buffer.from(await page.screenshot({ type: 'png' })).toString('base64') };
    }
    throw new Error('no counterpart of ' + method);
  },
  async alertText(session) {
    const dialog = dialogs.get(session.current);
    if (!dialog) throw Object.assign(new Error('no such alert'), { name: 'NoAlert' });
    return dialog.message();
  },
  async answerAlert(session, { accept }) {
    const dialog = dialogs.get(session.current);
    if (!dialog) throw Object.assign(new Error('no such alert'), { name: 'NoAlert' });
    dialogs.delete(session.current);
    await (accept ? dialog.accept() : dialog.dismiss());
    return null;
  },
};

// A command that opens a dialog is answered at once (the dialog waits for
// the test), as a WebDriver answers one: it goes on behind.
function dialogOpened(page, running) {
  let settled = false;
  running.then(() => { settled = true; }, () => { settled = true; });
  return new Promise((resolve) => {
    if (!page) return;
    const seen = () => {
      if (dialogs.get(page)) resolve(null);
      else if (!settled) setTimeout(seen, 20);
    };
    seen();
  });
}

const output = (message) => process.stdout.write(JSON.stringify(message) + '\n');

const input = readline.createInterface({ input: process.stdin });
input.on('line', async (line) => {
  const { id, command, session: sessionId, args } = JSON.parse(line);
  try {
    const session = sessions.get(sessionId);
    if (session) session.id = sessionId;
    const handler = commands[command];
    if (!handler) throw new Error('no command ' + command);
    const running = Promise.resolve().then(() => handler(session, args || {}));
    const page = session && session.current;
    const answer = (command === 'alertText' || command === 'answerAlert')
      ? await running : await Promise.race([running, dialogOpened(page, running)]);
    running.catch(() => {});
    output({ id, value: answer === undefined ? null : answer });
  } catch (error) {
    output({ id, error: { name: error.name, message: error.message } });
  }
});
input.on('close', async () => {
  await browser.close();
  process.exit(0);
});
