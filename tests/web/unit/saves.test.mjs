// The names of saves: uploaded files, the records of the browser's store, and
// the names handed to the game.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { listSaves, listedName, saveName, setUpSaves, storeSave, uploadName }
  from '../../../frontends/web/page/script/saves.mjs';

test('an uploaded file gets a name the game accepts', () => {
  const cases = [
    ['spel.sav', 'spel.sav'], ['SPEL.SAV', 'SPEL.sav'], ['mijn spel.sav', 'mijnspel.sav'],
    ['heel-lange_naam.sav', 'heel-lan.sav'], ['spel (1).sav', 'spel1.sav'],
    ['één.sav', 'n.sav'], ['.sav', 'upload.sav'], ['%%%.sav', 'upload.sav'],
    ['spel', 'spel.sav'], ['a.b.sav', 'ab.sav'], ['../../x.sav', 'x.sav'],
  ];
  for (const [file, name] of cases) assert.equal(uploadName(file), name, file);
});

test('only the records of files in the save folder are saves', () => {
  assert.equal(saveName('/saves/spel.sav'), 'spel.sav');
  assert.equal(saveName('/saves'), null);
  assert.equal(saveName('/saves/sub/spel.sav'), null);
  assert.equal(saveName('/elders/spel.sav'), null);
  assert.equal(saveName(7), null);
});

// The page as the game sees it in a browser that keeps nothing (no
// IndexedDB here): saves held in the tab, the game's memory a heap of bytes
// with Emscripten's string functions.
const encoder = new TextEncoder();
const heap = new Uint8Array(256);
const memory = {
  u8: () => heap,
  lengthBytesUTF8: (text) => encoder.encode(text).length,
  // As Emscripten's: whole letters while they fit before the terminating zero.
  stringToUTF8: (text, at, size) => {
    let length = 0;
    for (const letter of text) {
      const bytes = encoder.encode(letter);
      if (length + bytes.length > size - 1) break;
      heap.set(bytes, at + length);
      length += bytes.length;
    }
    heap[at + length] = 0;
    return length;
  },
};
const quiet = { addEventListener() {} };
globalThis.document = { ...quiet, createElement: () => ({}) };
setUpSaves({
  note: {}, list: { ...quiet, appendChild() {} }, download: { ...quiet }, upload: { ...quiet },
  focusGame() {},
}, memory);

test('a save\'s name reaches the game only whole, with its terminating zero', async () => {
  const names = ['spel.sav', 'spelen.sav', 'één.sav'];  // 8, 10 and 9 bytes
  for (const name of names) assert.equal(await storeSave(name, 0, 4, false), 1, name);
  assert.equal(await listSaves(), names.length);
  const BUFFER = 100;
  const cases = [  // name, the buffer's size, what the game is told
    ['spel.sav', 9, 8], ['spel.sav', 8, -1], ['spelen.sav', 11, 10], ['spelen.sav', 10, -1],
    ['spelen.sav', 9, -1], ['één.sav', 10, 9], ['één.sav', 9, -1], ['één.sav', 8, -1],
  ];
  for (const [name, size, expected] of cases) {
    heap.fill(0xff, BUFFER);
    const what = JSON.stringify({ name, size });
    assert.equal(listedName(names.indexOf(name), BUFFER, size), expected, what);
    if (expected < 0) {
      assert.ok(heap.subarray(BUFFER).every((b) => b === 0xff), 'nothing written ' + what);
    } else {
      assert.equal(new TextDecoder().decode(heap.subarray(BUFFER, BUFFER + expected)), name, what);
      assert.equal(heap[BUFFER + expected], 0, 'terminated ' + what);
    }
  }
  assert.equal(listedName(names.length, BUFFER, 256), -1, 'past the last');
});
