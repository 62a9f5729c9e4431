// The page side of the browser edition, run before the game's module code
// (Emscripten's --pre-js): the screen drawn from the game's cells, the
// reading view and the screen-reader log fed from the game's running text,
// the keys, the saves in IndexedDB and the page's controls.
//
// Nothing here runs while the game waits for a key: the game is suspended in
// wait(), which a key event or the game's own timeout resolves.

(function () {
  'use strict';
  const ROWS = 25;
  const COLUMNS = 80;
  const SAVE_DIR = '/saves';
  const EXTENDED = 0x1000000;
  const SCAN = { f1: 59, up: 72, left: 75, right: 77, down: 80, ins: 82, del: 83 };
  const ESCAPE = 27, ENTER = 13, BACKSPACE = 8, CTRL_K = 11;

  const byId = (id) => document.getElementById(id);
  const screenEl = byId('screen');
  const rowsEl = byId('rows');
  const cursorEl = byId('cursor');
  const logEl = byId('log');
  const field = byId('command');
  const note = byId('saves-note');

  function say(text) {
    const entry = document.createElement('p');
    entry.textContent = text;
    logEl.appendChild(entry);
    while (logEl.childNodes.length > 50) logEl.removeChild(logEl.firstChild);
  }

  // ---- a start that fails -----------------------------------------------

  let firstDrawn = false;
  let startFailed = false;
  function startFailure(text) {
    if (firstDrawn || startFailed) return;
    startFailed = true;
    const box = byId('failure');
    box.textContent = text;
    box.hidden = false;
  }
  const NO_WASM = 'zomper kon niet starten: deze browser kent geen WebAssembly, of het staat uit. ' +
    'Speel in een recente Firefox, Chrome, Edge of Safari, of zet WebAssembly weer aan.';
  const NO_GAME = 'zomper kon niet starten: het spel zelf (zomper.wasm) kwam niet binnen. ' +
    'Laad de pagina opnieuw. Zet u zomper op een eigen server, zet zomper.wasm dan naast index.html.';
  if (typeof WebAssembly !== 'object') startFailure(NO_WASM);
  const failedStart = () => startFailure(typeof WebAssembly === 'object' ? NO_GAME : NO_WASM);
  window.addEventListener('error', failedStart);
  window.addEventListener('unhandledrejection', failedStart);

  // ---- keys -------------------------------------------------------------

  const queue = [];      // key codes typed and not yet taken by the game, in order
  let wake = null;       // resolves the game's wait
  let wakeTimer = null;  // the game's own timeout of that wait, if it gave one
  let running = true;
  const CHOICE = 0x2000000;  // with an index: a load-window entry chosen in the page,
  const GEN = 0x4000000;     // plus the generation of the wait it was chosen at times this

  function wakeGame() {
    if (!wake) return;
    const resolve = wake;
    wake = null;
    if (wakeTimer !== null) clearTimeout(wakeTimer);
    wakeTimer = null;
    resolve();
  }

  function push(code) {
    if (!running) return;
    queue.push(code);
    wakeGame();
  }

  // Text that the player typed, pasted or dropped, or an input method committed.
  function pushText(text) {
    for (const ch of text.replace(/\r\n?/g, '\n')) {
      if (ch === '\n') push(ENTER);
      else if (ch === '\t') push(32);
      else if (ch.codePointAt(0) >= 32) push(ch.codePointAt(0));
    }
  }

  const NAMED = {
    Escape: ESCAPE, Esc: ESCAPE, Enter: ENTER, Backspace: BACKSPACE,
    ArrowUp: EXTENDED | SCAN.up, Up: EXTENDED | SCAN.up,
    ArrowDown: EXTENDED | SCAN.down, Down: EXTENDED | SCAN.down,
    ArrowLeft: EXTENDED | SCAN.left, Left: EXTENDED | SCAN.left,
    ArrowRight: EXTENDED | SCAN.right, Right: EXTENDED | SCAN.right,
    Insert: EXTENDED | SCAN.ins, Delete: EXTENDED | SCAN.del, Del: EXTENDED | SCAN.del,
    F1: EXTENDED | SCAN.f1,
  };

  // The key code the terminal front end gives for a keyboard event, or null
  // for keys the game has none for (they keep their usual meaning in the
  // page: Tab, Ctrl-R, F5, Alt+arrows for back and forward, ...).
  function decode(event) {
    if (event.isComposing || event.keyCode === 229) return null;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.ctrlKey && !event.altKey && !event.metaKey && (event.key === 'k' || event.key === 'K'))
      return CTRL_K;
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    if (Object.prototype.hasOwnProperty.call(NAMED, event.key)) return NAMED[event.key];
    const chars = Array.from(event.key);
    if (chars.length === 1) return chars[0].codePointAt(0);
    return null;
  }

  function focusGame() {
    if (document.activeElement !== field) field.focus({ preventScroll: true });
  }

  // Which keys a focused control keeps for itself: a list keeps them all;
  // a button, the file picker and the like keep those that work them.
  function keptByControl(target, event) {
    if (!target || target === field || !target.closest) return false;
    const control = target.closest('button, select, input, a, textarea, [contenteditable]');
    if (control === null) return false;
    if (control.matches('select, textarea, [contenteditable], input:not([type=file])')) return true;
    return event.key === 'Enter' || event.key === ' ' || event.key === 'Tab';
  }

  document.addEventListener('keydown', (event) => {
    if (event.key === 'Tab' || keptByControl(event.target, event)) return;
    const code = decode(event);
    if (code === null) return;
    event.preventDefault();  // F1, Ctrl-K, Backspace, the arrows: not the browser's
    focusGame();
    push(code);
  });

  // The text field takes what is typed on a touch keyboard or through an
  // input method. Only committed text counts: while a composition is open
  // (a word being typed on Android, a syllable of an input method) the field
  // shows it and nothing reaches the game; at its end the field's text is
  // taken once. A blank stays in the field, so that a keyboard that only
  // deletes text can still send Backspace.
  const SENTINEL = ' ';
  let composing = false;
  field.value = SENTINEL;
  function takeField() {
    if (composing) return;
    const value = field.value;
    if (value.startsWith(SENTINEL)) pushText(value.slice(SENTINEL.length));
    else if (value === '') push(BACKSPACE);
    else pushText(value);
    field.value = SENTINEL;
  }
  field.addEventListener('compositionstart', () => {
    composing = true;
    field.classList.add('composing');
  });
  field.addEventListener('compositionend', () => {
    composing = false;
    field.classList.remove('composing');
    takeField();
  });
  field.addEventListener('input', (event) => {
    if (event.isComposing) return;
    takeField();
  });
  // Text pasted or dropped elsewhere on the page goes to the game as well.
  document.addEventListener('paste', (event) => {
    if (event.target === field || keptByControl(event.target, { key: '' })) return;
    const text = event.clipboardData && event.clipboardData.getData('text');
    if (!text) return;
    event.preventDefault();
    focusGame();
    pushText(text);
  });

  // A tap or click anywhere but on a control gives the game the keys (and on
  // a phone brings up the keyboard); so does the end of a control's use.
  document.addEventListener('click', (event) => {
    const target = event.target;
    if (target.closest && target.closest('select, input, label, a, #again')) return;
    if (window.getSelection && String(window.getSelection()) !== '') return;
    focusGame();
  });
  byId('save-list').addEventListener('change', focusGame);

  const isTouch = () => document.body.classList.contains('touch');
  function touchScreen() {
    if (isTouch()) return;
    document.body.classList.add('touch');
    byId('hint').textContent = 'Tik op het scherm om te typen. De knoppen geven Esc, de kaart, ' +
      'de pijltjes, Inv (invoegen of overschrijven) en Wis.';
    fit();
  }
  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') touchScreen();
  }, { passive: true });
  function keepsKeyboard(element) {
    // The on-screen keyboard stays where it is while a button is tapped.
    element.addEventListener('pointerdown', (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }
  keepsKeyboard(byId('keypad'));
  keepsKeyboard(byId('answers'));
  byId('keypad').addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    const key = button.dataset.key;
    push(key === 'esc' ? ESCAPE : EXTENDED | SCAN[key]);
  });

  // ---- the screen -------------------------------------------------------

  let rows = [];        // the 25 rows last drawn, as text
  let rowKeys = [];     // the same with colours, to redraw only changed rows
  let cursor = { row: 1, column: 1, visible: false };

  // The page comes with the title in its rows, as the game draws it first,
  // so that it is seen before the game has started; the game's first
  // drawing draws it again, unchanged.
  const titleShown = rowsEl.children.length === ROWS;
  for (let r = 0; r < ROWS; ++r) {
    if (!titleShown) {
      rowsEl.appendChild(document.createElement('div'));
      rows.push(' '.repeat(COLUMNS));
      rowKeys.push('');
      continue;
    }
    // The key drawRow would give the row: its text, then a colour a cell.
    let text = '';
    let key = '';
    for (const span of rowsEl.children[r].children) {
      const colours = /^f(\d+) b(\d+)$/.exec(span.className);
      const colour = colours ? Number(colours[1]) | Number(colours[2]) << 4 : 0;
      text += span.textContent;
      key += String.fromCharCode(colour).repeat(span.textContent.length);
    }
    rows.push(text);
    rowKeys.push(text + key);
  }
  // When the title is first in its place, and when the game has drawn.
  let titleMarked = false;
  function markTitle() {
    if (titleMarked) return;
    titleMarked = true;
    performance.mark('zomper-first-screen');
  }

  function drawRow(element, text, colours) {
    element.textContent = '';
    let start = 0;
    for (let c = 1; c <= COLUMNS; ++c) {
      if (c < COLUMNS && colours[c] === colours[start]) continue;
      const span = document.createElement('span');
      span.className = 'f' + (colours[start] & 0xf) + ' b' + (colours[start] >> 4);
      span.textContent = text.slice(start, c);
      element.appendChild(span);
      start = c;
    }
  }

  function placeField() {
    if (readingView) {
      field.style.left = field.style.top = field.style.width = field.style.height = '';
      return;
    }
    const row = Math.min(ROWS, Math.max(1, cursor.row));
    const column = Math.min(COLUMNS, Math.max(1, cursor.column));
    field.style.left = 'calc(var(--cell-w) * ' + (column - 1) + ' + var(--edge))';
    field.style.top = 'calc(var(--cell-h) * ' + (row - 1) + ' + var(--edge))';
    field.style.width = 'calc(var(--cell-w) * ' + (COLUMNS + 1 - column) + ')';
    field.style.height = 'var(--cell-h)';
  }

  function placeCursor(row, column, visible, startLine, endLine) {
    cursor = { row: row, column: column, visible: !!visible };
    placeField();
    if (!visible || row < 1 || row > ROWS) {
      cursorEl.hidden = true;
      return;
    }
    // Scan lines of a character cell 0..8: the insert cursor 7..8 is a thin
    // underline, the overwrite cursor 4..8 a taller block.
    const first = Math.max(0, Math.min(8, startLine));
    const last = Math.max(first, Math.min(8, endLine));
    cursorEl.hidden = false;
    cursorEl.style.left = 'calc(var(--cell-w) * ' + (column - 1) + ')';
    cursorEl.style.top = 'calc(var(--cell-h) * ' + (row - 1 + first / 9) + ')';
    cursorEl.style.height = 'calc(var(--cell-h) * ' + (last - first + 1) / 9 + ')';
    // Restart the blink so that the cursor is seen at once where it moved.
    cursorEl.style.animation = 'none';
    void cursorEl.offsetWidth;
    cursorEl.style.animation = '';
  }

  // A line as a screen reader should hear it: frames and lines left out.
  function spoken(row) {
    return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
  }

  function draw(pointer, row, column, visible, startLine, endLine) {
    const cells = HEAPU32.subarray(pointer >> 2, (pointer >> 2) + ROWS * COLUMNS);
    const next = [];
    for (let r = 0; r < ROWS; ++r) {
      let text = '';
      let key = '';
      const colours = new Uint8Array(COLUMNS);
      for (let c = 0; c < COLUMNS; ++c) {
        const cell = cells[r * COLUMNS + c];
        text += String.fromCharCode(cell & 0xffff);
        colours[c] = ((cell >> 16) & 0xf) | (((cell >> 20) & 0x7) << 4);
        key += String.fromCharCode(colours[c]);
      }
      next.push(text);
      key = text + key;
      if (key !== rowKeys[r]) {
        drawRow(rowsEl.children[r], text, colours);
        rowKeys[r] = key;
      }
    }
    rows = next;
    placeCursor(row, column, visible, startLine, endLine);
    if (!firstDrawn) {
      firstDrawn = true;
      markTitle();
      performance.mark('zomper-game-drawn');
    }
  }

  // ---- the layout ---------------------------------------------------------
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
  // lines join and nothing below the baseline (an underscore) is cut off.
  // Where the cells would be too small to read (a phone held upright), the
  // reading view is the default.

  const MIN_SCREEN_FONT = 10;  // CSS px: below this the reading view is the default
  const MAX_READING_CONTROLS = 0.4;  // of the height, for the reading view's controls shown all
  const ARRANGEMENTS = [       // in the order they win a tie in
    { side: false, compact: false }, { side: true, compact: false },
    { side: false, compact: true }, { side: true, compact: true },
  ];
  // Under the reading view, where even the keys take too much of its height:
  // "Meer" alone, and the keys among what it opens.
  const FOLDED = { side: false, compact: true, folded: true };
  const FOLD_GAIN = 1.15;      // folded away only for rows more than this much higher
  let cellRatio = null;        // width / font size, for the font the page got
  let lineRatio = null;        // ascent + descent / font size
  let arrangement = ARRANGEMENTS[0];
  let shown = null;            // the window (device px) and the rows of the last fit
  let heldRows = 0;            // zoomed in: the rows the screen is not to fall below
  let fittedControls = null;   // the controls' size as the last fit left them
  const sizeOf = (element) => {
    const box = element.getBoundingClientRect();
    return box.width + 'x' + box.height;
  };
  let readingView = false;
  let mapShown = false;        // the reading view shows the screen for the map
  let chosenView = null;       // 'screen' or 'reading', as the player last chose

  try {
    chosenView = window.localStorage.getItem('zomper-view');
  } catch (e) {
    chosenView = null;
  }

  function measureFont() {
    const probe = document.createElement('span');
    probe.textContent = '\u2550'.repeat(COLUMNS);
    probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100px;white-space:pre;' +
      'line-height:normal';
    screenEl.appendChild(probe);
    const box = probe.getBoundingClientRect();
    screenEl.removeChild(probe);
    cellRatio = box.width > 0 ? box.width / COLUMNS / 100 : 0.6;
    lineRatio = box.height > 0 ? box.height / 100 : 1.17;
  }

  // The largest font for a screen in width x height CSS px: 80 x 25 cells and
  // a margin of half a cell's height all round.
  function screenFont(width, height) {
    return Math.max(0, Math.min(width / (COLUMNS * cellRatio + lineRatio),
                                height / ((ROWS + 1) * lineRatio)));
  }

  // A row's height in device pixels for that font size.
  function rowPixels(font) {
    return Math.max(1, Math.floor(font * lineRatio * (window.devicePixelRatio || 1)));
  }

  // The screen at that font size in a room of width x height CSS px; its
  // margin half a row rounded to device pixels, rounded down where a
  // rounding up would not fit in the room.
  function setScreenFont(font, width, height) {
    const scale = window.devicePixelRatio || 1;
    const cellH = rowPixels(font) / scale;
    const size = cellH / lineRatio;
    const cellW = size * cellRatio;
    let edge = Math.round(cellH / 2 * scale) / scale;
    if (cellW * COLUMNS + 2 * edge > width + 1e-6 || cellH * ROWS + 2 * edge > height + 1e-6)
      edge = Math.floor(cellH / 2 * scale) / scale;
    screenEl.style.fontSize = size + 'px';
    byId('game').style.setProperty('--cell-w', cellW + 'px');
    byId('game').style.setProperty('--cell-h', cellH + 'px');
    byId('game').style.setProperty('--edge', edge + 'px');
    screenEl.style.width = cellW * COLUMNS + 'px';
    screenEl.style.height = cellH * ROWS + 'px';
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
    const controls = byId('controls');
    const box = controls.getBoundingClientRect();
    const room = a.side ? { w: width - box.width, h: height }
      : { w: width, h: height - box.height };
    room.font = a.side && controls.scrollHeight > height + 0.5 ? 0 : screenFont(room.w, room.h);
    return room;
  }

  // Opened, what "Meer" folded away lies over the game, next to the
  // controls (above them, or left of them beside the screen) and never
  // over "Meer" itself; folded, the controls all lie over the reading view.
  function showMore(shown) {
    document.body.classList.toggle('more', shown);
    byId('more').setAttribute('aria-expanded', String(shown));
    const panel = byId('more-panel').style;
    panel.top = panel.bottom = panel.left = panel.right = panel.width = panel.maxHeight = '';
    if (!shown || arrangement.folded) return;
    const box = byId('controls').getBoundingClientRect();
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

  function fit() {
    if (cellRatio === null) measureFont();
    const body = document.body;
    // The rows are left out while the controls are measured (they would be
    // laid out again for every arrangement tried), and the title the page
    // comes with is shown once the screen has its size.
    body.classList.add('measuring');
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const open = body.classList.contains('more');
    const scrolled = [byId('controls').scrollTop, byId('more-panel').scrollTop];
    body.classList.remove('more');  // open, "Meer" lies over the game and takes no room
    // The controls measured on their own, not pushed by the screen as it was.
    screenEl.style.width = screenEl.style.height = '0px';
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
        const most = rowPixels(screenFont(width, height));
        if (most <= best[0].rows * FOLD_GAIN && best[0].rows >= heldRows &&
            best[0].font >= MIN_SCREEN_FONT) break;
      }
      const room = roomWith(a, width, height);
      const rows = rowPixels(room.font);
      const score = rows + (a === arrangement ? 0.5 : 0);
      if (best[kind] === null || score > best[kind].score) {
        best[kind] = { a: a, font: room.font, room: room, rows: rows, score: score };
      }
    }
    const folded = best[1] || best[0];
    const largest = folded.rows > best[0].rows ? folded : best[0];
    let chosen = folded.rows > best[0].rows * FOLD_GAIN ? folded : best[0];
    if (chosen.rows < heldRows || chosen.font < MIN_SCREEN_FONT) chosen = largest;
    shown = { w: device.w, h: device.h, scale: scale, rows: chosen.rows };
    const reading = chosenView ? chosenView === 'reading' : chosen.font < MIN_SCREEN_FONT;
    if (reading) {
      // The controls below the running text, folded away where they would
      // take too much of its height.
      const fits = (a) => {
        arrange(a);
        return byId('controls').getBoundingClientRect().height <= height * MAX_READING_CONTROLS;
      };
      chosen = { a: [ARRANGEMENTS[0], ARRANGEMENTS[2]].find(fits) || FOLDED };
    }
    arrangement = chosen.a;
    arrange(arrangement);
    if (reading !== readingView) {
      readingView = reading;
      showView();
    }
    if (readingView) {
      // The screen, when the map asks for it, spans the width.
      setScreenFont(screenFont(width, height), width, height);
    } else {
      setScreenFont(chosen.font, chosen.room.w, chosen.room.h);
    }
    placeField();
    // Opened, the controls stay open and scrolled where they were.
    showMore(open && arrangement.compact);
    byId('controls').scrollTop = scrolled[0];
    byId('more-panel').scrollTop = scrolled[1];
    body.classList.remove('measuring');
    body.classList.add('fitted');
    fittedControls = sizeOf(byId('controls'));
  }

  // "Meer" opens the controls folded away over the game; a tap elsewhere
  // closes them again.
  byId('more').addEventListener('click', () => showMore(!document.body.classList.contains('more')));
  document.addEventListener('click', (event) => {
    if (document.body.classList.contains('more') && !byId('controls').contains(event.target))
      showMore(false);
  });

  function showView() {
    document.body.classList.toggle('reading', readingView);
    byId('reading').hidden = !readingView;
    byId('frame').hidden = readingView && !mapShown;
    const home = readingView ? byId('command-line') : byId('frame');
    if (field.parentNode !== home) {
      const focused = document.activeElement === field;
      home.appendChild(field);
      if (focused) focusGame();
    }
    const button = byId('view');
    button.setAttribute('aria-pressed', String(readingView));
    renderReading();
    placeField();
  }

  byId('view').addEventListener('click', () => {
    chosenView = readingView ? 'screen' : 'reading';
    try {
      window.localStorage.setItem('zomper-view', chosenView);
    } catch (e) {
      // the choice holds for this visit
    }
    fit();
    focusGame();
  });
  window.addEventListener('resize', fit);
  // A new pixel ratio at the same size (the window moved to another monitor):
  // the rows are whole device pixels again.
  function watchPixelRatio() {
    const ratio = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    const changed = () => {
      if (ratio.removeEventListener) ratio.removeEventListener('change', changed);
      fit();
      watchPixelRatio();
    };
    if (ratio.addEventListener) ratio.addEventListener('change', changed);
  }
  watchPixelRatio();
  // The controls change size (a note, the end of the game, the hint of a touch
  // screen): fitted again in the next frame, as fitting changes them too.
  // (Not for the size they were given by the last fit: the observer's first
  // report, at the first frame, is of the size the page's set-up fitted.)
  let refit = 0;
  if (window.ResizeObserver) {
    new ResizeObserver(() => {
      if (refit || sizeOf(byId('controls')) === fittedControls) return;
      refit = requestAnimationFrame(() => {
        refit = 0;
        fit();
      });
    }).observe(byId('controls'));
  }

  // ---- the running text: the log and the reading view ----------------------
  //
  // The game gives each line of its running text once, in order, and at every
  // wait what it waits for. The log (for screen readers) gets the new lines at
  // each wait, without the lines of what the player typed (a command, an
  // answer), which the player knows; the reading view shows them reflowed,
  // with the line being typed under them and the answers to tap. A line still
  // open at a wait comes again complete, and is taken then.

  const STORY_LINES = 400;
  const story = [];      // {kind, text} of the reading view, oldest first
  let batch = [];        // lines since the last wait
  let lastWait = null;   // the wait the game last gave

  function text(kind, line) {
    if (kind === 'open') return;
    const echo = kind === 'command' || kind === 'answer';
    batch.push({ kind: echo ? 'text' : kind, text: String(line), echo: echo });
  }

  function choiceName(w) {
    const names = w.names || [];
    const at = w.highlighted;
    if (at < 0 || at >= names.length) return 'geen stand gekozen';
    return names[at].trim() + ' (' + (at + 1) + ' van ' + names.length + ')';
  }

  // The lines since the last wait, to the log and the reading view; the
  // prompt or the load window of the wait `w`, if one is given, to the log.
  function flush(w) {
    const lines = batch;
    batch = [];
    const spokenLines = [];
    let map = false;
    for (const line of lines) {
      if (line.kind === 'map') {
        map = true;
        continue;
      }
      story.push(line);
      if (line.kind === 'loadWindow' || line.echo) continue;
      const textOf = spoken(line.text);
      if (textOf !== '') spokenLines.push(textOf);
    }
    if (map && !mapShown) spokenLines.push('De kaart van het eiland. Een toets haalt haar weg.');
    const previous = lastWait;
    if (w) lastWait = w;
    if (!w) {
      // the program has ended
    } else if (w.kind === 'choice') {
      if (!previous || previous.kind !== 'choice') {
        spokenLines.push('Kies een stand met de pijltjes en Enter; Escape breekt af. ' +
                         (w.names || []).length + ' standen. ' + choiceName(w));
      } else if (previous.highlighted !== w.highlighted) {
        spokenLines.push(choiceName(w));
      }
    } else if (w.kind !== 'commandLine' && w.prompt && w.prompt.trim() !== '' &&
               !(previous && previous.kind === w.kind && previous.prompt === w.prompt)) {
      spokenLines.push(spoken(w.prompt));
    }
    if (spokenLines.length > 0) say(spokenLines.join('\n'));
    while (story.length > STORY_LINES) story.shift();
    if (map !== mapShown) {
      mapShown = map;
      showView();
      fit();
    } else {
      renderReading();
    }
  }

  // Lines that the game broke because the next word did not fit are joined
  // again, so that the text flows at the width of the phone.
  function paragraphs() {
    const out = [];
    let previous = null;
    for (const line of story) {
      if (line.kind === 'loadWindow') continue;
      const words = line.text.split(' ');
      const continues = previous !== null && line.kind === previous.kind &&
        line.kind === 'text' && !line.echo && previous.text.trim() !== '' &&
        line.text.trim() !== '' && previous.text.length + 1 + words[0].length > COLUMNS;
      if (continues) {
        out[out.length - 1].text += (previous.text.length >= COLUMNS ? '' : ' ') + line.text;
      } else {
        out.push({ kind: line.kind, echo: line.echo,
                   text: line.kind === 'text' ? line.text : spoken(line.text) });
      }
      previous = line;
    }
    return out;
  }

  function button(label, action, current) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    if (current) b.setAttribute('aria-current', 'true');
    b.addEventListener('click', () => {
      action();
      focusGame();
    });
    return b;
  }

  function renderReading() {
    if (!readingView) return;
    const storyEl = byId('story');
    storyEl.textContent = '';
    for (const p of paragraphs()) {
      const el = document.createElement('p');
      el.className = p.kind + (p.echo ? ' echo' : '');
      el.textContent = p.text;
      storyEl.appendChild(el);
    }
    storyEl.scrollTop = storyEl.scrollHeight;
    const w = lastWait || { kind: 'unknown', prompt: '' };
    const editing = w.kind === 'commandLine' || w.kind === 'nameLine';
    byId('prompt').textContent = w.prompt || '';
    const typed = byId('typed');
    typed.textContent = '';
    if (editing) {
      const line = w.line || '';
      const at = Math.max(0, Math.min(line.length, w.cursor || 0));
      typed.appendChild(document.createTextNode(line.slice(0, at)));
      const mark = document.createElement('span');
      mark.className = w.overwrite ? 'mark overwrite' : 'mark';
      mark.textContent = at < line.length ? line[at] : ' ';
      typed.appendChild(mark);
      typed.appendChild(document.createTextNode(line.slice(at + 1)));
    }
    const answers = byId('answers');
    answers.textContent = '';
    if (w.kind === 'choice') {
      (w.names || []).forEach((name, i) => {
        answers.appendChild(button(name.trim(), () => choose(i), i === w.highlighted));
      });
      answers.appendChild(button('Afbreken', () => push(ESCAPE)));
    } else if (w.kind === 'key' && w.keys === 'yesNo') {
      answers.appendChild(button('J', () => push(0x4a)));
      answers.appendChild(button('N', () => push(0x4e)));
    } else if (w.kind === 'key' && w.keys === 'escape') {
      answers.appendChild(button('Esc', () => push(ESCAPE)));
    } else if (w.kind === 'key' || w.kind === 'pause') {
      answers.appendChild(button('Verder', () => push(32)));
    }
    answers.hidden = answers.childNodes.length === 0;
  }

  function choose(index) {
    if (!lastWait || lastWait.kind !== 'choice') return;
    push(lastWait.gen * GEN + (CHOICE | (index >= 0 && index < 0xffff ? index : 0xffff)));
  }

  // ---- saves ----------------------------------------------------------------
  //
  // Each save is a record of its own in IndexedDB, read afresh whenever the
  // game lists, loads or writes saves, so that tabs open side by side see
  // each other's saves and never write over them unasked. The records are
  // those of the page's earlier versions (Emscripten's IDBFS layout), so
  // saves kept by them are found. When the browser keeps nothing (storage
  // blocked, full, or refused), saves live in this tab only: a save the
  // browser refused can still be downloaded, an uploaded one still played.

  const DB_NAME = SAVE_DIR, DB_VERSION = 21, STORE = 'FILE_DATA';
  const FILE_MODE = 0o100644;
  const tabOnly = new Map();  // name -> {bytes, playable}: kept in this tab only
  let database = null;
  let storageFailed = false;
  let persistAsked = false;
  let enteredSinceSave = 0;   // command lines the game took since the last save

  function openDatabase() {
    if (database) return database;
    database = new Promise((resolve, reject) => {
      let request;
      try {
        request = window.indexedDB.open(DB_NAME, DB_VERSION);
      } catch (e) {
        reject(e);
        return;
      }
      request.onupgradeneeded = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains(STORE)) {
          db.createObjectStore(STORE).createIndex('timestamp', 'timestamp', { unique: false });
        }
      };
      request.onsuccess = () => {
        const db = request.result;
        db.onversionchange = () => {
          db.close();
          database = null;
        };
        resolve(db);
      };
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error('blocked'));
    });
    database.catch(() => {
      database = null;
    });
    return database;
  }

  function transaction(mode, work) {
    return openDatabase().then((db) => new Promise((resolve, reject) => {
      const tx = db.transaction([STORE], mode);
      let result;
      tx.oncomplete = () => resolve(result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error || new Error('aborted'));
      try {
        work(tx.objectStore(STORE), (value) => {
          result = value;
        });
      } catch (e) {
        try {
          tx.abort();
        } catch (ignored) {
          // already finished
        }
        reject(e);
      }
    }));
  }

  const saveName = (key) => (typeof key === 'string' && key.startsWith(SAVE_DIR + '/') &&
                             key.indexOf('/', SAVE_DIR.length + 1) < 0)
    ? key.slice(SAVE_DIR.length + 1) : null;
  const isFileRecord = (value) => value && value.contents &&
    (value.mode === undefined || (value.mode & 0o170000) === 0o100000);

  // The saves the browser keeps, as a Map name -> bytes; null when it keeps none.
  function storedSaves() {
    return transaction('readonly', (store, done) => {
      const found = new Map();
      const request = store.openCursor();
      request.onsuccess = () => {
        const at = request.result;
        if (!at) {
          done(found);
          return;
        }
        const name = saveName(at.key);
        if (name !== null && isFileRecord(at.value)) found.set(name, new Uint8Array(at.value.contents));
        at.continue();
      };
    }).catch(() => null);
  }

  function storedSave(name) {
    return transaction('readonly', (store, done) => {
      const request = store.get(SAVE_DIR + '/' + name);
      request.onsuccess = () => done(isFileRecord(request.result)
        ? new Uint8Array(request.result.contents) : undefined);
    }).catch(() => null);
  }

  function putSave(name, bytes) {
    return transaction('readwrite', (store) => {
      store.put({ timestamp: new Date(), mode: FILE_MODE, contents: bytes }, SAVE_DIR + '/' + name);
    }).then(() => true, () => false);
  }

  function storageBlocked() {
    if (storageFailed) return;
    storageFailed = true;
    const text = 'Helaas, deze browser bewaart hier geen standen. Wat u bewaart, kunt u meteen ' +
      'downloaden; een gedownloade stand kunt u uploaden en met \'laad\' weer spelen.';
    note.textContent = text;
    say(text);
  }

  let knownNames = [];  // the names the list of saves offers
  function showNames(stored) {
    const names = new Set(stored ? stored.keys() : []);
    for (const name of tabOnly.keys()) names.add(name);
    knownNames = Array.from(names).sort();
    const list = byId('save-list');
    const keep = list.value;
    list.textContent = '';
    for (const name of knownNames) {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = name + (tabOnly.has(name) && !(stored && stored.has(name))
        ? ' (alleen in dit tabblad)' : '');
      list.appendChild(option);
    }
    if (keep && knownNames.includes(keep)) list.value = keep;
    byId('download').disabled = knownNames.length === 0;
  }

  async function refreshList() {
    showNames(await storedSaves());
  }

  // The saves the game sees, as it last listed them: name -> bytes, those the
  // browser keeps and those uploaded into this tab alone.
  let gameSaves = new Map();
  let listed = [];

  // Called by the game (WebFiles) when it lists its saves: how many there are.
  async function listSaves() {
    const stored = await storedSaves();
    if (stored === null) storageBlocked();
    gameSaves = new Map(stored || []);
    tabOnly.forEach((file, name) => {
      if (file.playable && !gameSaves.has(name)) gameSaves.set(name, file.bytes);
    });
    listed = Array.from(gameSaves.keys());
    showNames(stored);
    return listed.length;
  }

  // The name of the index-th save listed, into the game's buffer of `size`
  // bytes: its length, or -1 when it does not fit.
  function listedName(index, buffer, size) {
    const name = listed[index];
    if (name === undefined || lengthBytesUTF8(name) >= size) return -1;
    return stringToUTF8(name, buffer, size);
  }

  // Called by the game before it reads one save: the record as it is now,
  // its first `size` bytes into the game's buffer; its length, or -1.
  async function fetchSave(name, buffer, size) {
    const bytes = await storedSave(name);
    if (bytes) gameSaves.set(name, bytes);
    const held = gameSaves.get(name);
    if (!held) return -1;
    HEAPU8.set(held.subarray(0, size), buffer);
    return held.length;
  }

  // Called by the game to write a save of `size` bytes at `pointer`: 0 when
  // the browser keeps it, else 1 (the save then stays in this tab for
  // download).
  async function storeSave(name, pointer, size) {
    const bytes = HEAPU8.slice(pointer, pointer + size);
    if (await putSave(name, bytes)) {
      tabOnly.delete(name);
      gameSaves.set(name, bytes);
      enteredSinceSave = 0;
      if (!persistAsked && navigator.storage && navigator.storage.persist) {
        persistAsked = true;
        navigator.storage.persist().catch(() => false);
      }
      await refreshList();
      return 0;
    }
    tabOnly.set(name, { bytes: bytes, playable: false });
    gameSaves.delete(name);  // the game lists what is kept
    await refreshList();
    byId('save-list').value = name;
    note.textContent = name + ' is NIET in de browser bewaard. Met Downloaden bewaart u het ' +
      'op uw apparaat.';
    return 1;
  }

  let downloadUrl = null;
  byId('save-list').addEventListener('focus', refreshList);
  byId('save-list').addEventListener('pointerdown', refreshList);
  byId('download').addEventListener('click', async () => {
    const name = byId('save-list').value;
    if (!name) return;
    const bytes = (await storedSave(name)) || (tabOnly.has(name) ? tabOnly.get(name).bytes : null);
    focusGame();
    if (!bytes) {
      note.textContent = name + ' is er niet meer.';
      refreshList();
      return;
    }
    // The address of the previous download is given up only now: revoked at
    // once, the browser may not have read it yet.
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    downloadUrl = url;
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
  });

  // An uploaded file gets a name the game accepts: up to 8 letters, digits,
  // '-' or '_', and '.sav'. A file far larger than a save is refused.
  const MAX_UPLOAD = 65536;
  function uploadName(fileName) {
    const stem = fileName.replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_-]/g, '').slice(0, 8);
    return (stem || 'upload') + '.sav';
  }
  byId('upload').addEventListener('change', async (event) => {
    const input = event.target;
    const file = input.files && input.files[0];
    input.value = '';
    focusGame();
    if (!file) return;
    if (file.size > MAX_UPLOAD) {
      note.textContent = file.name + ' is geen bewaarde stand (te groot).';
      return;
    }
    const name = uploadName(file.name);
    const bytes = new Uint8Array(await file.arrayBuffer());
    const stored = await storedSaves();
    const names = new Set(stored ? stored.keys() : []);
    for (const n of tabOnly.keys()) names.add(n);
    const existing = Array.from(names).find((n) => n.toLowerCase() === name.toLowerCase());
    const target = existing || name;
    if (existing && !window.confirm(existing + ' bestaat al. Overschrijven?')) return;
    if (stored !== null && await putSave(target, bytes)) {
      tabOnly.delete(target);
      note.textContent = target + ' staat klaar; laad de stand met \'laad\'.';
    } else {
      tabOnly.set(target, { bytes: bytes, playable: true });
      note.textContent = target + ' staat klaar in dit tabblad (de browser bewaart hem niet); ' +
        'laad de stand met \'laad\'.';
    }
    refreshList();
  });

  // Leaving the page loses the play since the last save: the browser asks first.
  function unsaved() {
    return running && (enteredSinceSave > 0 || queue.includes(ENTER));
  }
  window.addEventListener('beforeunload', (event) => {
    if (!unsaved()) return;
    event.preventDefault();
    event.returnValue = '';
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') refreshList();
  });

  // ---- the program ------------------------------------------------------

  // The last screen stays; only the button starts a new game.
  function ended() {
    flush(null);
    running = false;
    queue.length = 0;
    byId('ended').hidden = false;
    fit();
  }
  byId('again').addEventListener('click', () => window.location.reload());

  function failed(what) {
    ended();
    byId('ended').querySelector('p').textContent = 'Het spel is gestopt door een interne fout: ' + what;
  }

  function suspend(timeoutSeconds) {
    if (!running) return Promise.resolve();
    if (queue.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      wake = resolve;
      if (timeoutSeconds >= 0) {
        wakeTimer = setTimeout(() => {
          wakeTimer = null;
          wake = null;
          resolve();
        }, timeoutSeconds * 1000);
      }
    });
  }

  Module.zomperPage = {
    draw: draw,
    text: text,
    // What the game waits for, given before it suspends in wait().
    waitIs: flush,
    // The game's wait: resolves on a key or after the game's timeout.
    wait: suspend,
    nextKey: () => {
      if (queue.length === 0) return -1;
      const code = queue.shift();
      // Enter on a line counts as play; Enter at the title or a pause does not.
      if (code === ENTER && lastWait && /Line$/.test(lastWait.kind)) ++enteredSinceSave;
      return code;
    },
    listSaves: listSaves,
    saveName: listedName,
    hasSave: (name) => gameSaves.has(name),
    fetchSave: fetchSave,
    storeSave: storeSave,
    ended: ended,
    failed: failed,
  };

  // For tests and assistive tools: what the screen shows.
  window.zomper = {
    rows: () => rows.slice(),
    cursor: () => ({ row: cursor.row, column: cursor.column, visible: cursor.visible }),
    ended: () => !running,
    view: () => (readingView ? 'reading' : 'screen'),
    choose: choose,
  };

  const seed = new URLSearchParams(window.location.search).get('seed');
  Module.arguments = seed !== null && /^[0-9]{1,20}$/.test(seed) ? ['--seed', seed] : [];
  Module.print = (line) => console.log(line);
  Module.printErr = (line) => {
    console.warn(line);
    if (/^Aborted|failed to asynchronously prepare wasm|both async and sync fetching/.test(line))
      failedStart();
  };

  // Whether the browser keeps saves is known before the first one.
  storedSaves().then((stored) => {
    if (stored === null) storageBlocked();
    showNames(stored);
  });
  const coarse = window.matchMedia('(pointer: coarse)');
  if (coarse.matches || navigator.maxTouchPoints > 0) touchScreen();
  if (coarse.addEventListener) coarse.addEventListener('change', () => coarse.matches && touchScreen());
  fit();
  if (titleShown) markTitle();
  focusGame();
})();
