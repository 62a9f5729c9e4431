// The screen: the game's 80 x 25 cells drawn into rows of coloured spans,
// only the rows that changed, and the cursor in its shape over its cell; the
// text field lies over the cursor, so that an input method's candidates show
// there.

export const ROWS = 25;
export const COLUMNS = 80;

let rowsEl = null;
let cursorEl = null;
let field = null;
let rows = [];        // the 25 rows last drawn, as text
let rowKeys = [];     // the same with colours, to redraw only changed rows
let cursor = { row: 1, column: 1, visible: false };
let fieldOverScreen = true;  // false in the reading view, where the field has its own place
let fieldBack = 0;     // the field begins this many cells left of the cursor: where its line does

export const shownRows = () => rows.slice();
export const shownCursor = () => ({ row: cursor.row, column: cursor.column, visible: cursor.visible });

// A cell of the game (WebFrontend::draw): the character's code point in the
// low 16 bits, the foreground in bits 16..19, the background in 20..22.
export const cellChar = (cell) => String.fromCharCode(cell & 0xffff);
export const cellColour = (cell) => ((cell >> 16) & 0xf) | (((cell >> 20) & 0x7) << 4);

// Where the cursor lies, in cells from the screen's top left corner: its
// scan lines 0..8 of the cell (the insert cursor 7..8 a thin underline, the
// overwrite cursor 4..8 a taller block); null where it is not shown.
export function cursorBox(row, column, visible, startLine, endLine) {
  if (!visible || row < 1 || row > ROWS) return null;
  const first = Math.max(0, Math.min(8, startLine));
  const last = Math.max(first, Math.min(8, endLine));
  return { left: column - 1, top: row - 1 + first / 9, height: (last - first + 1) / 9 };
}

// The page comes with the title in its rows, as the game draws it first, so
// that it is seen before the game has started; the game's first drawing
// draws it again, unchanged. Whether the page came with it.
export function setUpScreen(rowsElement, cursorElement, textField) {
  rowsEl = rowsElement;
  cursorEl = cursorElement;
  field = textField;
  // For screen readers the screen is one picture with its name: the log
  // carries its running text, line by line.
  rowsEl.parentNode.setAttribute('role', 'img');
  rowsEl.setAttribute('aria-hidden', 'true');
  field.setAttribute('aria-describedby', 'hint');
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
  return titleShown;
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

// The field over the cursor's cell to the end of its row, or where the
// reading view puts it.
export function placeField(overScreen = fieldOverScreen) {
  fieldOverScreen = overScreen;
  if (!fieldOverScreen) {
    field.style.left = field.style.top = field.style.width = field.style.height = '';
    return;
  }
  const row = Math.min(ROWS, Math.max(1, cursor.row));
  const column = Math.min(COLUMNS, Math.max(1, cursor.column - fieldBack));
  field.style.left = 'calc(var(--cell-w) * ' + (column - 1) + ' + var(--edge))';
  field.style.top = 'calc(var(--cell-h) * ' + (row - 1) + ' + var(--edge))';
  field.style.width = 'calc(var(--cell-w) * ' + (COLUMNS + 1 - column) + ')';
  field.style.height = 'var(--cell-h)';
}

// The field holds the line being edited from its start, `back` cells left
// of the cursor (0 for none), so that an input method's word shows where
// the game puts it.
export function fieldFrom(back) {
  fieldBack = Math.max(0, back);
  placeField();
}

function placeCursor(row, column, visible, startLine, endLine) {
  cursor = { row: row, column: column, visible: !!visible };
  placeField();
  const box = cursorBox(row, column, visible, startLine, endLine);
  if (box === null) {
    cursorEl.hidden = true;
    return;
  }
  cursorEl.hidden = false;
  cursorEl.style.left = 'calc(var(--cell-w) * ' + box.left + ')';
  cursorEl.style.top = 'calc(var(--cell-h) * ' + box.top + ')';
  cursorEl.style.height = 'calc(var(--cell-h) * ' + box.height + ')';
  // Restart the blink so that the cursor is seen at once where it moved.
  cursorEl.style.animation = 'none';
  void cursorEl.offsetWidth;
  cursorEl.style.animation = '';
}

// The game's cells (ROWS x COLUMNS of them) and its cursor, drawn.
export function draw(cells, row, column, visible, startLine, endLine) {
  const next = [];
  for (let r = 0; r < ROWS; ++r) {
    let text = '';
    let key = '';
    const colours = new Uint8Array(COLUMNS);
    for (let c = 0; c < COLUMNS; ++c) {
      const cell = cells[r * COLUMNS + c];
      text += cellChar(cell);
      colours[c] = cellColour(cell);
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
}
