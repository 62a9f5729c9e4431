// The layout's sums: the screen's font for a room, rows of whole device
// pixels, the margin, and which arrangement of the controls wins.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { FOLD_GAIN, MIN_SCREEN_FONT, pickArrangement, rowPixels, screenFont, screenSize }
  from '../../../frontends/web/page/script/layout.mjs';

const CELL = 0.6, LINE = 1.17;  // a monospace font's advance and line height

test('the screen, its cells and margin fit the room at any size and pixel ratio', () => {
  for (const [width, height] of [[1024, 700], [1920, 1000], [390, 300], [844, 330], [3000, 400]]) {
    for (const scale of [1, 1.25, 1.5, 2, 3]) {
      const font = screenFont(width, height, CELL, LINE);
      const s = screenSize(font, width, height, CELL, LINE, scale);
      const what = JSON.stringify({ width, height, scale });
      assert.ok(s.cellW * 80 + 2 * s.edge <= width + 1e-6, 'width ' + what);
      assert.ok(s.cellH * 25 + 2 * s.edge <= height + 1e-6, 'height ' + what);
      assert.ok(Math.abs(s.cellH * scale - Math.round(s.cellH * scale)) < 1e-9, 'whole rows ' + what);
      assert.ok(Math.abs(s.edge * scale - Math.round(s.edge * scale)) < 1e-9, 'whole margin ' + what);
      assert.ok(s.edge >= s.cellH / 2 - 1 / scale, 'half a row of margin ' + what);
      // Not much smaller than the room allows: within a device pixel a row.
      assert.ok(rowPixels(font, LINE, scale) === Math.round(s.cellH * scale), 'rows ' + what);
    }
  }
  // A wide room is bounded by its height, a tall one by its width.
  assert.equal(screenFont(10000, 260, CELL, LINE), 260 / (26 * LINE));
  assert.equal(screenFont(490, 10000, CELL, LINE), 490 / (80 * CELL + LINE));
});

test('folded away wins only for far higher rows, or where all shown is too small', () => {
  const shown = { rows: 20, font: 14 };
  const cases = [
    [{ rows: 20 * FOLD_GAIN, font: 16 }, 0, shown],
    [{ rows: 24, font: 17 }, 0, 'folded'],
    [{ rows: 22, font: 16 }, 21, 'folded'],          // zoomed in: the rows held
    [{ rows: 22, font: 16 }, 20, shown],             // ... and all shown keeps them exactly
    [{ rows: 21, font: 15 }, 0, shown],
  ];
  for (const [folded, held, expected] of cases) {
    const got = pickArrangement(shown, folded, held);
    assert.equal(got, expected === 'folded' ? folded : expected, JSON.stringify({ folded, held }));
  }
  const small = { rows: 10, font: MIN_SCREEN_FONT - 1 };
  const larger = { rows: 11, font: MIN_SCREEN_FONT + 0.5 };
  assert.equal(pickArrangement(small, larger, 0), larger);
  // The smallest legible font itself is legible.
  const legible = { rows: 10, font: MIN_SCREEN_FONT };
  assert.equal(pickArrangement(legible, larger, 0), legible);
});
