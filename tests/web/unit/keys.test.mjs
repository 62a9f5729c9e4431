// Key decoding and the text the page takes from the field, paste and input
// methods.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { codesOfEdit, codesOfField, codesOfText, decode, nextKey, takeEarly } from '../../../frontends/web/page/script/keys.mjs';
import { BACKSPACE, CTRL_K, ENTER, ESCAPE, EXTENDED, SCAN } from '../../../frontends/web/page/script/codes.mjs';

const key = (k, more = {}) => Object.assign({ key: k, getModifierState: () => false }, more);
const altGraph = (k) => key(k, { ctrlKey: true, altKey: true, getModifierState: (m) => m === 'AltGraph' });

test('keyboard events decode as the terminal gives the keys, or stay the browser\'s', () => {
  const cases = [
    [key('a'), 0x61], [key('K'), 0x4b], [key('é'), 0xe9], [key('€'), 0x20ac],
    [key('Enter'), ENTER], [key('Escape'), ESCAPE], [key('Esc'), ESCAPE],
    [key('Backspace'), BACKSPACE], [key('k', { ctrlKey: true }), CTRL_K],
    [key('K', { ctrlKey: true }), CTRL_K], [key('F1'), EXTENDED | SCAN.f1],
    [key('ArrowUp'), EXTENDED | SCAN.up], [key('Left'), EXTENDED | SCAN.left],
    [key('Insert'), EXTENDED | SCAN.ins], [key('Delete'), EXTENDED | SCAN.del],
    [altGraph('@'), 0x40],  // typed with AltGr, which reads as Ctrl+Alt
    [key('r', { ctrlKey: true }), null], [key('ArrowLeft', { altKey: true }), null],
    [key('k', { ctrlKey: true, altKey: true }), null], [key('a', { metaKey: true }), null],
    [key('Tab'), null], [key('F5'), null], [key('Shift'), null], [key('Unidentified'), null],
    [key('k', { isComposing: true }), null], [key('Process', { keyCode: 229 }), null],
  ];
  for (const [event, code] of cases) assert.equal(decode(event), code, JSON.stringify(event));
});

test('committed text keeps its blanks and makes each line a command', () => {
  const codes = (text) => codesOfText(text).map((c) => (c === ENTER ? '\n' : String.fromCodePoint(c))).join('');
  const cases = [
    ['b vuurtoren', 'b vuurtoren'],
    ['zuid\nnoord\nkijk\n', 'zuid\nnoord\nkijk\n'],
    ['zuid\r\nnoord\rkijk', 'zuid\nnoord\nkijk'],
    ['neem\tschep', 'neem schep'],
    ['a\u0000b\u001bc\u0007', 'abc'],  // control characters left out
    ['ç😀', 'ç😀'],
  ];
  for (const [text, expected] of cases) assert.equal(codes(text), expected, JSON.stringify(text));
});

test('the field\'s value after an edit: what was added, or Backspace', () => {
  assert.deepEqual(codesOfField(' kijk'), [...'kijk'].map((c) => c.codePointAt(0)));
  assert.deepEqual(codesOfField(' b vuurtoren'), [...'b vuurtoren'].map((c) => c.codePointAt(0)));
  assert.deepEqual(codesOfField(' '), []);
  assert.deepEqual(codesOfField(''), [BACKSPACE]);
  // The blank itself replaced (selected and typed over).
  assert.deepEqual(codesOfField('x'), [0x78]);
});

test('an edit of the line in the field is the keys that make it in the game', () => {
  const L = EXTENDED | SCAN.left, R = EXTENDED | SCAN.right, BS = BACKSPACE;
  const t = (text) => [...text].map((c) => c.codePointAt(0));
  const cases = [  // the line, the game's cursor, the field after the edit, the keys
    ['kij', 3, 'kijk', t('k')],
    ['', 0, 'b vuurtoren', t('b vuurtoren')],
    ['neem ', 5, 'neem schep', t('schep')],
    ['kijk', 4, 'kij', [BS]],
    ['kijk', 2, 'kjk', [BS]],
    ['kijk', 2, 'kik', [R, BS]],                  // the character after the cursor deleted
    ['neem sch', 8, 'neem ', [BS, BS, BS]],       // a word deleted
    // A word replaced by an input method: what differs, the last letter kept.
    ['ga naar zuid', 12, 'ga naar noord', [L, BS, BS, BS].concat(t('noor'))],
    ['ga naar zuid', 12, 'ga naar west', [BS, BS, BS, BS].concat(t('west'))],
    ['kijk', 0, 'bkijk', t('b')],
    ['kijk', 4, 'kijk', []],
  ];
  for (const [before, caret, after, codes] of cases)
    assert.deepEqual(codesOfEdit(before, caret, after), codes, JSON.stringify([before, caret, after]));
});

test('what the page kept before its script listened reaches the game in order', () => {
  takeEarly([
    { key: 'k', ctrlKey: false, altKey: false, metaKey: false, altGraph: false },
    { key: '@', ctrlKey: true, altKey: true, metaKey: false, altGraph: true },
    { key: 'k', ctrlKey: true, altKey: false, metaKey: false, altGraph: false },
    { key: 'F5', ctrlKey: false, altKey: false, metaKey: false, altGraph: false },  // the browser's
    { field: 'ij' }, { field: 'ijk' }, { field: 'i' },  // a phone's keyboard: typed, then deleted
    { paste: 'a\nb' },
    { touch: 'esc' }, { touch: 'f1' },
  ]);
  const taken = [];
  for (let code = nextKey(); code !== -1; code = nextKey()) taken.push(code);
  assert.deepEqual(taken, [0x6b, 0x40, CTRL_K, 0x69, 0x6a, 0x6b, BACKSPACE, BACKSPACE,
    0x61, ENTER, 0x62, ESCAPE, EXTENDED | SCAN.f1]);
});
