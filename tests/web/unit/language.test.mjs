// The page's language: the address, the player's switch, the browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { chooseLanguage } from '../../../frontends/web/page/script/language.mjs';

test('the address wins, then the stored switch, then the browser\'s first language', () => {
  const cases = [  // query, stored, navigator.languages, language
    ['?lang=en', 'nl', ['nl'], 'en'], ['?seed=3&lang=nl', 'en', ['en-GB'], 'nl'],
    ['?lang=fr', 'en', ['nl'], 'en'], ['', 'nl', ['en-US', 'en'], 'nl'],
    ['', null, ['en-US', 'nl'], 'en'], ['', null, ['en'], 'en'], ['', null, ['EN-gb'], 'en'],
    ['', null, ['nl-BE', 'en'], 'nl'], ['', null, ['de', 'en'], 'nl'], ['', null, ['eo'], 'nl'],
    ['', null, [], 'nl'], ['', null, undefined, 'nl'], ['', 'xx', ['fr'], 'nl'],
  ];
  for (const [query, stored, languages, expected] of cases)
    assert.equal(chooseLanguage(query, stored, languages), expected, JSON.stringify([query, stored, languages]));
});
