// The running text: its paragraphs in the reading view and what the log says.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { choiceSaid, echoSaid, echoedPrompt, mapLegend, paragraphsOf, spoken } from '../../../frontends/web/page/script/story.mjs';

const line = (text, kind = 'text', echo = false) => ({ kind, text, echo });
// A line the game broke before `next` because the word did not fit in 80 columns.
const broken = (next) => 'x'.repeat(80 - next.length) + ' een';

test('lines the game broke are joined into paragraphs, and nothing else is', () => {
  const word = 'vuurtoren';
  const first = broken(word);  // with a blank and `word` it would be 81 columns
  const tight = 'x'.repeat(79 - word.length - 4) + ' een';  // room for `word`, not its blank
  const cases = [
    ['a broken line joins the next', [line(first), line(word + ' staat hier.')],
      [first + ' ' + word + ' staat hier.']],
    ['a full line joins without a blank', [line('y'.repeat(80)), line('verder')],
      ['y'.repeat(80) + 'verder']],
    // A word with its blank one column too many for the rest of the row
    // (after the row's own blank): the game broke the line; the same word
    // alone, the last of its sentence, would have fit.
    ['a word whose blank did not fit', [line(tight), line(word + ' staat.')],
      [tight + ' ' + word + ' staat.']],
    ['a last word that fitted', [line(tight), line(word)], [tight, word]],
    ['a short line stays a paragraph', [line('Kort.'), line(word)], ['Kort.', word]],
    ['a blank line ends a paragraph', [line(first), line(''), line(word)], [first, '', word]],
    ['a command echoed stays apart', [line(first), line(word, 'text', true)], [first, word]],
    ['other kinds stay apart', [line(first), line(word, 'title')], [first, word]],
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
