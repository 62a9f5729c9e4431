// The running text: its paragraphs in the reading view and what the log says.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { choiceSaid, echoSaid, echoedPrompt, mapLegend, mapParts, paragraphsOf, spoken } from '../../../frontends/web/page/script/story.mjs';

const line = (text, kind = 'text', echo = false, wrapped = false) => ({ kind, text, echo, wrapped });
// A line the game's print rule ended because the next word did not fit.
const wrapped = (text) => line(text, 'text', false, true);

test('lines the print rule ended are joined into paragraphs, and nothing else is', () => {
  const word = 'vuurtoren';
  const first = 'x'.repeat(66) + ' een';  // 70 columns and its blank: no room for `word` and its own
  const cases = [
    ['a wrapped line joins the next', [wrapped(first), line(word + ' staat hier.')],
      [first + ' ' + word + ' staat hier.']],
    ['and so on, line by line', [wrapped(first), wrapped('a b'), line('c')], [first + ' a b c']],
    ['a full row joins without a blank', [wrapped('y'.repeat(80)), line('verder')],
      ['y'.repeat(80) + 'verder']],
    // A written text's line, broken where the next word would pass column
    // 77; ended by the game at a sentence's end, or with room for the word,
    // it stays a line of its own.
    ['a written line broken inside a sentence', [line('x'.repeat(68)), line(word + ' a')],
      ['x'.repeat(68) + ' ' + word + ' a']],
    ['a written line ending a sentence', [line('x'.repeat(75) + '?'), line('You can go.')],
      ['x'.repeat(75) + '?', 'You can go.']],
    ['a line with room for the next word', [line('x'.repeat(67)), line(word + ' a')],
      ['x'.repeat(67), word + ' a']],
    ['a short line stays a paragraph', [line('Kort.'), line(word)], ['Kort.', word]],
    ['a blank line ends a paragraph', [wrapped(first), line(''), line(word)], [first, '', word]],
    ['a command echoed stays apart', [wrapped(first), line(word, 'text', true)], [first, word]],
    ['other kinds stay apart', [wrapped(first), line(word, 'title')], [first, word]],
    ['the load window is left out', [line('x', 'loadWindow'), line('Kort.')], ['Kort.']],
  ];
  for (const [what, lines, expected] of cases)
    assert.deepEqual(paragraphsOf(lines).map((p) => p.text), expected, what);
});

test('frames are not read, and the answer to a prompt is the player\'s echo', () => {
  assert.equal(spoken('\u2554\u2550\u2550\u2557  zomper  \u2551'), 'zomper');
  const prompts = ['Wilt U werkelijk stoppen (J/N)', 'Naam van de file :'];
  assert.equal(echoedPrompt(prompts, 'Wilt U werkelijk stoppen (J/N)N'), prompts[0]);
  assert.equal(echoedPrompt(prompts, 'Naam van de file : spel'), prompts[1]);
  assert.equal(echoedPrompt(prompts, 'Naam van de file :'), null);
  assert.equal(echoedPrompt(prompts, 'U staat op het strand.'), null);
});

test('the load window says how many saves, in the singular for one, and each move', () => {
  const one = { kind: 'choice', names: ['spel.sav '], highlighted: 0 };
  assert.equal(choiceSaid(one, null),
    'Kies een stand met de pijltjes en Enter; Escape breekt af. 1 stand. spel.sav (1 van 1)');
  const two = { kind: 'choice', names: ['a.sav', 'b.sav'], highlighted: 1 };
  assert.match(choiceSaid(two, { kind: 'commandLine' }), /2 standen\. b\.sav \(2 van 2\)$/);
  assert.equal(choiceSaid(two, Object.assign({}, two, { highlighted: 0 })), 'b.sav (2 van 2)');
  assert.equal(choiceSaid(two, two), null);
  assert.match(choiceSaid(Object.assign({}, two, { highlighted: -1 }), two), /geen stand gekozen/);
});

test('of an echoed prompt the log says the question once and a key\'s answer, never typed text', () => {
  const stop = 'Wilt U werkelijk stoppen (J/N)';
  const name = 'Onder welke naam wilt u deze stand bewaren?';
  const cases = [  // line, prompt, kind of its wait, question not said yet, said
    [stop + 'N', stop, 'key', false, ['N']],
    [stop + 'J', stop, 'key', true, [stop, 'J']],
    [name + ' spel', name, 'nameLine', false, []],
    [name + ' spel', name, 'nameLine', true, [name]],
    ['Wat nu ? kijk', 'Wat nu ?', 'commandLine', true, []],
  ];
  for (const [line, prompt, kind, unsaid, said] of cases)
    assert.deepEqual(echoSaid(line, prompt, kind, unsaid), said, line);
});

test('the map\'s legend is read as a list of its entries', () => {
  const rows = [
    '                       __',
    'TEXEL                 / T \\_           T  = Vuurtoren',
    '            |   ##      W          |   W  = De Waal',
    '           /   ##                 /    ## = Bos',
    '          /   ##    DB           /     DB = Den Burg   ',
    '              \\_______|',
    '                          ( Plaatsbepalingen zijn slechts globaal aangegeven )',
  ];
  assert.deepEqual(mapLegend(rows), ['T: Vuurtoren', 'W: De Waal', '##: Bos', 'DB: Den Burg']);
});

test('the map in parts: the island, its legend and the note under it', () => {
  const rows = [
    '                       __',
    'TEXEL                 / T \\_           T  = Vuurtoren',
    '          /   ##    DB           /     DB = Den Burg   ',
    '              \\_______|',
    '                          ( Plaatsbepalingen zijn slechts globaal aangegeven )',
    '',
  ];
  assert.deepEqual(mapParts(rows), {
    drawing: ['                       __', 'TEXEL                 / T \\_',
              '          /   ##    DB           /', '              \\_______|', ''],
    legend: [{ mark: 'T', name: 'Vuurtoren' }, { mark: 'DB', name: 'Den Burg' }],
    notes: ['( Plaatsbepalingen zijn slechts globaal aangegeven )'],
  });
  // The English footer begins at the legend's column.
  assert.deepEqual(mapParts(['/ T \\_   T  = Lighthouse', '          ( Positions )']).notes,
                   ['( Positions )']);
});
