// The names of saves: uploaded files and the records of the browser's store.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { saveName, uploadName } from '../../../frontends/web/page/script/saves.mjs';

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
