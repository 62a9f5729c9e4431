// The saves.
//
// Each save is a record of its own in IndexedDB, read afresh whenever the
// game lists, loads or writes saves, so that tabs open side by side see
// each other's saves and never write over them unasked: a name the game did
// not find when it listed its saves is written only if it is still new
// (add(), not put()). The records are those of the page's earlier versions
// (Emscripten's IDBFS layout), so saves kept by them are found. When the
// browser keeps nothing (storage blocked, full, or refused), saves live in
// this tab only: a save the browser refused can still be downloaded, and
// loaded again in this tab; an uploaded one played. A connection the browser
// closed (site data cleared with the tab open) is opened again.

import { words } from './language.mjs';

const SAVE_DIR = '/saves';
const DB_NAME = SAVE_DIR, DB_VERSION = 21, STORE = 'FILE_DATA';
const FILE_MODE = 0o100644;

// The name of a save for a record's key, or null for a key that is none.
export const saveName = (key) => (typeof key === 'string' && key.startsWith(SAVE_DIR + '/') &&
                                  key.indexOf('/', SAVE_DIR.length + 1) < 0)
  ? key.slice(SAVE_DIR.length + 1) : null;
const isFileRecord = (value) => value && value.contents &&
  (value.mode === undefined || (value.mode & 0o170000) === 0o100000);

// An uploaded file gets a name the game accepts: up to 8 letters, digits,
// '-' or '_', and '.sav'. A file far larger than a save is refused.
export const MAX_UPLOAD = 65536;
export function uploadName(fileName) {
  const stem = fileName.replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_-]/g, '').slice(0, 8);
  return (stem || 'upload') + '.sav';
}

const tabOnly = new Map();  // name -> {bytes, playable}: kept in this tab only
let database = null;
let storageFailed = false;
let persistAsked = false;
let els = null;
let memory = null;          // the game's memory: u8(), stringToUTF8, lengthBytesUTF8

function openDatabase() {
  if (database) return database;
  const opening = new Promise((resolve, reject) => {
    let request;
    try {
      request = window.indexedDB.open(DB_NAME, DB_VERSION);
    } catch (e) {
      reject(e);
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(STORE)) {
        db.createObjectStore(STORE).createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onsuccess = () => {
      const db = request.result;
      const forget = () => {
        if (database === opening) database = null;
      };
      db.onversionchange = () => {
        db.close();
        forget();
      };
      db.onclose = forget;  // closed by the browser: the next use opens it again
      resolve(db);
    };
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('blocked'));
  });
  database = opening;
  opening.catch(() => {
    if (database === opening) database = null;
  });
  return opening;
}

function transactionOn(db, mode, work) {
  return new Promise((resolve, reject) => {
    const tx = db.transaction([STORE], mode);
    let result;
    tx.oncomplete = () => resolve(result);
    // The request's error (a name taken: ConstraintError); the transaction's
    // own is set only as it aborts.
    tx.onerror = (event) => reject((event && event.target && event.target.error) || tx.error);
    tx.onabort = () => reject(tx.error || new Error('aborted'));
    try {
      work(tx.objectStore(STORE), (value) => {
        result = value;
      });
    } catch (e) {
      try {
        tx.abort();
      } catch (ignored) {
        // already finished
      }
      reject(e);
    }
  });
}

// A transaction; on a connection that closed under it (db.transaction
// throws InvalidStateError), once more on a new one.
async function transaction(mode, work) {
  const db = await openDatabase();
  try {
    return await transactionOn(db, mode, work);
  } catch (e) {
    if (!e || e.name !== 'InvalidStateError') throw e;
    if (database !== null && (await database) === db) database = null;
    return transactionOn(await openDatabase(), mode, work);
  }
}

// The saves the browser keeps, as a Map name -> bytes; null when it keeps none.
function storedSaves() {
  return transaction('readonly', (store, done) => {
    const found = new Map();
    const request = store.openCursor();
    request.onsuccess = () => {
      const at = request.result;
      if (!at) {
        done(found);
        return;
      }
      const name = saveName(at.key);
      if (name !== null && isFileRecord(at.value)) found.set(name, new Uint8Array(at.value.contents));
      at.continue();
    };
  }).catch(() => null);
}

function storedSave(name) {
  return transaction('readonly', (store, done) => {
    const request = store.get(SAVE_DIR + '/' + name);
    request.onsuccess = () => done(isFileRecord(request.result)
      ? new Uint8Array(request.result.contents) : undefined);
  }).catch(() => null);
}

// Writes a save: over one of that name only where `over`, else only if the
// name is still new. 'kept', 'exists' (another tab made it meanwhile) or
// 'refused'.
function putSave(name, bytes, over) {
  return transaction('readwrite', (store) => {
    const record = { timestamp: new Date(), mode: FILE_MODE, contents: bytes };
    if (over) store.put(record, SAVE_DIR + '/' + name);
    else store.add(record, SAVE_DIR + '/' + name);
  }).then(() => 'kept', (e) => (e && e.name === 'ConstraintError' ? 'exists' : 'refused'));
}

function storageBlocked() {
  if (storageFailed) return;
  storageFailed = true;
  // Said in the log once, by the note's own status region.
  els.note.textContent = words().storageBlocked;
}

// The page's words have changed to the language's own (its file came):
// what the note said before, when the storage was found blocked, said again.
export function sayAgain() {
  if (storageFailed) els.note.textContent = words().storageBlocked;
}

let knownNames = [];  // the names the list of saves offers
function showNames(stored) {
  const names = new Set(stored ? stored.keys() : []);
  for (const name of tabOnly.keys()) names.add(name);
  knownNames = Array.from(names).sort();
  const list = els.list;
  const keep = list.value;
  list.textContent = '';
  for (const name of knownNames) {
    const option = document.createElement('option');
    option.value = name;
    option.textContent = name + (tabOnly.has(name) && !(stored && stored.has(name))
      ? words().tabOnly : '');
    list.appendChild(option);
  }
  if (keep && knownNames.includes(keep)) list.value = keep;
  els.download.disabled = knownNames.length === 0;
}

async function refreshList() {
  showNames(await storedSaves());
}

// The saves the game sees, as it last listed them: name -> bytes, those the
// browser keeps and those kept in this tab alone.
let gameSaves = new Map();
let listed = [];
let enteredSinceSave = 0;   // command lines the game took since the last save

// A command line the game took: play that a save has not kept yet.
export function entered() {
  ++enteredSinceSave;
}
export const unsavedLines = () => enteredSinceSave;

// Called by the game (WebFiles) when it lists its saves: how many there are.
export async function listSaves() {
  const stored = await storedSaves();
  if (stored === null) storageBlocked();
  gameSaves = new Map(stored || []);
  tabOnly.forEach((file, name) => {
    if (!gameSaves.has(name)) gameSaves.set(name, file.bytes);
  });
  listed = Array.from(gameSaves.keys());
  showNames(stored);
  return listed.length;
}

// The name of the index-th save listed, into the game's buffer of `size`
// bytes: its length, or -1 when it does not fit.
export function listedName(index, buffer, size) {
  const name = listed[index];
  if (name === undefined || memory.lengthBytesUTF8(name) >= size) return -1;
  return memory.stringToUTF8(name, buffer, size);
}

export const hasSave = (name) => gameSaves.has(name);

// Called by the game before it reads one save: the record as it is now,
// its first `size` bytes into the game's buffer; its length, or -1.
export async function fetchSave(name, buffer, size) {
  const bytes = await storedSave(name);
  if (bytes) gameSaves.set(name, bytes);
  const held = gameSaves.get(name);
  if (!held) return -1;
  memory.u8().set(held.subarray(0, size), buffer);
  return held.length;
}

// Called by the game to write a save of `size` bytes at `pointer`, over
// one of that name where `over` (the player said J), else only while the
// name is still new: 0 when the browser keeps it; 2 when another tab made
// the name meanwhile (nothing is written, the game asks "Overschrijven ?");
// else 1 (the save then stays in this tab for download and for loading in
// it).
export async function storeSave(name, pointer, size, over) {
  const bytes = memory.u8().slice(pointer, pointer + size);
  const result = await putSave(name, bytes, over);
  if (result === 'kept') {
    tabOnly.delete(name);
    gameSaves.set(name, bytes);
    enteredSinceSave = 0;
    if (!persistAsked && navigator.storage && navigator.storage.persist) {
      persistAsked = true;
      navigator.storage.persist().catch(() => false);
    }
    await refreshList();
    return 0;
  }
  if (result === 'exists') return 2;
  tabOnly.set(name, { bytes: bytes, playable: true });
  gameSaves.set(name, bytes);
  await refreshList();
  els.list.value = name;
  els.note.textContent = words().notKept(name);
  return 1;
}

let downloadUrl = null;
async function download() {
  const name = els.list.value;
  if (!name) return;
  const bytes = (await storedSave(name)) || (tabOnly.has(name) ? tabOnly.get(name).bytes : null);
  els.focusGame();
  if (!bytes) {
    els.note.textContent = words().gone(name);
    refreshList();
    return;
  }
  // The address of the previous download is given up only now: revoked at
  // once, the browser may not have read it yet.
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  downloadUrl = url;
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
}

async function upload(event) {
  const input = event.target;
  const file = input.files && input.files[0];
  input.value = '';
  els.focusGame();
  if (!file) return;
  if (file.size > MAX_UPLOAD) {
    els.note.textContent = words().tooLarge(file.name);
    return;
  }
  const name = uploadName(file.name);
  const bytes = new Uint8Array(await file.arrayBuffer());
  const stored = await storedSaves();
  const names = new Set(stored ? stored.keys() : []);
  for (const n of tabOnly.keys()) names.add(n);
  const existing = Array.from(names).find((n) => n.toLowerCase() === name.toLowerCase());
  const target = existing || name;
  if (existing && !window.confirm(words().overwrite(existing))) return;
  if (stored !== null && await putSave(target, bytes, true) === 'kept') {
    tabOnly.delete(target);
    els.note.textContent = words().uploaded(target);
  } else {
    tabOnly.set(target, { bytes: bytes, playable: true });
    els.note.textContent = words().uploadedTab(target);
  }
  refreshList();
}

export function setUpSaves(elements, gameMemory) {
  els = elements;
  memory = gameMemory;
  els.list.addEventListener('focus', refreshList);
  els.list.addEventListener('pointerdown', refreshList);
  els.download.addEventListener('click', download);
  els.upload.addEventListener('change', upload);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') refreshList();
  });
  // Whether the browser keeps saves is known before the first one.
  storedSaves().then((stored) => {
    if (stored === null) storageBlocked();
    showNames(stored);
  });
}
