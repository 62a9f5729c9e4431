// The reading view: the running text reflowed at a size people read, the
// line being typed under it (prompt, text and cursor as the game keeps
// them), and the answers of the wait as buttons to tap. The map, while it
// is shown, takes the running text's place: the island at a size to read
// (the rows up to the legend, which alone need not be 80 columns wide), its
// legend as a list under it, and a tap anywhere on it takes it away, as any
// key does. The story stays at the newest text through every relayout unless
// the player has scrolled back.

import { BLANK, CHOICE, ESCAPE, choiceCode } from './codes.mjs';
import { focusGame, push } from './keys.mjs';
import { placeField } from './screen.mjs';
import { currentWait, mapParts, paragraphs, shownMap, storyChanges } from './story.mjs';
import { words } from './language.mjs';

// The answers to offer for a wait, as [label, code, current]: the load
// window's entries and "Afbreken", J and N, Esc, "Verder", or for the map
// (`map`: it is shown) the key that closes it.
export function answersFor(w, map = false) {
  if (!w) return [];
  if (map && w.kind === 'key') return [[words().closeMap, BLANK, false]];
  if (w.kind === 'choice') {
    return (w.names || []).map((name, i) => [name.trim(), choiceCode(i, w.gen), i === w.highlighted])
      .concat([[words().cancel, ESCAPE, false]]);
  }
  if (w.kind === 'key' && w.keys === 'yesNo') {
    const yes = words().yesKey;
    return [[yes, yes.charCodeAt(0), false], ['N', 0x4e, false]];
  }
  if (w.kind === 'key' && w.keys === 'escape') return [['Esc', ESCAPE, false]];
  if (w.kind === 'key' || w.kind === 'pause') return [[words().further, BLANK, false]];
  return [];
}

let els = null;
let shown = false;       // the story is shown: the reading view, or the text under the screen
let reading = false;     // the reading view is shown
let atNewest = true;     // the story is scrolled to its end (the player did not scroll back)
let drawnChanges = -1;   // the story's changes when it was last drawn

export function setUpReading(elements) {
  els = elements;
  els.map.addEventListener('click', () => {
    const w = currentWait();
    if (shownMap() === null || !w || w.kind !== 'key') return;
    push(BLANK);
    focusGame();
  });
  els.story.addEventListener('scroll', () => {
    // Hidden or emptied, the story has no scroll position of its own to keep.
    if (els.story.clientHeight === 0) return;
    atNewest = els.story.scrollTop + els.story.clientHeight >= els.story.scrollHeight - 2;
  }, { passive: true });
}

// The story at its newest text, unless the player has scrolled back.
export function keepNewest() {
  if (shown && atNewest) els.story.scrollTop = els.story.scrollHeight;
}

function button(label, code, current) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = label;
  if (current) b.setAttribute('aria-current', 'true');
  if (label === words().yesKey || label === 'N')
    b.setAttribute('aria-label', label === 'N' ? words().no : words().yes);
  b.addEventListener('click', () => {
    const w = currentWait();
    // A load-window entry only while the load window is open.
    if (code >= CHOICE && !(w && w.kind === 'choice')) return;
    push(code);
    focusGame();
  });
  return b;
}

function renderMap(rows) {
  const parts = mapParts(rows);
  els.mapDrawing.textContent = parts.drawing.join('\n').replace(/\n+$/, '');
  els.mapDrawing.style.setProperty('--map-columns',
                                   Math.max(1, ...parts.drawing.map((row) => row.length)));
  els.mapLegend.textContent = '';
  for (const entry of parts.legend) {
    const item = document.createElement('li');
    const mark = document.createElement('b');
    mark.textContent = entry.mark;
    item.append(mark, ' = ' + entry.name);
    els.mapLegend.appendChild(item);
  }
  els.mapNotes.textContent = '';
  for (const note of parts.notes) {
    const p = document.createElement('p');
    p.textContent = note;
    els.mapNotes.appendChild(p);
  }
}

export function renderReading() {
  if (!shown) return;
  const map = reading ? shownMap() : null;
  els.map.hidden = map === null;
  els.story.hidden = map !== null;
  if (map !== null) renderMap(map);
  // Drawn again only for new text (not for each key of a line being typed),
  // which brings the story to its newest text.
  if (storyChanges() !== drawnChanges) {
    drawnChanges = storyChanges();
    els.story.textContent = '';
    for (const p of paragraphs()) {
      const el = document.createElement('p');
      el.className = p.kind + (p.echo ? ' echo' : '');
      el.textContent = p.text;
      els.story.appendChild(el);
    }
    atNewest = true;
  }
  keepNewest();
  const w = currentWait() || { kind: 'unknown', prompt: '' };
  const editing = w.kind === 'commandLine' || w.kind === 'nameLine';
  els.prompt.textContent = w.prompt || '';
  els.typed.textContent = '';
  if (editing) {
    const line = w.line || '';
    const at = Math.max(0, Math.min(line.length, w.cursor || 0));
    els.typed.appendChild(document.createTextNode(line.slice(0, at)));
    const mark = document.createElement('span');
    mark.className = w.overwrite ? 'mark overwrite' : 'mark';
    mark.textContent = at < line.length ? line[at] : ' ';
    els.typed.appendChild(mark);
    els.typed.appendChild(document.createTextNode(line.slice(at + 1)));
  }
  els.answers.textContent = '';
  if (!els.isRunning()) {
    els.answers.hidden = true;
    return;
  }
  for (const answer of answersFor(w, map !== null))
    els.answers.appendChild(button(answer[0], answer[1], answer[2]));
  els.answers.hidden = els.answers.childNodes.length === 0;
}

// The reading view (`inReading`) or the screen, with the story under it
// where the window is far taller than the screen (`textUnder`).
export function showView(inReading, textUnder = false) {
  reading = inReading;
  shown = reading || textUnder;
  document.body.classList.toggle('reading', reading);
  document.body.classList.toggle('text-under', !reading && textUnder);
  els.reading.hidden = !shown;
  els.frame.hidden = reading;
  const home = reading ? els.commandLine : els.frame;
  if (els.field.parentNode !== home) {
    const focused = document.activeElement === els.field;
    home.appendChild(els.field);
    if (focused) focusGame();
  }
  els.view.setAttribute('aria-pressed', String(reading));
  renderReading();
  placeField(!reading);
}
