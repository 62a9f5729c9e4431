// The cursor's place and the cells as the game hands them over.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { cellChar, cellColour, cursorBox } from '../../../frontends/web/page/script/screen.mjs';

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
