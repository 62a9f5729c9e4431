// The running text and the log.
//
// The game gives each line of its running text once, in order, and at every
// wait what it waits for. The log (for screen readers, role="log") gets the
// new lines at each wait, without the command the player typed, which the
// player knows; the reading view shows them reflowed (paragraphs()).

import { COLUMNS } from './screen.mjs';
import { words } from './language.mjs';

const STORY_LINES = 400;
const LOG_ENTRIES = 50;

// A line as a screen reader should hear it: frames and lines left out.
export function spoken(row) {
  return row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();
}

// The prompt the game asked before that a line begins with, followed by
// what the player answered, or null: the player's own input.
export function echoedPrompt(prompts, text) {
  for (const prompt of prompts) {
    if (text.startsWith(prompt) && text.length > prompt.length) return prompt;
  }
  return null;
}

// What the log says of a line that echoes the prompt `prompt` of a wait of
// `kind`, where `unsaid` tells whether the prompt itself was not said yet
// (its answer was typed ahead): the question, once; of the answer only a
// key's (J or N), never a command or a name the player typed as text.
export function echoSaid(line, prompt, kind, unsaid) {
  if (kind === 'commandLine') return [];
  const said = unsaid ? [spoken(prompt)] : [];
  const answer = spoken(line.slice(prompt.length));
  if (kind === 'key' && answer !== '') said.push(answer);
  return said.filter((text) => text !== '');
}

// The game's texts of several lines (rooms, examine texts) are written in
// lines of at most 77 columns, broken where the next word did not fit.
const WRITTEN_COLUMNS = 77;

// The lines of the running text ({kind, text, echo, wrapped}) as
// paragraphs, so that the text flows at the width of the phone. A line goes
// on in the next where the print rule ended it (the next word did not fit
// the row, or the row was full), or where a written text's next word would
// not have fit its line and the line ends inside a sentence.
export function paragraphsOf(lines) {
  const out = [];
  let previous = null;
  for (const line of lines) {
    if (line.kind === 'loadWindow') continue;
    const broken = previous !== null && (previous.wrapped ||
      (previous.text.length + 1 + line.text.split(' ')[0].length > WRITTEN_COLUMNS &&
       !/[.?!:'")]$/.test(previous.text)));
    const continues = broken && line.kind === previous.kind &&
      line.kind === 'text' && !line.echo && previous.text.trim() !== '' &&
      line.text.trim() !== '';
    if (continues) {
      out[out.length - 1].text += (previous.text.length >= COLUMNS ? '' : ' ') + line.text;
    } else {
      out.push({ kind: line.kind, echo: line.echo,
                 text: line.kind === 'text' ? line.text : spoken(line.text) });
    }
    previous = line;
  }
  return out;
}

// The map's rows in their parts: the island (each row up to its legend
// entry), the legend's entries ({mark, name}: "T  = Vuurtoren"), and the
// notes, rows that run past the island and are no entry (the footer).
export function mapParts(rows) {
  const entries = rows.map((row) => /(\S+) +=\s+(\S.*?)\s*$/.exec(row));
  const legendAt = Math.min(...entries.filter(Boolean).map((entry) => entry.index));
  const parts = { drawing: [], legend: [], notes: [] };
  rows.forEach((row, i) => {
    const entry = entries[i];
    if (entry) {
      parts.legend.push({ mark: entry[1], name: entry[2] });
      parts.drawing.push(row.slice(0, entry.index).trimEnd());
    } else if (row.trimEnd().length > legendAt) {
      parts.notes.push(row.trim());
    } else {
      parts.drawing.push(row.trimEnd());
    }
  });
  return parts;
}

// The map's legend as the log reads it: "T: Vuurtoren".
export const mapLegend = (rows) => mapParts(rows).legend.map((e) => e.mark + ': ' + e.name);

// What the log says of the load window `w`, given the wait before it.
export function choiceSaid(w, previous) {
  const names = w.names || [];
  const at = w.highlighted;
  const name = at < 0 || at >= names.length ? words().noneChosen
    : words().chosen(names[at].trim(), at + 1, names.length);
  if (!previous || previous.kind !== 'choice') return words().choose(names.length) + ' ' + name;
  return previous.highlighted !== w.highlighted ? name : null;
}

let logEl = null;
const story = [];      // {kind, text, echo} of the reading view, oldest first
let changes = 0;       // counts the flushes that added to the story
let batch = [];        // lines since the last wait
let lastWait = null;   // the wait the game last gave
// The prompts the game asked and the kinds of their waits, learnt from the
// waits and from the questions whose answers were typed ahead.
const prompts = new Map();
const unsaid = new Set();  // prompts asked with their answers typed ahead, not said yet
let mapShown = false;
let mapRowsShown = [];  // the map's rows while it is shown

export const storyChanges = () => changes;
export const paragraphs = () => paragraphsOf(story);
export const currentWait = () => lastWait;
// The rows of the map shown now, or null.
export const shownMap = () => (mapShown ? mapRowsShown : null);

export function setUpLog(element) {
  logEl = element;
}

// One entry in the log, with a list after its text if one is given.
export function say(text, list = []) {
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  let entry = paragraph;
  if (list.length > 0) {
    entry = document.createElement('div');
    const items = document.createElement('ul');
    for (const item of list) {
      const li = document.createElement('li');
      li.textContent = item;
      items.appendChild(li);
    }
    entry.appendChild(paragraph);
    entry.appendChild(items);
  }
  logEl.appendChild(entry);
  while (logEl.childNodes.length > LOG_ENTRIES) logEl.removeChild(logEl.firstChild);
}

// A prompt the game asked at a wait of `kind`.
function learnPrompt(kind, prompt) {
  if (prompt && prompt.trim() !== '') prompts.set(prompt.trimEnd(), kind);
}

// A prompt the game asked whose answer was typed already: no wait said it.
export function asked(kind, prompt) {
  learnPrompt(kind, prompt);
  if (prompt && prompt.trim() !== '') unsaid.add(prompt.trimEnd());
}

// A line of the game's running text, of the kind the game gives it: the
// lines of what the player typed (a command, an answer) are the player's
// own; a line still open at a wait comes again complete, and is taken then.
// `wrapped`: the print rule ended the line inside a sentence.
export function text(kind, line, wrapped = false) {
  if (kind === 'open') return;
  const echo = kind === 'command' || kind === 'answer';
  const prompt = kind === 'answer' ? echoedPrompt(prompts.keys(), String(line)) : null;
  batch.push({ kind: echo ? 'text' : kind, text: String(line), echo: echo, prompt: prompt,
               wrapped: wrapped === true });
}

// The lines since the last wait, to the log and the story; the prompt or the
// load window of the wait `w`, if one is given (null at the end), to the log.
export function flush(w) {
  const lines = batch;
  batch = [];
  const before = story.length;
  const spokenLines = [];
  let map = false;
  const mapRows = [];
  for (const line of lines) {
    if (line.kind === 'map') {
      map = true;
      mapRows.push(line.text);
      continue;
    }
    story.push({ kind: line.kind, text: line.text, echo: line.echo, wrapped: line.wrapped });
    if (line.kind === 'loadWindow') continue;
    if (line.echo) {
      if (line.prompt !== null) {
        spokenLines.push(...echoSaid(line.text, line.prompt, prompts.get(line.prompt),
                                     unsaid.delete(line.prompt)));
      }
      continue;
    }
    const textOf = spoken(line.text);
    if (textOf !== '') spokenLines.push(textOf);
  }
  if (map && !mapShown) spokenLines.push(words().map);
  if (!map && mapShown) spokenLines.push(words().mapGone);
  const previous = lastWait;
  if (w) lastWait = w;
  if (w && w.kind !== 'choice') learnPrompt(w.kind, w.prompt);
  if (!w) {
    // the program has ended
  } else if (w.kind === 'choice') {
    const said = choiceSaid(w, previous);
    if (said !== null) spokenLines.push(said);
  } else if (w.kind !== 'commandLine' && w.prompt && w.prompt.trim() !== '' &&
             !(previous && previous.kind === w.kind && previous.prompt === w.prompt)) {
    spokenLines.push(spoken(w.prompt));
  }
  const legend = map && !mapShown ? mapLegend(mapRows) : [];
  if (spokenLines.length > 0) say(spokenLines.join('\n'), legend);
  if (story.length > before) changes++;
  while (story.length > STORY_LINES) story.shift();
  mapShown = map;
  if (map) mapRowsShown = mapRows;
}
