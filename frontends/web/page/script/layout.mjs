// The layout.
//
// The screen is 80x25 cells and a margin of half a cell of its blue all
// round. It takes the room the controls leave, measured for each way of
// arranging them: below it or beside it, all shown or folded away behind
// "Meer" (only the keys a phone lacks stay). Of each kind the arrangement
// with the highest rows wins (the present one on a tie, so that the layout
// does not flip to and fro on a window's least change, else below before
// beside); all shown wins over folded away unless that gives far higher
// rows (FOLD_GAIN). The controls keep their CSS size, so that they grow
// with the browser's zoom like the rest of the page; zoomed in, the screen
// keeps the rows it had (the controls fold away where that needs it) and
// the reading view takes over only where 80 columns no longer fit legibly.
// A cell is as high as the font's ascent and descent together, rounded to
// whole device pixels, so that rows meet without gaps, the box-drawing
// lines join; the baseline sits high enough in it for an underscore's ink,
// as the engine draws it, to end above the row's last device pixel.
// Where the cells would be too small to read (a phone held upright), the
// reading view is the default.

import { COLUMNS, ROWS, placeField } from './screen.mjs';
import { keepNewest, showView } from './reading.mjs';
import { words } from './language.mjs';

export const MIN_SCREEN_FONT = 10;  // CSS px: below this the reading view is the default
const MAX_READING_CONTROLS = 0.4;  // of the height, for the reading view's controls shown all
const ARRANGEMENTS = [       // in the order they win a tie in
  { side: false, compact: false }, { side: true, compact: false },
  { side: false, compact: true }, { side: true, compact: true },
];
// Under the reading view, where even the keys take too much of its height:
// "Meer" alone, and the keys among what it opens.
const FOLDED = { side: false, compact: true, folded: true };
export const FOLD_GAIN = 1.15;  // folded away only for rows more than this much higher
// A window far taller than the screen and its controls (a tablet held
// upright) shows the running text under the screen where they leave this
// share of its height or more.
export const TEXT_UNDER_SHARE = 0.25;

// The largest font for a screen in width x height CSS px: 80 x 25 cells and
// a margin of half a cell's height all round; cellRatio is a cell's width,
// lineRatio its height, for a font size of 1.
export function screenFont(width, height, cellRatio, lineRatio) {
  return Math.max(0, Math.min(width / (COLUMNS * cellRatio + lineRatio),
                              height / ((ROWS + 1) * lineRatio)));
}

// A row's height in device pixels for that font size.
export function rowPixels(font, lineRatio, scale) {
  return Math.max(1, Math.floor(font * lineRatio * scale));
}

// The screen at that font size in a room of width x height CSS px: the
// font size that gives whole device pixels a row, the cell's size and the
// margin, half a row rounded to device pixels, rounded down where a
// rounding up would not fit in the room.
export function screenSize(font, width, height, cellRatio, lineRatio, scale) {
  const cellH = rowPixels(font, lineRatio, scale) / scale;
  const size = cellH / lineRatio;
  const cellW = size * cellRatio;
  let edge = Math.round(cellH / 2 * scale) / scale;
  if (cellW * COLUMNS + 2 * edge > width + 1e-6 || cellH * ROWS + 2 * edge > height + 1e-6)
    edge = Math.floor(cellH / 2 * scale) / scale;
  return { size: size, cellW: cellW, cellH: cellH, edge: edge };
}

// Of the best arrangement with all controls shown and the best with them
// folded away ({rows, font}), the one to take: folded away only for far
// higher rows, or where the other falls below the rows held or the
// smallest legible font.
export function pickArrangement(shown, folded, heldRows) {
  const largest = folded.rows > shown.rows ? folded : shown;
  const chosen = folded.rows > shown.rows * FOLD_GAIN ? folded : shown;
  return chosen.rows < heldRows || chosen.font < MIN_SCREEN_FONT ? largest : chosen;
}

let els = null;              // the elements laid out
let cellRatio = null;        // width / font size, for the font the page got
let lineRatio = null;        // ascent + descent / font size
let arrangement = ARRANGEMENTS[0];
let shown = null;            // the window (device px) and the rows of the last fit
let heldRows = 0;            // zoomed in: the rows the screen is not to fall below
let fittedControls = null;   // the controls' size as the last fit left them
let readingView = false;
let textUnder = false;       // the running text under the screen
let chosenView = null;       // 'screen' or 'reading', as the player last chose

export const isReadingView = () => readingView;

const sizeOf = (element) => {
  const box = element.getBoundingClientRect();
  return box.width + 'x' + box.height;
};

// The font's advance and its ascent and descent together, from the box of
// a line of it: an inline box, which is as high as the font's ascent and
// descent in every engine (a block's normal line height adds the font's
// line gap in some: 1.2 em, not 1.17, in Firefox).
function measureFont() {
  const block = document.createElement('div');
  block.style.cssText = 'position:absolute;visibility:hidden;font-size:100px;white-space:pre;' +
    'line-height:normal';
  const probe = block.appendChild(document.createElement('span'));
  probe.textContent = '\u2550'.repeat(COLUMNS);
  els.screen.appendChild(block);
  const box = probe.getBoundingClientRect();
  els.screen.removeChild(block);
  cellRatio = box.width > 0 ? box.width / COLUMNS / 100 : 0.6;
  lineRatio = box.height > 0 ? box.height / 100 : 1.17;
}

// Where the engine puts the baseline in a row at the screen's font and line
// height, in CSS px from the row's top (a row's spans as screen.mjs makes them).
function baselineInRow(cellH) {
  const row = document.createElement('div');
  row.style.cssText = 'position:absolute;visibility:hidden;top:0;left:0;height:' + cellH + 'px';
  const span = row.appendChild(document.createElement('span'));
  span.style.cssText = 'display:inline-block;vertical-align:top;height:' + cellH + 'px';
  span.textContent = '_';
  const mark = span.appendChild(document.createElement('span'));
  mark.style.cssText = 'display:inline-block;width:0;height:0;vertical-align:baseline';
  els.screen.appendChild(row);
  const at = mark.getBoundingClientRect().top - row.getBoundingClientRect().top;
  els.screen.removeChild(row);
  return at;
}

// How far the ink of an underscore reaches below the baseline at the
// screen's font, as the engine draws it (0 where it cannot say).
function underscoreDepth() {
  const canvas = document.createElement('canvas').getContext('2d');
  if (!canvas) return 0;
  const style = getComputedStyle(els.screen);
  canvas.font = style.fontSize + ' ' + style.fontFamily;
  const depth = canvas.measureText('_').actualBoundingBoxDescent;
  return Number.isFinite(depth) ? depth : 0;
}

// The line height that puts the baseline high enough in a row for an
// underscore's ink to end above the row's last device pixel: the engines
// round the font's ascent and descent each on its own, and the row below
// paints over whatever reaches into it. Lowered in steps of two device
// pixels (the half-leading above and below), the glyphs rise a pixel each.
function fitBaseline(cellH, scale) {
  const limit = cellH - 1 / scale;
  const depth = underscoreDepth();
  let line = cellH;
  els.game.style.setProperty('--line-h', line + 'px');
  for (let step = 0; step < 4 && baselineInRow(cellH) + depth > limit + 1e-3; step++) {
    line -= 2 / scale;
    els.game.style.setProperty('--line-h', line + 'px');
  }
}

// The cells as wide as the layout made them, whatever the engine's advance
// at this font size: some draw the font with advances of whole pixels (13 px
// where the font has 12.3), so the rows would run past the screen. The
// difference, measured in the engine at that size, is spaced out of each cell.
function fitAdvance(cellW) {
  els.screen.style.letterSpacing = '';
  const probe = document.createElement('span');
  probe.textContent = '\u2550'.repeat(COLUMNS);
  probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre';
  els.screen.appendChild(probe);
  const advance = probe.getBoundingClientRect().width / COLUMNS;
  els.screen.removeChild(probe);
  if (advance > 0 && Math.abs(advance - cellW) * COLUMNS > 0.5)
    els.screen.style.letterSpacing = cellW - advance + 'px';
}

function setScreenFont(font, width, height) {
  const scale = window.devicePixelRatio || 1;
  const s = screenSize(font, width, height, cellRatio, lineRatio, scale);
  els.screen.style.fontSize = s.size + 'px';
  els.game.style.setProperty('--cell-w', s.cellW + 'px');
  els.game.style.setProperty('--cell-h', s.cellH + 'px');
  els.game.style.setProperty('--edge', s.edge + 'px');
  fitBaseline(s.cellH, scale);
  fitAdvance(s.cellW);
  els.screen.style.width = s.cellW * COLUMNS + 'px';
  els.screen.style.height = s.cellH * ROWS + 'px';
  return s.cellH * ROWS + 2 * s.edge;
}

function arrange(a) {
  document.body.classList.toggle('side', a.side);
  document.body.classList.toggle('compact', a.compact);
  document.body.classList.toggle('folded', !!a.folded);
}

// The room for the screen with the controls arranged as `a`, from the
// room they take in the window, and the font size it gives; 0 where the
// controls do not fit in the window.
function roomWith(a, width, height) {
  arrange(a);
  const box = els.controls.getBoundingClientRect();
  const room = a.side ? { w: width - box.width, h: height }
    : { w: width, h: height - box.height };
  room.font = a.side && els.controls.scrollHeight > height + 0.5 ? 0
    : screenFont(room.w, room.h, cellRatio, lineRatio);
  return room;
}

// Opened, what "Meer" folded away lies over the game, next to the
// controls (above them, or left of them beside the screen) and never
// over "Meer" itself; folded, the controls all lie over the reading view.
function showMore(open) {
  document.body.classList.toggle('more', open);
  els.more.setAttribute('aria-expanded', String(open));
  const panel = els.morePanel.style;
  panel.top = panel.bottom = panel.left = panel.right = panel.width = panel.maxHeight = '';
  if (!open || arrangement.folded) return;
  const box = els.controls.getBoundingClientRect();
  if (arrangement.side) {
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    panel.top = '0';
    panel.bottom = panel.left = 'auto';
    panel.right = document.documentElement.clientWidth - box.left + 'px';
    panel.width = Math.min(box.left, 20 * rem) + 'px';
  } else {
    panel.bottom = window.innerHeight - box.top + 'px';
    panel.maxHeight = box.top + 'px';
  }
}

export function fit() {
  if (cellRatio === null) measureFont();
  const body = document.body;
  // The rows are left out while the controls are measured (they would be
  // laid out again for every arrangement tried), and the title the page
  // comes with is shown once the screen has its size.
  body.classList.add('measuring');
  const width = document.documentElement.clientWidth;
  const height = window.innerHeight;
  const open = body.classList.contains('more');
  const scrolled = [els.controls.scrollTop, els.morePanel.scrollTop];
  body.classList.remove('more');  // open, "Meer" lies over the game and takes no room
  // The controls measured on their own, not pushed by the screen as it was.
  els.screen.style.width = els.screen.style.height = '0px';
  // Zoomed in (more device pixels to a CSS px, the window as it was), the
  // screen keeps at least the rows it had, until the window changes or the
  // player zooms out again.
  const scale = window.devicePixelRatio || 1;
  const device = { w: window.innerWidth * scale, h: window.innerHeight * scale, scale: scale };
  const sameWindow = shown !== null && Math.abs(device.w - shown.w) <= scale + 1 &&
    Math.abs(device.h - shown.h) <= scale + 1;
  if (!sameWindow || scale < shown.scale) heldRows = 0;
  else if (scale > shown.scale) heldRows = Math.max(heldRows, shown.rows);
  // The best of each kind: all shown, and folded away. Folded away is
  // tried only where it could matter: its rows are at most those of the
  // whole window.
  const best = [null, null];
  for (const a of ARRANGEMENTS) {
    const kind = a.compact ? 1 : 0;
    if (kind === 1 && best[1] === null) {
      const most = rowPixels(screenFont(width, height, cellRatio, lineRatio), lineRatio, scale);
      if (most <= best[0].rows * FOLD_GAIN && best[0].rows >= heldRows &&
          best[0].font >= MIN_SCREEN_FONT) break;
    }
    const room = roomWith(a, width, height);
    const rows = rowPixels(room.font, lineRatio, scale);
    const score = rows + (a === arrangement ? 0.5 : 0);
    if (best[kind] === null || score > best[kind].score) {
      best[kind] = { a: a, font: room.font, room: room, rows: rows, score: score };
    }
  }
  let chosen = pickArrangement(best[0], best[1] || best[0], heldRows);
  shown = { w: device.w, h: device.h, scale: scale, rows: chosen.rows };
  const reading = chosenView ? chosenView === 'reading' : chosen.font < MIN_SCREEN_FONT;
  if (reading) {
    // The controls below the running text, folded away where they would
    // take too much of its height.
    const fits = (a) => {
      arrange(a);
      return els.controls.getBoundingClientRect().height <= height * MAX_READING_CONTROLS;
    };
    chosen = { a: [ARRANGEMENTS[0], ARRANGEMENTS[2]].find(fits) || FOLDED };
  }
  arrangement = chosen.a;
  arrange(arrangement);
  let under = false;
  if (!reading) {
    const frameHeight = setScreenFont(chosen.font, chosen.room.w, chosen.room.h);
    const left = height - frameHeight - els.controls.getBoundingClientRect().height;
    under = !arrangement.side && left >= height * TEXT_UNDER_SHARE;
  }
  if (reading !== readingView || under !== textUnder) {
    readingView = reading;
    textUnder = under;
    showView(readingView, textUnder);
  }
  placeField(!readingView);
  // Opened, the controls stay open and scrolled where they were.
  showMore(open && arrangement.compact);
  els.controls.scrollTop = scrolled[0];
  els.morePanel.scrollTop = scrolled[1];
  body.classList.remove('measuring');
  body.classList.add('fitted');
  fittedControls = sizeOf(els.controls);
  keepNewest();
}

const isTouch = () => document.body.classList.contains('touch');
function touchScreen() {
  if (isTouch()) return;
  document.body.classList.add('touch');
  els.hint.textContent = words().touchHint;
  fit();
}

export function setUpLayout(elements) {
  els = elements;
  try {
    chosenView = window.localStorage.getItem('zomper-view');
  } catch (e) {
    chosenView = null;
  }

  // "Meer" opens the controls folded away over the game; a tap elsewhere
  // closes them again.
  els.more.addEventListener('click', () => showMore(!document.body.classList.contains('more')));
  document.addEventListener('click', (event) => {
    if (document.body.classList.contains('more') && !els.controls.contains(event.target))
      showMore(false);
  });

  els.view.addEventListener('click', () => {
    chosenView = readingView ? 'screen' : 'reading';
    try {
      window.localStorage.setItem('zomper-view', chosenView);
    } catch (e) {
      // the choice holds for this visit
    }
    fit();
    elements.focusGame();
  });
  window.addEventListener('resize', fit);
  // A new pixel ratio at the same size (the window moved to another monitor):
  // the rows are whole device pixels again.
  const watchPixelRatio = () => {
    const ratio = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    const changed = () => {
      if (ratio.removeEventListener) ratio.removeEventListener('change', changed);
      fit();
      watchPixelRatio();
    };
    if (ratio.addEventListener) ratio.addEventListener('change', changed);
  };
  watchPixelRatio();
  // The controls change size (a note, the end of the game, the hint of a touch
  // screen): fitted again in the next frame, as fitting changes them too.
  // (Not for the size they were given by the last fit: the observer's first
  // report, at the first frame, is of the size the page's set-up fitted.)
  let refit = 0;
  if (window.ResizeObserver) {
    new ResizeObserver(() => {
      if (refit || sizeOf(els.controls) === fittedControls) return;
      refit = requestAnimationFrame(() => {
        refit = 0;
        fit();
      });
    }).observe(els.controls);
  }

  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') touchScreen();
  }, { passive: true });
  const coarse = window.matchMedia('(pointer: coarse)');
  if (coarse.matches || navigator.maxTouchPoints > 0) touchScreen();
  if (coarse.addEventListener) coarse.addEventListener('change', () => coarse.matches && touchScreen());
}
