// The page's own words, in Dutch (as the page comes) and in English: the
// controls' labels, the notes and what the log says beside the game's text.
// The language is the address's ?lang=en or ?lang=nl, else the one the
// player last switched to (localStorage), else on a first visit the
// browser's first language: English for English, Dutch for anything else.
// The game gets it as --language at its start.

const STORED = 'zomper-language';
export const LANGUAGES = ['nl', 'en'];

// The language for the address's query, the stored choice and the browser's
// languages (navigator.languages).
export function chooseLanguage(query, stored, languages) {
  const asked = new URLSearchParams(query || '').get('lang');
  if (LANGUAGES.includes(asked)) return asked;
  if (LANGUAGES.includes(stored)) return stored;
  const first = (languages && languages[0]) || '';
  return /^en(-|$)/i.test(first) ? 'en' : 'nl';
}

const WORDS = {
  nl: {
    noWasm: 'zomper kon niet starten: deze browser kent geen WebAssembly, of het staat uit. ' +
      'Speel in een recente Firefox, Chrome, Edge of Safari, of zet WebAssembly weer aan.',
    noGame: 'zomper kon niet starten: het spel zelf (zomper.wasm) kwam niet binnen. ' +
      'Laad de pagina opnieuw. Zet u zomper op een eigen server, zet zomper.wasm dan naast index.html.',
    touchHint: 'Tik op het scherm om te typen. De knoppen geven Esc, de kaart, ' +
      'de pijltjes, Inv (invoegen of overschrijven) en Wis.',
    map: 'De kaart van het eiland. Een toets haalt haar weg.',
    mapGone: 'De kaart is weg.',
    closeMap: 'Kaart sluiten',
    choose: (count) => 'Kies een stand met de pijltjes en Enter; Escape breekt af. ' +
      count + (count === 1 ? ' stand.' : ' standen.'),
    noneChosen: 'geen stand gekozen',
    chosen: (name, at, count) => name + ' (' + at + ' van ' + count + ')',
    cancel: 'Afbreken',
    further: 'Verder',
    yes: 'Ja',
    no: 'Nee',
    yesKey: 'J',  // the key of yes in the game's J/N questions
    storageBlocked: 'Helaas, deze browser bewaart hier geen standen. Wat u bewaart, kunt u meteen ' +
      'downloaden; een gedownloade stand kunt u uploaden en met \'laad\' weer spelen.',
    notKept: (name) => name + ' is NIET in de browser bewaard. Met Downloaden bewaart u het ' +
      'op uw apparaat.',
    tabOnly: ' (alleen in dit tabblad)',
    gone: (name) => name + ' is er niet meer.',
    tooLarge: (name) => name + ' is geen bewaarde stand (te groot).',
    overwrite: (name) => name + ' bestaat al. Overschrijven?',
    uploaded: (name) => name + ' staat klaar; laad de stand met \'laad\'.',
    uploadedTab: (name) => name + ' staat klaar in dit tabblad (de browser bewaart hem niet); ' +
      'laad de stand met \'laad\'.',
    internal: (what) => 'Het spel is gestopt door een interne fout: ' + what,
  },
  en: {
    noWasm: 'zomper could not start: this browser has no WebAssembly, or it is turned off. ' +
      'Play in a recent Firefox, Chrome, Edge or Safari, or turn WebAssembly on again.',
    noGame: 'zomper could not start: the game itself (zomper.wasm) did not arrive. ' +
      'Reload the page. If you put zomper on a server of your own, put zomper.wasm beside index.html.',
    touchHint: 'Tap the screen to type. The buttons give Esc, the map, the arrows, ' +
      'Ins (insert or overwrite) and Del.',
    map: 'The map of the island. A key takes it away.',
    mapGone: 'The map is gone.',
    closeMap: 'Close the map',
    choose: (count) => 'Choose a save with the arrows and Enter; Escape cancels. ' +
      count + (count === 1 ? ' save.' : ' saves.'),
    noneChosen: 'no save chosen',
    chosen: (name, at, count) => name + ' (' + at + ' of ' + count + ')',
    cancel: 'Cancel',
    further: 'Continue',
    yes: 'Yes',
    no: 'No',
    yesKey: 'Y',
    storageBlocked: 'Sorry, this browser keeps no saves here. What you save you can download ' +
      'at once; a downloaded save can be uploaded and played again with \'laad\'.',
    notKept: (name) => name + ' was NOT kept in the browser. Download keeps it on your device.',
    tabOnly: ' (in this tab only)',
    gone: (name) => name + ' is no longer there.',
    tooLarge: (name) => name + ' is no save (too large).',
    overwrite: (name) => name + ' exists already. Overwrite?',
    uploaded: (name) => name + ' is ready; load it with \'laad\'.',
    uploadedTab: (name) => name + ' is ready in this tab (the browser does not keep it); ' +
      'load it with \'laad\'.',
    internal: (what) => 'The game stopped on an internal error: ' + what,
  },
};

// The page's labels in English: [selector, text or null, attributes]. The
// Dutch ones are those the page comes with.
// prettier-ignore
const ENGLISH_PAGE = [
  ['#screen', null, { 'aria-label': 'Game screen, 80 by 25 characters' }],
  ['#command', null, { 'aria-label': 'Command for the game' }],
  ['#answers', null, { 'aria-label': 'Answers' }],
  ['#keypad', null, { 'aria-label': 'Keys a phone lacks' }],
  ['#keypad [data-key=f1]', 'Map', {}],
  ['#keypad [data-key=up]', null, { 'aria-label': 'Up' }],
  ['#keypad [data-key=down]', null, { 'aria-label': 'Down' }],
  ['#keypad [data-key=left]', null, { 'aria-label': 'Left' }],
  ['#keypad [data-key=right]', null, { 'aria-label': 'Right' }],
  ['#keypad [data-key=ins]', 'Ins', { 'aria-label': 'Insert or overwrite' }],
  ['#keypad [data-key=del]', 'Del', { 'aria-label': 'Delete a character' }],
  ['#ended p', 'The game has ended.', {}],
  ['#again', 'Play again', {}],
  ['#more', 'More', { title: 'Saves, reading view and help' }],
  ['#save-label', 'Saved game', {}],
  ['#download', 'Download', {}],
  ['#upload-label span', 'Upload a save…', {}],
  ['#view', 'Reading view', {}],
  ['#hint', 'Type a command after "Wat nu ?" and press Enter. F1 or Ctrl-K shows the map.', {}],
  ['#log', null, { 'aria-label': 'Course of the game' }],
  ['#reload', 'Reload', {}],
];
// The notice of a new version: its text before its button.
const ENGLISH_UPDATE = 'New version: reload to update. ';

let language = 'nl';

export const currentLanguage = () => language;
export const words = () => WORDS[language];

// The language chosen for this visit, the page's labels in it and the switch
// to the other one, which starts the page again in it (the game takes its
// language at its start; the page asks first where play would be lost).
export function setUpLanguage(doc, win) {
  let stored = null;
  try {
    stored = win.localStorage.getItem(STORED);
  } catch (e) {
    stored = null;
  }
  language = chooseLanguage(win.location.search, stored, win.navigator.languages);
  doc.documentElement.lang = language;
  if (language === 'en') {
    for (const label of ENGLISH_PAGE) {
      const element = doc.querySelector(label[0]);
      if (!element) continue;
      if (label[1] !== null) element.textContent = label[1];
      for (const name of Object.keys(label[2])) element.setAttribute(name, label[2][name]);
    }
    const update = doc.getElementById('update');
    if (update && update.firstChild && update.firstChild.nodeType === 3)
      update.firstChild.textContent = ENGLISH_UPDATE;
  }
  const toggle = doc.getElementById('language');
  if (toggle) {
    const other = language === 'en' ? 'nl' : 'en';
    toggle.lang = other;
    toggle.textContent = other === 'en' ? 'English' : 'Nederlands';
    toggle.setAttribute('aria-label', other === 'en' ? 'English: het spel begint opnieuw in het Engels'
      : 'Nederlands: the game starts again in Dutch');
    toggle.addEventListener('click', () => {
      try {
        win.localStorage.setItem(STORED, other);
      } catch (e) {
        // the choice holds for this visit: the address says it
      }
      const address = new URL(win.location.href);
      address.searchParams.set('lang', other);
      win.location.replace(address.href);
    });
  }
  return language;
}
