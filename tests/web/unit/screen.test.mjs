// The cursor's place and the cells as the game hands them over.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { COLUMNS, ROWS, cellChar, cellColour, cursorBox, draw, setUpScreen } from
  '../../../frontends/web/page/script/screen.mjs';

test('the cursor lies inside its own cell, in each of its shapes', () => {
  for (const [row, column] of [[1, 1], [13, 40], [25, 80]]) {
    for (const [start, end] of [[7, 8], [4, 8], [0, 8], [8, 8], [-3, 12], [6, 2]]) {
      const box = cursorBox(row, column, true, start, end);
      const what = JSON.stringify({ row, column, start, end });
      assert.equal(box.left, column - 1, what);
      assert.ok(box.top >= row - 1 && box.top < row, 'top ' + what);
      assert.ok(box.height > 0 && box.top + box.height <= row + 1e-9, 'bottom ' + what);
    }
  }
  // The insert cursor is a thin line at the foot of the cell, overwrite a taller block.
  const insert = cursorBox(5, 3, true, 7, 8), overwrite = cursorBox(5, 3, true, 4, 8);
  assert.ok(Math.abs(insert.top + insert.height - 5) < 1e-9 && overwrite.height > insert.height);
  assert.equal(cursorBox(5, 3, false, 7, 8), null);
  assert.equal(cursorBox(26, 3, true, 7, 8), null);
  assert.equal(cursorBox(0, 3, true, 7, 8), null);
});

test('a cell gives its character and its colours', () => {
  const cell = 0x2554 | 14 << 16 | 1 << 20;  // ╔ yellow on blue
  assert.equal(cellChar(cell), '\u2554');
  assert.equal(cellColour(cell), 14 | 1 << 4);
});

// Just enough of the page's elements for the screen to draw into.
function element() {
  const e = {
    children: [], style: {}, className: '', hidden: false, offsetWidth: 0, parentNode: null,
    setAttribute() {},
    appendChild(child) { e.children.push(child); child.parentNode = e; },
    get textContent() { return e.text !== undefined ? e.text : e.children.map((c) => c.textContent).join(''); },
    set textContent(text) { e.children = []; e.text = text === '' ? undefined : text; },
  };
  return e;
}

test('a row is drawn again where only its colours change', () => {
  globalThis.document = { createElement: element };
  const rows = element();
  element().appendChild(rows);
  setUpScreen(rows, element(), element());
  const cells = (colour) => new Uint32Array(ROWS * COLUMNS).fill(0x41 | colour << 16);
  const drawnColours = () => rows.children[0].children.map((span) => span.className);
  for (const colour of [15 | 1 << 4, 4 | 7 << 4, 15 | 1 << 4]) {  // the text stays "AAAA..."
    draw(cells(colour), 1, 1, true, 7, 8);
    assert.deepEqual(drawnColours(), ['f' + (colour & 15) + ' b' + (colour >> 4)]);
    assert.equal(rows.children[0].textContent, 'A'.repeat(COLUMNS));
  }
  delete globalThis.document;
});
