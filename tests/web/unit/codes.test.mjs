// The page's codes are the C++ side's: read from its headers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import * as codes from '../../../frontends/web/page/script/codes.mjs';

const source = (path) => readFileSync(new URL('../../../' + path, import.meta.url), 'utf8');
function constant(text, name) {
  const found = new RegExp('constexpr\\s+std::uint(?:8|32)_t\\s+' + name + '\\s*=\\s*(0x[0-9a-fA-F]+|\\d+);')
    .exec(text);
  assert.ok(found, name + ' is in the header');
  return Number(found[1]);
}

test('key codes and flags are those of Key.h, PageKeys.h and WebFrontend.h', () => {
  const key = source('platform/Key.h');
  const cases = [
    [codes.BACKSPACE, constant(key, 'backspace')], [codes.ENTER, constant(key, 'enter')],
    [codes.ESCAPE, constant(key, 'escape')], [codes.CTRL_K, constant(key, 'ctrlK')],
    [codes.SCAN.f1, constant(key, 'scanF1')], [codes.SCAN.up, constant(key, 'scanUp')],
    [codes.SCAN.down, constant(key, 'scanDown')], [codes.SCAN.left, constant(key, 'scanLeft')],
    [codes.SCAN.right, constant(key, 'scanRight')], [codes.SCAN.ins, constant(key, 'scanInsert')],
    [codes.SCAN.del, constant(key, 'scanDelete')],
    [codes.EXTENDED, constant(source('frontends/web/PageKeys.h'), 'kExtendedFlag')],
    [codes.CHOICE, constant(source('frontends/web/PageKeys.h'), 'kChoiceFlag')],
  ];
  for (const [page, game] of cases) assert.equal(page, game);
  const gen = /constexpr\s+double\s+kGenUnit\s*=\s*(0x[0-9a-fA-F]+);/.exec(source('frontends/web/PageKeys.h'));
  assert.ok(gen, 'kGenUnit is in the header');
  assert.equal(codes.GEN, Number(gen[1]));
  // "nothing chosen" is the index the front end reads as none.
  assert.match(source('frontends/web/PageKeys.cpp'),
    new RegExp('index == 0x' + codes.NO_CHOICE.toString(16) + ' \\? Input::kNone'));
  assert.equal(codes.choiceCode(3, 0), codes.CHOICE | 3);
  assert.equal(codes.choiceCode(-1, 2), 2 * codes.GEN + (codes.CHOICE | codes.NO_CHOICE));
});

test('the waits the page tells apart are named so by the front end', () => {
  const frontend = source('frontends/web/WebFrontend.cpp');
  const listed = /kWaitKinds =\s*std::to_array<const char\*>\(\{([^}]*)\}/.exec(frontend);
  const kinds = JSON.parse('[' + listed[1] + ']');
  assert.deepEqual(kinds, ['key', 'commandLine', 'nameLine', 'choice', 'pause']);
  // In the order of Wait's alternatives, and each the name of its wait's JSON.
  const variant = /using Wait = std::variant<([^>]*)>/.exec(source('platform/Wait.h'))[1];
  assert.deepEqual(variant.split(',').map((t) => t.trim()),
    ['KeyWait', 'CommandLineWait', 'NameLineWait', 'ChoiceWait', 'PauseWait']);
  for (const kind of kinds) assert.ok(frontend.includes('json += "' + kind + '\\"'), kind);
  for (const keys of ['yesNo', 'escape']) assert.ok(frontend.includes('"' + keys + '"'), keys);
  // Every touch key of the page has its scan code.
  const page = source('frontends/web/page/index.html');
  for (const [, name] of page.matchAll(/data-key="([a-z0-9]+)"/g))
    assert.ok(name === 'esc' || name in codes.SCAN, name);
});
