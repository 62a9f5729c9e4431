// The page side of the browser edition, run before the game's module code
// (Emscripten's --pre-js): the screen drawn from the game's cells, the keys,
// the saves in IndexedDB and the page's controls.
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
  const announceEl = byId('announce');
  const touchEl = byId('touch-keys');

  // ---- keys -------------------------------------------------------------

  const queue = [];      // key codes typed and not yet taken by the game, in order
  let wake = null;       // resolves the game's wait
  let wakeTimer = null;  // the game's own timeout of that wait, if it gave one
  let running = true;

  function push(code) {
    if (!running) return;
    queue.push(code);
    if (wake) {
      const resolve = wake;
      wake = null;
      if (wakeTimer !== null) clearTimeout(wakeTimer);
      wakeTimer = null;
      resolve();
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
  // for keys the game has none for (they keep their usual meaning in the page).
  function decode(event) {
    if (event.isComposing) return null;
    if (event.ctrlKey && !event.altKey && !event.metaKey && (event.key === 'k' || event.key === 'K'))
      return CTRL_K;
    if (Object.prototype.hasOwnProperty.call(NAMED, event.key)) return NAMED[event.key];
    // AltGr (reported as Ctrl+Alt on some systems) types characters like any key.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    const chars = Array.from(event.key);
    if (chars.length === 1) return chars[0].codePointAt(0);
    return null;
  }

  function isControl(target) {
    return target && target !== touchEl && target.closest &&
           target.closest('button, select, input, a, label') !== null;
  }

  document.addEventListener('keydown', (event) => {
    if (isControl(event.target)) return;
    const code = decode(event);
    if (code === null) return;
    event.preventDefault();  // F1, Ctrl-K, Backspace, the arrows: not the browser's
    push(code);
  });

  // Phones: a tap on the screen brings up the on-screen keyboard. Its keys
  // often arrive as text input rather than as key events.
  screenEl.addEventListener('click', () => {
    touchEl.focus({ preventScroll: true });
  });
  const SENTINEL = ' ';
  touchEl.value = SENTINEL;
  touchEl.addEventListener('input', (event) => {
    if (event.inputType && event.inputType.startsWith('delete')) {
      push(BACKSPACE);
    } else if (event.data) {
      for (const ch of event.data) push(ch === '\n' ? ENTER : ch.codePointAt(0));
    }
    touchEl.value = SENTINEL;
  });
  const showKeypad = () => document.body.classList.add('touch');
  if (window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) showKeypad();
  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch') showKeypad();
  }, { passive: true });
  byId('keypad').addEventListener('pointerdown', (event) => {
    event.preventDefault();  // the on-screen keyboard stays where it is
  });
  byId('keypad').addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button) return;
    const key = button.dataset.key;
    push(key === 'esc' ? ESCAPE : EXTENDED | SCAN[key]);
  });

  // ---- the screen -------------------------------------------------------

  let rows = [];        // the 25 rows last drawn, as text
  let previousRows = [];  // the rows of the drawing before
  let rowKeys = [];     // the same with colours, to redraw only changed rows
  let cursor = { row: 1, column: 1, visible: false };
  let shownCursorRow = 0;

  for (let r = 0; r < ROWS; ++r) {
    rowsEl.appendChild(document.createElement('div'));
    rows.push(' '.repeat(COLUMNS));
    rowKeys.push('');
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

  function placeCursor(row, column, visible, startLine, endLine) {
    cursor = { row: row, column: column, visible: !!visible };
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

  // New lines of output, for screen readers: rows that changed since the last
  // drawing, after allowing for the lines the screen scrolled. The row being
  // typed in is left to the screen reader's own echo until the cursor leaves it;
  // a screen put back as it was (the map taken away) is not read again; frames
  // and lines are left out, so the title reads as its words.
  function spoken(row) {
    return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
  }
  function announce(previous, previousCursorRow, earlier) {
    if (rows.every((row, r) => row === earlier[r])) return;
    let best = 0, bestMatches = -1;
    for (let shift = 0; shift < ROWS - 1; ++shift) {
      let matches = 0;
      for (let r = 0; r + shift < ROWS - 1; ++r) {
        if (rows[r] === previous[r + shift] && rows[r].trim() !== '') ++matches;
      }
      if (matches > bestMatches) {
        best = shift;
        bestMatches = matches;
      }
    }
    const lines = [];
    for (let r = 0; r < ROWS; ++r) {
      const before = r + best < ROWS ? previous[r + best] : '';
      const text = spoken(rows[r]);
      if (text === '' || rows[r] === before) continue;
      if (cursor.row === r + 1 && previousCursorRow === r + 1 - best && best === 0 &&
          before.trim() !== '') continue;
      lines.push(text);
    }
    if (lines.length === 0) return;
    const entry = document.createElement('p');
    entry.textContent = lines.join('\n');
    announceEl.appendChild(entry);
    while (announceEl.childNodes.length > 20) announceEl.removeChild(announceEl.firstChild);
  }

  function draw(pointer, row, column, visible, startLine, endLine) {
    const cells = HEAPU32.subarray(pointer >> 2, (pointer >> 2) + ROWS * COLUMNS);
    const previous = rows;
    const previousCursorRow = shownCursorRow;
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
    const earlier = previousRows;
    previousRows = previous;
    rows = next;
    placeCursor(row, column, visible, startLine, endLine);
    shownCursorRow = visible ? row : 0;
    announce(previous, previousCursorRow, earlier);
    if (!firstDrawn) {
      firstDrawn = true;
      performance.mark('zomper-first-screen');
    }
  }
  let firstDrawn = false;

  // The cells' size follows the font: measured once, then the screen is
  // scaled as a whole to fit the window.
  let cellRatio = null;  // width / font size, for the font the page got
  function fit() {
    if (cellRatio === null) {
      const probe = document.createElement('span');
      probe.textContent = '\u2550'.repeat(COLUMNS);
      probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100px;white-space:pre';
      screenEl.appendChild(probe);
      const width = probe.getBoundingClientRect().width;
      screenEl.removeChild(probe);
      cellRatio = width > 0 ? width / COLUMNS / 100 : 0.6;
    }
    const lineRatio = 1.15;
    const below = 150;  // the margins, the keys and the save controls
    const availableWidth = Math.max(200, window.innerWidth - 40);
    const availableHeight = Math.max(120, window.innerHeight - below);
    const size = Math.max(6, Math.min(availableWidth / (COLUMNS * cellRatio),
                                      availableHeight / (ROWS * lineRatio)));
    screenEl.style.fontSize = size + 'px';
    screenEl.style.setProperty('--cell-w', size * cellRatio + 'px');
    screenEl.style.setProperty('--cell-h', size * lineRatio + 'px');
    screenEl.style.width = size * cellRatio * COLUMNS + 'px';
    screenEl.style.height = size * lineRatio * ROWS + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // ---- saves ------------------------------------------------------------

  const note = byId('saves-note');
  const list = byId('save-list');

  function saveNames() {
    try {
      return FS.readdir(SAVE_DIR)
        .filter((name) => /\.sav$/i.test(name) &&
                          FS.isFile(FS.stat(SAVE_DIR + '/' + name).mode))
        .sort();
    } catch (e) {
      return [];
    }
  }

  function refreshList() {
    const chosen = list.value;
    list.textContent = '';
    for (const name of saveNames()) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      list.appendChild(option);
    }
    if (chosen) list.value = chosen;
    byId('download').disabled = list.options.length === 0;
  }

  function syncSaves() {
    return new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        refreshList();
        resolve(error ? 1 : 0);
      });
    });
  }

  let downloadUrl = null;
  list.addEventListener('focus', refreshList);
  byId('download').addEventListener('click', () => {
    const name = list.value;
    if (!name) return;
    let bytes;
    try {
      bytes = FS.readFile(SAVE_DIR + '/' + name);
    } catch (e) {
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
    if (!file) return;
    if (file.size > MAX_UPLOAD) {
      note.textContent = file.name + ' is geen bewaarde stand (te groot).';
      return;
    }
    const name = uploadName(file.name);
    const bytes = new Uint8Array(await file.arrayBuffer());
    const existing = saveNames().find((n) => n.toLowerCase() === name.toLowerCase());
    const target = existing || name;
    let earlier = null;
    if (existing) {
      if (!window.confirm(existing + ' bestaat al. Overschrijven?')) return;
      earlier = FS.readFile(SAVE_DIR + '/' + existing);
    }
    FS.writeFile(SAVE_DIR + '/' + target, bytes);
    if (await syncSaves() === 0) {
      note.textContent = target + ' staat klaar; laad de stand met \'laad\'.';
    } else {
      if (earlier) FS.writeFile(SAVE_DIR + '/' + target, earlier);
      else FS.unlink(SAVE_DIR + '/' + target);
      refreshList();
      note.textContent = target + ' kon niet worden bewaard.';
    }
  });

  // ---- the program ------------------------------------------------------

  function ended() {
    running = false;
    queue.length = 0;
    byId('ended').hidden = false;
    byId('again').focus();
  }
  byId('again').addEventListener('click', () => window.location.reload());

  function failed(what) {
    ended();
    byId('ended').querySelector('p').textContent = 'Het spel is gestopt door een interne fout: ' + what;
  }

  Module.zomperPage = {
    draw: draw,
    // Keys reach the game only once the saves are loaded from IndexedDB, so
    // that 'bewaar' and 'laad' always see them; the title needs no wait for it.
    wait: (timeoutSeconds) => {
      if (!running) return Promise.resolve();
      const keyOrTimeout = queue.length > 0 ? Promise.resolve() : new Promise((resolve) => {
        wake = resolve;
        if (timeoutSeconds >= 0) {
          wakeTimer = setTimeout(() => {
            wakeTimer = null;
            wake = null;
            resolve();
          }, timeoutSeconds * 1000);
        }
      });
      return savesReady ? keyOrTimeout : Promise.all([keyOrTimeout, savesLoaded]);
    },
    nextKey: () => (savesReady && queue.length > 0 ? queue.shift() : -1),
    syncSaves: syncSaves,
    ended: ended,
    failed: failed,
  };

  // For tests and assistive tools: what the screen shows.
  window.zomper = {
    rows: () => rows.slice(),
    cursor: () => ({ row: cursor.row, column: cursor.column, visible: cursor.visible }),
    ended: () => !running,
  };

  const seed = new URLSearchParams(window.location.search).get('seed');
  Module.arguments = seed !== null && /^[0-9]{1,20}$/.test(seed) ? ['--seed', seed] : [];
  // The saves are read from IndexedDB while the game starts.
  let savesReady = false;
  let savesLoadedResolve;
  const savesLoaded = new Promise((resolve) => { savesLoadedResolve = resolve; });
  function savesAreLoaded() {
    savesReady = true;
    refreshList();
    savesLoadedResolve();
  }
  Module.preRun = (Module.preRun || []).concat([() => {
    FS.mkdir(SAVE_DIR);
    try {
      FS.mount(IDBFS, {}, SAVE_DIR);
    } catch (e) {
      savesAreLoaded();  // no IndexedDB: saves are refused with the game's own message
      return;
    }
    FS.syncfs(true, savesAreLoaded);
  }]);
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  screenEl.focus({ preventScroll: true });
})();
