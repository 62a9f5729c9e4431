// The page's language: the address, the player's switch, the browser; the
// page's words from the catalogue, in every language of po/LINGUAS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

import { DUTCH, DUTCH_ON_PAGE, LABELS, PAGE_KEYS, chooseLanguage, fill, htmlLang, wordsOf }
  from '../../../frontends/web/page/script/language.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

test('the address wins, then the stored switch, then the first of the browser\'s languages the page has', () => {
  const codes = ['nl', 'en', 'xx', 'pt_BR', 'pt'];
  const cases = [  // query, stored, navigator.languages, language
    ['?lang=en', 'nl', ['nl'], 'en'], ['?seed=3&lang=nl', 'en', ['en-GB'], 'nl'],
    ['?lang=EN', 'nl', ['nl'], 'en'], ['?lang=Xx', null, [], 'xx'],
    ['?lang=fr', 'en', ['nl'], 'en'], ['?lang=', 'xx', ['en'], 'xx'], ['', 'nl', ['en-US', 'en'], 'nl'],
    ['', null, ['en-US', 'nl'], 'en'], ['', null, ['en'], 'en'], ['', null, ['EN-gb'], 'en'],
    ['', null, ['nl-BE', 'en'], 'nl'], ['', null, ['fr-CA', 'de', 'xx-YY', 'en'], 'xx'],
    ['', null, ['de', 'en'], 'en'], ['', null, ['eo'], 'nl'], ['', null, ['english'], 'nl'],
    ['', null, [], 'nl'], ['', null, undefined, 'nl'], ['', 'fr', ['fr'], 'nl'],
    // A language with its country where the page has that, else its language.
    ['?lang=PT_br', null, [], 'pt_BR'], ['', null, ['pt-BR'], 'pt_BR'], ['', null, ['pt-PT'], 'pt'],
  ];
  for (const [query, stored, languages, expected] of cases)
    assert.equal(chooseLanguage(query, stored, languages, codes), expected,
                 JSON.stringify([query, stored, languages]));
  // A language the build does not have is not reached by any of the three.
  assert.equal(chooseLanguage('?lang=xx', 'xx', ['xx'], ['nl', 'en']), 'nl');
});

test('a code of po/LINGUAS is named in HTML as a language tag', () => {
  for (const [code, tag] of [['en', 'en'], ['pt_BR', 'pt-BR'], ['en@quot', 'en'], ['sr_RS@latin', 'sr-RS']])
    assert.equal(htmlLang(code), tag);
});

test('messages take their places in the order the language gives them', () => {
  assert.equal(fill('{2} ({1})', ['a', 'b']), 'b (a)');
  assert.equal(fill('{1} van {1}', [3]), '3 van 3');
  const german = wordsOf({ chosen: '{3} Stände, {1} ist der {2}.', chooseOne: 'Ein Stand.' });
  assert.equal(german.chosen('x', 1, 2), '2 Stände, x ist der 1.');
  assert.equal(german.choose(1), 'Ein Stand.');
  // A word the translation lacks is the Dutch.
  assert.equal(german.choose(2), fill(DUTCH.chooseMany, [2]));
  assert.equal(german.yesKey, 'J');
});

test('index.html comes with the Dutch of every label', () => {
  const page = fs.readFileSync(path.join(root, 'frontends/web/page/index.html'), 'utf8');
  const escaped = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  for (const [selector, text, attributes] of LABELS) {
    if (text !== null)
      assert.ok(page.includes('>' + DUTCH_ON_PAGE[text] + '<'), selector + ': ' + DUTCH_ON_PAGE[text]);
    for (const name of Object.keys(attributes))
      assert.ok(page.includes(name + '="' + escaped(DUTCH_ON_PAGE[attributes[name]]) + '"'),
                selector + ' ' + name + ': ' + DUTCH_ON_PAGE[attributes[name]]);
  }
});

test('the page asks the language file for every word it says and every label, once each', () => {
  const asked = new Set(PAGE_KEYS);
  assert.equal(asked.size, PAGE_KEYS.length);
  for (const key of Object.keys(DUTCH).filter((k) => !k.includes('.')))
    assert.ok(asked.has(key), key);
  for (const [, text, attributes] of LABELS)
    for (const key of [text].concat(Object.values(attributes)).filter((k) => k !== null))
      assert.ok(asked.has(key), key);
  // The two parts of the Dutch never share a key.
  assert.deepEqual(Object.keys(DUTCH).filter((k) => k in DUTCH_ON_PAGE), []);
});

test('the page takes the entries of the game with the Dutch the template has', () => {
  const template = fs.readFileSync(path.join(root, 'po/zomper.pot'), 'utf8');
  for (const key of Object.keys(DUTCH).filter((k) => k.includes('.'))) {
    const entry = template.match(new RegExp('msgctxt "' + key.replace('.', '\\.') + '"\nmsgid "(.*)"'));
    assert.ok(entry, key + ' is no entry of the template');
    assert.equal(DUTCH[key], entry[1], key);
  }
});

// The build's side (languages.py) on a tree of its own: po/ with LINGUAS and
// the translations given, beside the real template, generator and title.
function generate(linguas, files) {
  const tree = fs.mkdtempSync(path.join(os.tmpdir(), 'zomper-languages-'));
  fs.mkdirSync(path.join(tree, 'po'));
  fs.mkdirSync(path.join(tree, 'frontends/web/page'), { recursive: true });
  for (const file of ['po/zomper.pot', 'po/catalogue.py', 'frontends/web/page/first-screen.html'])
    fs.copyFileSync(path.join(root, file), path.join(tree, file));
  fs.writeFileSync(path.join(tree, 'po/LINGUAS'), linguas);
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(tree, 'po', name), text);
  const out = path.join(tree, 'out');
  try {
    execFileSync('/usr/bin/python3', [path.join(root, 'frontends/web/languages.py'), tree, out],
                 { stdio: ['ignore', 'pipe', 'pipe'] });
    const files = Object.fromEntries(fs.readdirSync(out)
      .map((name) => [name, fs.readFileSync(path.join(out, name), 'utf8')]));
    return { words: JSON.parse(files['page-languages.json']), read: (name) => files[name], error: null };
  } catch (error) {
    return { error: String(error.stderr) };
  } finally {
    fs.rmSync(tree, { recursive: true, force: true });
  }
}

const english = fs.readFileSync(path.join(root, 'po/en.po'), 'utf8');
// A throwaway language: the English under another code and name, its title's
// first row its own.
const throwaway = english
  .replace(/(msgctxt "language\.name"\nmsgid "Nederlands"\nmsgstr )"English"/, '$1"Xxish"')
  .replace('Welcome to ....', 'Xxelcome to .');

test('every language of po/LINGUAS reaches the page with its words, its name and its title', () => {
  const got = generate('# the translations\nen\nxx\n', { 'en.po': english, 'xx.po': throwaway });
  assert.equal(got.error, null);
  assert.deepEqual(Object.keys(got.words).sort(), ['en', 'xx']);
  assert.equal(got.words.xx['language.name'], 'Xxish');
  assert.equal(got.words.en['language.name'], 'English');
  // Of the page's other words only those it needs before the language's
  // file has come: the switch's, and what it says where the file cannot be
  // had (the rest travel in the file).
  assert.deepEqual(Object.keys(got.words.en).sort(), ['language.name', 'languageMissing', 'languageSwitch']);
  assert.match(got.words.en.languageMissing, /could not be loaded/);
  const rows = got.read('first-screen.xx.html').split('\n');
  assert.match(rows[1], /║ +Xxelcome to \. +║/);
  assert.equal(rows.length, fs.readFileSync(path.join(root, 'frontends/web/page/first-screen.html'),
                                            'utf8').split('\n').length);
  // The script before the first paint knows both and puts in their rows.
  const title = got.read('title.html');
  assert.match(title, /"nl,en,xx"/);
  assert.match(title, /Xxelcome to \./);
  assert.match(title, /Welcome to \.\.\.\./);
  // ... and the words of the progress in each, Dutch among them.
  assert.match(title, /"nl":\["Laden…","Starten…"\],"en":\["Loading…","Starting…"\]/);
});

test('a language without its own name, or whose page names a command it lacks, fails the build', () => {
  const cases = [
    ['no name', english.replace(/(msgctxt "language\.name"\nmsgid "Nederlands"\nmsgstr )"English"/, '$1""'),
      /en: no language\.name/],
    ['the Dutch command', english.replace("with 'load'.\"", "with 'laad'.\""),
      /en: page\.\w+ names the command 'laad'/],
  ];
  for (const [name, po, fault] of cases) {
    const got = generate('en\n', { 'en.po': po });
    assert.match(got.error || '', fault, name);
  }
});

test('the title before the first paint is put in for the language the page then chooses', () => {
  const brazilian = throwaway.replace('Xxelcome to .', 'Ptelcome to .');
  const got = generate('en\nxx\npt_BR\n', { 'en.po': english, 'xx.po': throwaway, 'pt_BR.po': brazilian });
  const script = got.read('title.html').replace(/^<script>|<\/script>$/g, '');
  // The language whose title a page of that address, stored choice and
  // browser gets: by its first row, as title.html puts it in.
  const titled = (query, stored, languages) => {
    const rows = Array.from({ length: 25 }, () => ({ outerHTML: 'Welkom bij' }));
    const html = { lang: 'nl' };
    const window = {};
    vm.runInNewContext(script, {
      window: window,
      URLSearchParams: URLSearchParams, String: String,
      location: { search: query },
      localStorage: { getItem: () => { if (stored === 'throws') throw new Error('blocked'); return stored; } },
      navigator: { languages: languages },
      document: { getElementById: () => ({ children: rows }), documentElement: html },
    });
    const titled = { 'Welkom bij': 'nl', Welcome: 'en', Xxelcome: 'xx', Ptelcome: 'pt_BR' }[
      rows[1].outerHTML.match(/Welkom bij|Welcome|Xxelcome|Ptelcome/)[0]];
    // <html lang> names it from the first paint on, and the page's script
    // takes it from there, with the words of the progress in it.
    assert.equal(html.lang, htmlLang(titled), titled);
    assert.equal(window.zomperLanguage, titled);
    assert.equal(window.zomperProgress[0], titled === 'nl' ? 'Laden…' : 'Loading…', titled);
    return titled;
  };
  const cases = [
    ['?lang=XX', null, ['en']], ['?lang=nl', 'en', ['en']], ['?lang=fr', 'xx', ['en']],
    ['', 'EN', ['xx']], ['', 'throws', ['de-AT', 'xx-YY', 'en']], ['', null, ['fr', 'en-US']],
    ['', null, ['nl-BE', 'en']], ['', null, ['eo']], ['', null, undefined], ['?seed=4', 'de', []],
    ['?lang=PT_br', null, []], ['', null, ['pt-BR', 'en']], ['', null, ['pt-PT', 'en']],
  ];
  for (const [query, stored, languages] of cases) {
    const chosen = chooseLanguage(query, stored === 'throws' ? null : stored, languages,
                                  ['nl', 'en', 'xx', 'pt_BR']);
    assert.equal(titled(query, stored, languages), chosen, JSON.stringify([query, stored, languages]));
  }
});
