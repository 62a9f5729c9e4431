// The keys: what the page takes from the keyboard, the text field, paste and
// the touch keys, as the game's key codes (codes.mjs), queued in order until
// the game takes them; and the game's wait, which a key or the game's own
// timeout ends.

import { BACKSPACE, BLANK, CTRL_K, ENTER, ESCAPE, EXTENDED, SCAN } from './codes.mjs';

// The codes for text typed, pasted or dropped, or committed by an input
// method: a line break is Enter (so that pasted lines are commands of their
// own), a tab a blank; other control characters are left out.
export function codesOfText(text) {
  const codes = [];
  for (const ch of String(text).replace(/\r\n?/g, '\n')) {
    const code = ch.codePointAt(0);
    if (ch === '\n') codes.push(ENTER);
    else if (ch === '\t') codes.push(BLANK);
    else if (code >= BLANK) codes.push(code);
  }
  return codes;
}

// The text field keeps one blank, so that a keyboard that only deletes text
// can still send Backspace: the codes for the field's value after an edit.
export const SENTINEL = ' ';
export function codesOfField(value) {
  if (value.startsWith(SENTINEL)) return codesOfText(value.slice(SENTINEL.length));
  if (value === '') return [BACKSPACE];
  return codesOfText(value);
}

// The codes that turn the line `before`, the game's cursor at `caret`, into
// `after`, as the field was edited (a phone keyboard's deletion or word, an
// input method's commit): the cursor moved to the end of what went, that
// deleted with Backspace, then what came typed.
export function codesOfEdit(before, caret, after) {
  let start = 0;
  while (start < before.length && start < after.length && before[start] === after[start]) ++start;
  let end = 0;
  while (end < before.length - start && end < after.length - start &&
         before[before.length - 1 - end] === after[after.length - 1 - end]) ++end;
  const removed = before.length - start - end;
  const codes = [];
  // Where the field's caret was not the game's (a tap in the field), the
  // game's cursor goes there first.
  const at = removed > 0 || start !== caret ? start + removed : caret;
  for (let c = caret; c < at; ++c) codes.push(EXTENDED | SCAN.right);
  for (let c = caret; c > at; --c) codes.push(EXTENDED | SCAN.left);
  for (let i = 0; i < removed; ++i) codes.push(BACKSPACE);
  return codes.concat(codesOfText(after.slice(start, after.length - end)));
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
export function decode(event) {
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

// The code of a touch key (data-key of its button).
export const touchKeyCode = (name) => (name === 'esc' ? ESCAPE : EXTENDED | SCAN[name]);

const queue = [];      // key codes typed and not yet taken by the game, in order
let wake = null;       // resolves the game's wait
let wakeTimer = null;  // the game's own timeout of that wait, if it gave one
let running = true;
let field = null;      // the text field
let composing = false;
// The line the game edits (a command or a name) as the field shows it, and
// the game's cursor in it; null where the game edits none (the field then
// holds the blank).
let line = null;

function wakeGame() {
  if (!wake) return;
  const resolve = wake;
  wake = null;
  if (wakeTimer !== null) clearTimeout(wakeTimer);
  wakeTimer = null;
  resolve();
}

export function push(code) {
  if (!running) return;
  queue.push(code);
  wakeGame();
}

export function pushText(text) {
  for (const code of codesOfText(text)) push(code);
}

// The game's wait: resolves at once where keys are queued, else on a key or
// after the game's timeout (none where it is negative).
export function suspend(timeoutSeconds) {
  if (!running || queue.length > 0) return Promise.resolve();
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

// The next key code for the game, or -1.
export const nextKey = () => (queue.length === 0 ? -1 : queue.shift());
// Whether a command line typed ahead waits in the queue.
export const enterQueued = () => queue.includes(ENTER);
export const isRunning = () => running;
// The program has ended: keys change nothing any more.
export function stopKeys() {
  running = false;
  queue.length = 0;
}

// The field shows the line being edited, its caret at the game's cursor,
// so that a screen reader reads it and its review and a recalled command
// work; `text` null for a wait that edits no line.
export function showLine(text, cursor) {
  line = text === null ? null : { text: text, caret: Math.max(0, Math.min(text.length, cursor)) };
  if (!field || composing) return;
  setField();
}
function setField() {
  field.value = line === null ? SENTINEL : line.text;
  const caret = line === null ? SENTINEL.length : line.caret;
  try {
    field.setSelectionRange(caret, caret);
  } catch (e) {
    // a field that takes no selection
  }
}

export function focusGame() {
  if (field && document.activeElement !== field) field.focus({ preventScroll: true });
}

// Which keys a focused control keeps for itself: a list keeps them all;
// a button, the file picker and the like keep those that work them.
export function keptByControl(target, event) {
  if (!target || target === field || !target.closest) return false;
  const control = target.closest('button, select, input, a, textarea, [contenteditable]');
  if (control === null) return false;
  if (control.matches('select, textarea, [contenteditable], input:not([type=file])')) return true;
  return event.key === 'Enter' || event.key === ' ' || event.key === 'Tab';
}

// What the page kept before this script listened (index.html's zomperEarly:
// keys, edits of the text field, paste, touch keys), to the game in order.
export function takeEarly(records) {
  let value = '';
  for (const r of records) {
    if ('key' in r) {
      const code = decode({ key: r.key, ctrlKey: r.ctrlKey, altKey: r.altKey, metaKey: r.metaKey,
        getModifierState: (name) => name === 'AltGraph' && r.altGraph });
      if (code !== null) push(code);
    } else if ('field' in r) {
      for (const code of codesOfEdit(value, value.length, r.field)) push(code);
      value = r.field;
    } else if ('paste' in r) {
      pushText(r.paste);
    } else if ('touch' in r) {
      push(touchKeyCode(r.touch));
    }
  }
}

// Where the keys come from: the keyboard anywhere on the page, the text
// field, paste, and the buttons of the touch keys.
export function setUpKeys(textField) {
  field = textField;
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
  // taken once.
  setField();
  const takeField = () => {
    if (composing) return;
    if (line === null) {
      for (const code of codesOfField(field.value)) push(code);
    } else {
      for (const code of codesOfEdit(line.text, line.caret, field.value)) push(code);
      // As the game will have it, until its next wait says.
      const caret = field.selectionStart === null ? field.value.length : field.selectionStart;
      line = { text: field.value, caret: caret };
    }
    setField();
  };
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
  // Text pasted into the field or elsewhere on the page goes to the game
  // whole, its line breaks as Enter (the field itself would join the lines).
  document.addEventListener('paste', (event) => {
    if (keptByControl(event.target, { key: '' })) return;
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
}

// The on-screen keyboard stays where it is while a button of `element` is tapped.
export function keepsKeyboard(element) {
  element.addEventListener('pointerdown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
}

export function setUpTouchKeys(keypad) {
  keepsKeyboard(keypad);
  keypad.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button) push(touchKeyCode(button.dataset.key));
  });
}
