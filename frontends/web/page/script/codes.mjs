// The codes the page hands the game, as the C++ side reads them: a typed
// character's code point, Backspace, Enter, Escape and Ctrl-K as the keyboard
// gives them (platform/Key.h), an extended key as the flag with its scan code
// (frontends/web/PageKeys.h), a choice made in the page as its flag with the
// entry's index and the wait's generation (PageKeys.h too). A unit test
// reads those headers and keeps these equal to them.

export const BACKSPACE = 8;
export const ENTER = 13;
export const ESCAPE = 27;
export const CTRL_K = 11;
export const BLANK = 32;

export const EXTENDED = 0x1000000;
export const SCAN = { f1: 59, up: 72, left: 75, right: 77, down: 80, ins: 82, del: 83 };

export const CHOICE = 0x2000000;
export const NO_CHOICE = 0xffff;
export const GEN = 0x4000000;

// The code of a load-window entry chosen in the page (from 0; -1 for none)
// at the wait of generation `gen`: the game takes it only at that wait.
// (A JavaScript number, whole and exact far beyond any count of waits.)
export function choiceCode(index, gen) {
  return gen * GEN + (CHOICE | (index >= 0 && index < NO_CHOICE ? index : NO_CHOICE));
}
