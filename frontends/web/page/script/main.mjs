// The page side of the browser edition, run before the game's module code
// (Emscripten's --pre-js, bundled from these modules by esbuild): the start,
// and the page's side of the game's calls (Module.zomperPage).
//
// Nothing here runs while the game waits for a key: the game is suspended in
// wait(), which a key event or the game's own timeout resolves.
//
// HEAPU8, HEAPU32, stringToUTF8 and lengthBytesUTF8 are Emscripten's, in the
// script this one is put into; only this module names them.
/* global Module, HEAPU8, HEAPU32, stringToUTF8, lengthBytesUTF8 */

import { ENTER, choiceCode } from './codes.mjs';
import { PAGE_KEYS, currentLanguage, languageMissing, setUpLanguage, words, wordsArrived }
  from './language.mjs';
// Every language of po/LINGUAS with the few page words it needs before its
// file has come, written by the build (frontends/web/languages.py; esbuild's
// alias names the file).
import PAGE_LANGUAGES from 'zomper-page-languages';
import { enterQueued, focusGame, isRunning, keepsKeyboard, nextKey, push, setUpKeys, setUpTouchKeys,
  showLine, stopKeys, suspend, takeEarly } from './keys.mjs';
import { COLUMNS, ROWS, draw, fieldFrom, setUpScreen, shownCursor, shownRows } from './screen.mjs';
import { fit, isReadingView, setUpLayout } from './layout.mjs';
import { asked, currentWait, flush, say, setUpLog, text } from './story.mjs';
import { renderReading, setUpReading } from './reading.mjs';
import { entered, fetchSave, hasSave, listSaves, listedName, sayAgain, setUpSaves, storeSave,
  unsavedLines } from './saves.mjs';

const byId = (id) => document.getElementById(id);
const field = byId('command');
setUpLanguage(document, window, PAGE_LANGUAGES);

// ---- a start that fails -------------------------------------------------

let firstDrawn = false;
let startFailed = false;
function startFailure(message) {
  if (firstDrawn || startFailed) return;
  startFailed = true;
  const box = byId('failure');
  box.textContent = message;
  box.hidden = false;
}
if (typeof WebAssembly !== 'object') startFailure(words().noWasm);
const failedStart = () => startFailure(typeof WebAssembly === 'object' ? words().noGame : words().noWasm);
window.addEventListener('error', failedStart);
window.addEventListener('unhandledrejection', failedStart);

// ---- the parts of the page ----------------------------------------------

// Keys given while this script was still on its way (index.html keeps
// them), for the game first, before the page's own listeners take over.
function takeEarlyKeys() {
  if (window.zomperEarly) takeEarly(window.zomperEarly.take());
}
takeEarlyKeys();
setUpKeys(field);
setUpTouchKeys(byId('keypad'));
keepsKeyboard(byId('answers'));
byId('save-list').addEventListener('change', focusGame);
const titleShown = setUpScreen(byId('rows'), byId('cursor'), field);
setUpLog(byId('log'));
setUpReading({
  story: byId('story'), prompt: byId('prompt'), typed: byId('typed'), answers: byId('answers'),
  reading: byId('reading'), frame: byId('frame'), commandLine: byId('command-line'),
  map: byId('map'), mapDrawing: byId('map-drawing'), mapLegend: byId('map-legend'),
  mapNotes: byId('map-notes'),
  view: byId('view'), field: field, isRunning: isRunning,
});
setUpLayout({
  screen: byId('screen'), game: byId('game'), controls: byId('controls'), more: byId('more'),
  morePanel: byId('more-panel'), view: byId('view'), hint: byId('hint'), focusGame: focusGame,
});
setUpSaves({
  note: byId('saves-note'), list: byId('save-list'), download: byId('download'),
  upload: byId('upload'), focusGame: focusGame,
}, {
  u8: () => HEAPU8,
  stringToUTF8: (text, buffer, size) => stringToUTF8(text, buffer, size),
  lengthBytesUTF8: (text) => lengthBytesUTF8(text),
});

// When the title is first in its place, and when the game has drawn.
let titleMarked = false;
function markTitle() {
  if (titleMarked) return;
  titleMarked = true;
  performance.mark('zomper-first-screen');
}

// ---- the program ----------------------------------------------------------

// What the game waits for, given before it suspends in wait(): the running
// text since the last wait to the log and the reading view.
function waitIs(w) {
  flush(w);
  renderReading();
  const editing = w && (w.kind === 'commandLine' || w.kind === 'nameLine');
  showLine(editing ? w.line || '' : null, editing ? w.cursor : 0);
  fieldFrom(editing ? w.cursor : 0);
}

// The last screen stays; only the button starts a new game.
function ended() {
  waitIs(null);
  stopKeys();
  say(byId('ended').querySelector('p').textContent + ' ' + byId('again').textContent);
  byId('ended').hidden = false;
  renderReading();
  fit();
}
byId('again').addEventListener('click', () => window.location.reload());

function failed(what) {
  byId('ended').querySelector('p').textContent = words().internal(what);
  ended();
}

// Leaving the page loses the play since the last save: the browser asks first.
window.addEventListener('beforeunload', (event) => {
  if (!(isRunning() && (unsavedLines() > 0 || enterQueued()))) return;
  event.preventDefault();
  event.returnValue = '';
});

// A load-window entry chosen in the page (from 0; -1 for none), while it is open.
function choose(index) {
  const w = currentWait();
  if (w && w.kind === 'choice') push(choiceCode(index, w.gen));
}

Module.zomperPage = {
  draw: (pointer, row, column, visible, startLine, endLine) => {
    draw(HEAPU32.subarray(pointer >> 2, (pointer >> 2) + ROWS * COLUMNS),
         row, column, visible, startLine, endLine);
    if (!firstDrawn) {
      firstDrawn = true;
      markTitle();
      performance.mark('zomper-game-drawn');
    }
  },
  text: text,
  waitIs: waitIs,
  // A prompt the game asked whose answer was typed already.
  asked: asked,
  // The game's wait: resolves on a key or after the game's timeout.
  wait: suspend,
  nextKey: () => {
    const code = nextKey();
    // Enter on a line counts as play; Enter at the title or a pause does not.
    const w = currentWait();
    if (code === ENTER && w && /Line$/.test(w.kind)) entered();
    return code;
  },
  listSaves: listSaves,
  saveName: listedName,
  hasSave: hasSave,
  fetchSave: fetchSave,
  storeSave: storeSave,
  ended: ended,
  failed: failed,
  // The page's words of the language's file, asked for by their keys: the
  // key at `index` (null past the last), then each text the file has.
  pageKey: (index) => (index < PAGE_KEYS.length ? PAGE_KEYS[index] : null),
  pageWord: (key, text) => {
    fromFile[key] = text;
  },
};
const fromFile = {};

// The game tells the language it plays, before its first screen: the
// page's own, whose words the program has just handed over; or, where its
// file could not be had (or the program lacks it), Dutch, and the note (a
// status region) says so in the language chosen.
Module.onLanguage = (played) => {
  if (played === currentLanguage()) {
    if (played === 'nl') return;
    wordsArrived(document, fromFile);
    sayAgain();
  } else {
    languageMissing(document, byId('language-note'));
  }
  if (document.body.classList.contains('touch')) byId('hint').textContent = words().touchHint;
  fit();
};

// For tests and assistive tools: what the screen shows.
window.zomper = {
  rows: shownRows,
  cursor: shownCursor,
  ended: () => !isRunning(),
  view: () => (isReadingView() ? 'reading' : 'screen'),
  choose: choose,
};

const seed = new URLSearchParams(window.location.search).get('seed');
Module.arguments = (seed !== null && /^[0-9]{1,20}$/.test(seed) ? ['--seed', seed] : [])
  .concat(['--language', currentLanguage()]);
Module.print = (line) => console.log(line);
Module.printErr = (line) => {
  console.warn(line);
  if (/^Aborted|failed to asynchronously prepare wasm|both async and sync fetching/.test(line))
    failedStart();
};

fit();
if (titleShown) markTitle();
focusGame();
