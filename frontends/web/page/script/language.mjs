// The page's own words (the controls' labels, the notes, what the log says
// beside the game's text), `<html lang>`, the choice of language and its
// switch.
//
// DUTCH and DUTCH_ON_PAGE below are the source of the page's words:
// po/catalogue.py takes them into po/zomper.pot (under page.KEY; the two language.* entries are the
// game's own), and the translations are the entries of po/LL.po. The page
// comes with few of another language's words (frontends/web/languages.py
// gives every language of po/LINGUAS its name, the switch's label and the
// note of a file that cannot be had: setUpLanguage's `languages`); the rest
// travel in the language's file (zomper-LL.cat), and the program hands them
// over once it has the file (wordsArrived), before the game's first screen.
// Until then the page's controls speak Dutch. The progress shown while the
// game loads (loading, starting) is the title script's, which has it in
// every language. In a message, {1}, {2}, ... are the places of what the
// page puts in.
//
// The language is the address's ?lang=LL (any case), else the one the player
// last switched to (localStorage), else on a first visit the first of the
// browser's languages whose language part the page has, else Dutch
// (chooseLanguage): the title's script chooses it so before the first paint
// (frontends/web/languages.py, a unit test holds it to chooseLanguage) and
// names it in window.zomperLanguage, which the page takes. The game gets it
// as --language at its start.

const STORED = 'zomper-language';

// prettier-ignore
export const DUTCH = {
  'language.name': 'Nederlands',
  'language.yesKey': 'J',  // the key of yes in the game's J/N questions
  languageSwitch: 'Nederlands: het spel begint opnieuw in het Nederlands',
  noWasm: 'zomper kon niet starten: deze browser kent geen WebAssembly, of het staat uit. ' +
    'Speel in een recente Firefox, Chrome, Edge of Safari, of zet WebAssembly weer aan.',
  noGame: 'zomper kon niet starten: het spel zelf (zomper.wasm) kwam niet binnen. ' +
    'Laad de pagina opnieuw. Zet u zomper op een eigen server, zet zomper.wasm dan naast index.html.',
  touchHint: 'Tik op het scherm om te typen. De knoppen geven Esc, de kaart, ' +
    'de pijltjes, Inv (invoegen of overschrijven) en Wis.',
  map: 'De kaart van het eiland. Een toets haalt haar weg.',
  mapGone: 'De kaart is weg.',
  closeMap: 'Kaart sluiten',
  chooseOne: 'Kies een stand met de pijltjes en Enter; Escape breekt af. {1} stand.',
  chooseMany: 'Kies een stand met de pijltjes en Enter; Escape breekt af. {1} standen.',
  noneChosen: 'geen stand gekozen',
  chosen: '{1} ({2} van {3})',
  cancel: 'Afbreken',
  further: 'Verder',
  yes: 'Ja',
  no: 'Nee',
  storageBlocked: 'Helaas, deze browser bewaart hier geen standen. Wat u bewaart, kunt u meteen ' +
    'downloaden; een gedownloade stand kunt u uploaden en met \'laad\' weer spelen.',
  notKept: '{1} is NIET in de browser bewaard. Met Downloaden bewaart u het op uw apparaat.',
  tabOnly: ' (alleen in dit tabblad)',
  gone: '{1} is er niet meer.',
  tooLarge: '{1} is geen bewaarde stand (te groot).',
  overwrite: '{1} bestaat al. Overschrijven?',
  uploaded: '{1} staat klaar; laad de stand met \'laad\'.',
  uploadedTab: '{1} staat klaar in dit tabblad (de browser bewaart hem niet); ' +
    'laad de stand met \'laad\'.',
  internal: 'Het spel is gestopt door een interne fout: {1}',
};

// The page's Dutch that its script never needs, apart so that the bundle
// leaves it out (nothing in the script uses it): the catalogue takes it from
// here as from DUTCH (page.KEY). The Dutch labels are index.html's own (a unit
// test keeps it equal to these); the progress is said by the title's script
// (frontends/web/languages.py gives it every language's); and the page never
// misses its Dutch (the note of a language file that cannot be had comes
// with every other language: languages.py).
// prettier-ignore
export const DUTCH_ON_PAGE = {
  languageMissing: 'De teksten in deze taal (zomper-{1}.cat) konden niet geladen worden; ' +
    'daarom speelt het spel in het Nederlands. Laad de pagina opnieuw, met een netwerk, ' +
    'om het nog eens te proberen.',
  // The labels of the page, as index.html has them (LABELS).
  screen: 'Spelscherm, 80 bij 25 tekens',
  command: 'Opdracht voor het spel',
  answers: 'Antwoorden',
  keypad: 'Toetsen die een telefoon mist',
  keyMap: 'Kaart',
  keyUp: 'Omhoog',
  keyDown: 'Omlaag',
  keyLeft: 'Naar links',
  keyRight: 'Naar rechts',
  keyInsert: 'Inv',
  keyInsertLabel: 'Invoegen of overschrijven',
  keyDelete: 'Wis',
  keyDeleteLabel: 'Teken wissen',
  ended: 'Het spel is afgelopen.',
  again: 'Opnieuw spelen',
  more: 'Meer',
  moreTitle: 'Standen, leesweergave en uitleg',
  saveList: 'Bewaarde stand',
  download: 'Downloaden',
  upload: 'Stand uploaden…',
  readingView: 'Leesweergave',
  languages: 'Taal',
  hint: 'Typ een opdracht achter "Wat nu ?" en druk op Enter. F1 of Ctrl-K toont de kaart.',
  log: 'Verloop van het spel',
  update: 'Nieuwe versie: herlaad om bij te werken.',
  reload: 'Herladen',
  // What the page says while the game loads (the title's script, index.html).
  loading: 'Laden…',
  starting: 'Starten…',
};

// The page's labels: [selector, key of its text or null, {attribute: key}].
// The page comes with the Dutch; a unit test keeps index.html equal to
// DUTCH_ON_PAGE.
// prettier-ignore
export const LABELS = [
  ['#screen', null, { 'aria-label': 'screen' }],
  ['#command', null, { 'aria-label': 'command' }],
  ['#answers', null, { 'aria-label': 'answers' }],
  ['#keypad', null, { 'aria-label': 'keypad' }],
  ['#keypad [data-key=f1]', 'keyMap', {}],
  ['#keypad [data-key=up]', null, { 'aria-label': 'keyUp' }],
  ['#keypad [data-key=down]', null, { 'aria-label': 'keyDown' }],
  ['#keypad [data-key=left]', null, { 'aria-label': 'keyLeft' }],
  ['#keypad [data-key=right]', null, { 'aria-label': 'keyRight' }],
  ['#keypad [data-key=ins]', 'keyInsert', { 'aria-label': 'keyInsertLabel' }],
  ['#keypad [data-key=del]', 'keyDelete', { 'aria-label': 'keyDeleteLabel' }],
  ['#ended p', 'ended', {}],
  ['#again', 'again', {}],
  ['#more', 'more', { title: 'moreTitle' }],
  ['#save-label', 'saveList', {}],
  ['#download', 'download', {}],
  ['#upload-label span', 'upload', {}],
  ['#view', 'readingView', {}],
  ['#language', null, { 'aria-label': 'languages' }],
  ['#hint', 'hint', {}],
  ['#log', null, { 'aria-label': 'log' }],
  ['#update-text', 'update', {}],
  ['#reload', 'reload', {}],
];

// The page's words the program is asked for from a language's file: every
// page.KEY its script says, and its labels (the game's own language.* the
// program gives as it has them).
export const PAGE_KEYS = Object.keys(DUTCH).filter((key) => !key.includes('.'))
  .concat(...LABELS.map((entry) => [entry[1]].concat(Object.values(entry[2]))))
  .filter((key, at, keys) => key !== null && keys.indexOf(key) === at);

// The language for the address's query, the stored choice and the browser's
// languages (navigator.languages), of the codes the page has (`codes`, Dutch
// among them: ll, ll_CC or ll@variant, as po/LINGUAS has them). A code is
// known in any case; a browser's language (pt-BR) is its code with its
// country (pt_BR) where the page has that, else its language part (pt).
export function chooseLanguage(query, stored, languages, codes) {
  const lower = codes.map((code) => code.toLowerCase());
  const known = (code) => (typeof code === 'string' && lower.includes(code.toLowerCase())
    ? codes[lower.indexOf(code.toLowerCase())] : null);
  const asked = known(new URLSearchParams(query || '').get('lang'));
  if (asked) return asked;
  if (known(stored)) return known(stored);
  for (const tag of languages || []) {
    const part = known(String(tag).replace(/-/g, '_')) || known(String(tag).split('-')[0]);
    if (part) return part;
  }
  return 'nl';
}

// A code of po/LINGUAS as HTML's lang names it: pt_BR as pt-BR, en@quot as en.
export const htmlLang = (code) => code.split('@')[0].replace('_', '-');

// A message with its places filled in: fill('{1} van {2}', ['a', 'b']).
export const fill = (message, values) =>
  message.replace(/\{(\d+)\}/g, (all, n) => (n - 1 < values.length ? String(values[n - 1]) : all));

// A language's words as the modules use them: texts, and functions for the
// messages with places in them. Where a translation lacks a word, the Dutch.
export function wordsOf(table) {
  const all = Object.assign({}, DUTCH, table || {});
  const out = {};
  for (const key of Object.keys(all)) {
    const text = all[key];
    out[key] = /\{\d+\}/.test(text) ? (...values) => fill(text, values) : text;
  }
  out.yesKey = all['language.yesKey'];
  out.name = all['language.name'];
  out.choose = (count) => fill(all[count === 1 ? 'chooseOne' : 'chooseMany'], [count]);
  return out;
}

// Every language of the page: Dutch, and those the build gives
// ({code: {key: text}}, from po/LINGUAS and po/LL.po), with the words its
// file brought once it has come.
let tables = { nl: {} };
let language = 'nl';
let current = wordsOf({});

export const currentLanguage = () => language;
export const words = () => current;
export const languageCodes = () => Object.keys(tables);

// Puts a language's labels on the page, those its table has (the page keeps
// its Dutch for any other).
function label(doc, table) {
  const has = (key) => typeof table[key] === 'string';
  for (const entry of LABELS) {  // no destructuring loop head: Emscripten's pass loses it
    const element = doc.querySelector(entry[0]);
    if (!element) continue;
    if (entry[1] !== null && has(entry[1])) element.textContent = table[entry[1]];
    for (const name of Object.keys(entry[2]))
      if (has(entry[2][name])) element.setAttribute(name, table[entry[2][name]]);
  }
}

// The language chosen for this visit (the page's labels in it once its file
// has come: wordsArrived) and the switch: a button for each other language,
// by its own name and in it, which starts the page again in that language
// (the game takes its language at its start; the page asks first where play
// would be lost).
export function setUpLanguage(doc, win, languages) {
  tables = Object.assign({ nl: {} }, languages || {});
  language = Object.prototype.hasOwnProperty.call(tables, win.zomperLanguage)
    ? win.zomperLanguage : 'nl';
  current = wordsOf(tables[language]);
  doc.documentElement.lang = htmlLang(language);
  const switches = doc.getElementById('language');
  if (switches) {
    for (const code of languageCodes()) {
      if (code === language) continue;
      const theirs = wordsOf(tables[code]);
      const button = doc.createElement('button');
      button.type = 'button';
      button.lang = htmlLang(code);
      button.textContent = theirs.name;
      button.setAttribute('aria-label', theirs.languageSwitch);
      button.dataset.language = code;
      button.addEventListener('click', () => {
        try {
          win.localStorage.setItem(STORED, code);
        } catch (e) {
          // the choice holds for this visit: the address says it
        }
        const address = new URL(win.location.href);
        address.searchParams.set('lang', code);
        win.location.replace(address.href);
      });
      switches.appendChild(button);
    }
  }
  return language;
}

// The program has the language's file and hands over the page's words in it
// (`table`, {key: text}, its keys those of PAGE_KEYS and the game's
// language.yesKey): the page speaks the language from now on.
export function wordsArrived(doc, table) {
  if (language === 'nl') return;
  tables[language] = Object.assign({}, tables[language], table);
  current = wordsOf(tables[language]);
  label(doc, tables[language]);
}

// The game cannot have the language chosen (its file, or the language) and
// plays in Dutch: the page says so in that language (in `note`), and is
// Dutch from now on.
export function languageMissing(doc, note) {
  if (language === 'nl') return;
  const chosen = language;
  const said = current.languageMissing(chosen);
  language = 'nl';
  current = wordsOf({});
  doc.documentElement.lang = 'nl';  // the labels are still the page's Dutch
  if (note) {
    note.lang = htmlLang(chosen);
    note.textContent = said;
    note.hidden = false;
  }
}
