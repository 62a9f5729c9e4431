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

// Whether a line is a prompt the game asked before and what the player
// answered: the player's own input, which the log does not read back.
export function isEcho(prompts, text) {
  for (const prompt of prompts) {
    if (text.startsWith(prompt) && text.length > prompt.length) return true;
  }
  return false;
}

// The lines of the running text ({kind, text, echo}) as paragraphs: lines
// that the game broke because the next word did not fit are joined again,
// so that the text flows at the width of the phone.
export function paragraphsOf(lines) {
  const out = [];
  let previous = null;
  for (const line of lines) {
    if (line.kind === 'loadWindow') continue;
    const words = line.text.split(' ');
    const continues = previous !== null && line.kind === previous.kind &&
      line.kind === 'text' && !line.echo && previous.text.trim() !== '' &&
      line.text.trim() !== '' && previous.text.length + 1 + words[0].length > COLUMNS;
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
let batch = [];        // lines since the last wait
let lastWait = null;   // the wait the game last gave
const prompts = new Set();  // learnt from the waits, so commands typed ahead count too
let mapShown = false;

export const storyLines = () => story;
export const paragraphs = () => paragraphsOf(story);
export const currentWait = () => lastWait;

export function setUpLog(element) {
  logEl = element;
}

// One entry in the log.
export function say(text) {
  const entry = document.createElement('p');
  entry.textContent = text;
  logEl.appendChild(entry);
  while (logEl.childNodes.length > LOG_ENTRIES) logEl.removeChild(logEl.firstChild);
}

// A prompt the game asked (also one whose answer was typed already).
export function learnPrompt(partial) {
  if (partial.trim() !== '') prompts.add(partial.trimEnd());
}

// A line of the game's running text.
export function text(kind, line) {
  batch.push({ kind: kind, text: String(line), echo: isEcho(prompts, String(line)) });
}

// The lines since the last wait, to the log and the story; the prompt or the
// load window of the wait `w`, if one is given (null at the end), to the log.
// Whether the map is shown now.
export function flush(w) {
  const lines = batch;
  batch = [];
  const spokenLines = [];
  let map = false;
  for (const line of lines) {
    if (line.kind === 'map') {
      map = true;
      continue;
    }
    story.push(line);
    if (line.kind === 'loadWindow' || line.echo) continue;
    const textOf = spoken(line.text);
    if (textOf !== '') spokenLines.push(textOf);
  }
  if (map && !mapShown) spokenLines.push(words().map);
  const previous = lastWait;
  if (w) lastWait = w;
  if (w && w.kind !== 'choice' && w.partial) learnPrompt(w.partial);
  if (!w) {
    // the program has ended
  } else if (w.kind === 'choice') {
    const said = choiceSaid(w, previous);
    if (said !== null) spokenLines.push(said);
  } else if (w.kind !== 'commandLine' && w.partial && w.partial.trim() !== '' &&
             !(previous && previous.kind === w.kind && previous.partial === w.partial)) {
    spokenLines.push(spoken(w.partial));
  }
  if (spokenLines.length > 0) say(spokenLines.join('\n'));
  while (story.length > STORY_LINES) story.shift();
  mapShown = map;
  return map;
}
