// The progress store's lasting copy in the browser. The game's SQLite file lives in the module's
// memory under /persist; this part loads that folder from IndexedDB before the module starts and
// writes it back after each commit, in one IndexedDB transaction, so that what is kept is always
// the last copy written whole. It writes only when this page loaded what IndexedDB holds (or saw
// that it holds nothing) and only while it holds the origin's store lock, so that neither a failed
// read nor a second tab can write over saved progress. Each write's outcome goes to the game,
// which tells the player of a failure as of a failed save.
//
// The records keep emscripten's IDBFS layout (database "/persist", object store "FILE_DATA", a
// record per path holding {timestamp, mode, contents}), so progress saved by earlier builds of
// the page loads as it was.
(function () {
  'use strict';
  const FOLDER = '/persist';
  const DB_NAME = '/persist', DB_VERSION = 21, DB_STORE = 'FILE_DATA';
  const LOCK_NAME = 'sniper-progress-store';
  // A tab that reloads may still hold the lock for a moment while its old page goes away.
  const LOCK_WAIT_MS = 1500;
  // A failed read is tried again after these pauses before the page gives up on it.
  const READ_RETRY_MS = [250, 1000];
  const OPEN_TIMEOUT_MS = 5000;
  // What the game is told (WebHost.cpp): the copy was loaded, cannot be read, or is another tab's.
  const LOADED = 0, NOT_READ = 1, HELD_ELSEWHERE = 2;

  let standing = NOT_READ;
  let db = null;
  // Path to the bytes last written whole; what a write compares against.
  let written = new Map();
  let writing = false, writeAgain = false;
  let releaseLock = function () {};

  function problemOf(error) {
    if (!error) return 'unknown error';
    if (!error.name) return String(error);
    return error.message ? error.name + ': ' + error.message : error.name;
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      let settled = false;
      const timer = setTimeout(function () { finish(new Error('IndexedDB did not open in time')); },
        OPEN_TIMEOUT_MS);
      function finish(error, result) {
        if (settled) {
          if (result) result.close();
          return;
        }
        settled = true;
        clearTimeout(timer);
        if (error) reject(error);
        else resolve(result);
      }
      let request;
      try {
        request = indexedDB.open(DB_NAME, DB_VERSION);
      } catch (error) {
        finish(error);
        return;
      }
      request.onupgradeneeded = function () {
        const upgrading = request.result;
        const files = upgrading.objectStoreNames.contains(DB_STORE) ?
          request.transaction.objectStore(DB_STORE) : upgrading.createObjectStore(DB_STORE);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function () {
        const opened = request.result;
        // Another page asking for a newer layout, or the browser clearing the site's data.
        opened.onversionchange = function () { opened.close(); if (db === opened) db = null; };
        opened.onclose = function () { if (db === opened) db = null; };
        finish(null, opened);
      };
      request.onerror = function (event) {
        event.preventDefault();
        finish(request.error || new Error('IndexedDB could not be opened'));
      };
    });
  }

  // Every record under the folder, in one read-only transaction.
  function readRecords(database) {
    return new Promise(function (resolve, reject) {
      const records = [];
      let transaction;
      try {
        transaction = database.transaction([DB_STORE], 'readonly');
      } catch (error) {
        reject(error);
        return;
      }
      const cursor = transaction.objectStore(DB_STORE).openCursor();
      cursor.onsuccess = function () {
        const at = cursor.result;
        if (!at) return;
        const path = String(at.key);
        if (path.startsWith(FOLDER + '/')) records.push({path: path, entry: at.value});
        at.continue();
      };
      transaction.oncomplete = function () { resolve(records); };
      transaction.onabort = transaction.onerror = function (event) {
        if (event) event.preventDefault();
        reject(transaction.error || new Error('the read was aborted'));
      };
    });
  }

  function storeLocally(records) {
    written = new Map();
    // Folders before the files in them.
    records.sort(function (a, b) { return a.path < b.path ? -1 : a.path > b.path ? 1 : 0; });
    for (const record of records) {
      const path = record.path, entry = record.entry;
      if (!entry || typeof entry.mode !== 'number') continue;
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path);
        written.set(path, null);
      } else if (FS.isFile(entry.mode) && entry.contents) {
        const bytes = new Uint8Array(entry.contents);
        FS.writeFile(path, bytes);
        if (entry.timestamp instanceof Date) FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
        written.set(path, bytes.slice());
      }
    }
  }

  async function readWithRetries() {
    for (let attempt = 0; ; ++attempt) {
      let database = null;
      try {
        database = await openDatabase();
        const records = await readRecords(database);
        storeLocally(records);
        db = database;
        return true;
      } catch (error) {
        if (database) database.close();
        console.warn('sniper: the saved progress could not be read from the browser storage (try ' +
          (attempt + 1) + '): ' + problemOf(error));
        if (attempt >= READ_RETRY_MS.length) return false;
        await new Promise(function (resolve) { setTimeout(resolve, READ_RETRY_MS[attempt]); });
      }
    }
  }

  // Holds the origin's store lock for the page's life (until releaseLock); false when another
  // page holds it.
  async function takeLock() {
    if (!navigator.locks) {
      console.warn('sniper: this browser has no Web Locks; another tab of the game could write over this one');
      return true;
    }
    const waited = new AbortController();
    const timer = setTimeout(function () { waited.abort(); }, LOCK_WAIT_MS);
    try {
      return await new Promise(function (resolve, reject) {
        navigator.locks.request(LOCK_NAME, {signal: waited.signal}, function () {
          clearTimeout(timer);
          resolve(true);
          return new Promise(function (release) { releaseLock = release; });
        }).catch(function (error) {
          if (error && error.name === 'AbortError') resolve(false);
          else reject(error);
        });
      });
    } catch (error) {
      console.warn('sniper: the store lock could not be asked for: ' + problemOf(error));
      return true;
    }
  }

  async function load() {
    const locked = await takeLock();
    const read = await readWithRetries();
    standing = !read ? NOT_READ : locked ? LOADED : HELD_ELSEWHERE;
    // A page that may not write holds nothing: another tab that reads the store may write it.
    if (standing !== LOADED) {
      releaseLock();
      if (db) db.close();
      db = null;
    }
  }

  // The folder as it is now: path to bytes (null for a folder), and each path's stat.
  function localFiles() {
    const files = new Map();
    const pending = [FOLDER];
    while (pending.length) {
      const folder = pending.pop();
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          files.set(path, {stat: stat, bytes: null});
          pending.push(path);
        } else if (FS.isFile(stat.mode)) {
          files.set(path, {stat: stat, bytes: FS.readFile(path)});
        }
      }
    }
    return files;
  }

  function sameBytes(a, b) {
    if (a === b) return true;
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i)
      if (a[i] !== b[i]) return false;
    return true;
  }

  // One transaction holds every change since the last write that ended whole: it is kept whole
  // or not at all, whatever stops it.
  function writeChanges(database, files) {
    return new Promise(function (resolve, reject) {
      const puts = [], removals = [];
      files.forEach(function (file, path) {
        if (!written.has(path) || !sameBytes(written.get(path), file.bytes)) puts.push(path);
      });
      for (const path of written.keys())
        if (!files.has(path)) removals.push(path);
      if (!puts.length && !removals.length) {
        resolve();
        return;
      }
      const transaction = database.transaction([DB_STORE], 'readwrite');
      const store = transaction.objectStore(DB_STORE);
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = function () { reject(transaction.error || new Error('the write was aborted')); };
      transaction.onerror = function (event) { event.preventDefault(); };
      for (const path of puts.sort()) {
        const file = files.get(path);
        const entry = {timestamp: file.stat.mtime, mode: file.stat.mode};
        if (file.bytes) entry.contents = file.bytes;
        store.put(entry, path);
      }
      for (const path of removals.sort().reverse()) store.delete(path);
    });
  }

  async function writeBack() {
    const files = localFiles();
    try {
      if (!db) db = await openDatabase();
      await writeChanges(db, files);
      written = new Map();
      files.forEach(function (file, path) { written.set(path, file.bytes); });
      Module.ccall('sniper_store_copied', null, ['string'], ['']);
    } catch (error) {
      const problem = problemOf(error);
      // The next write opens the database again: a connection that failed may be closing.
      if (db) db.close();
      db = null;
      console.warn('sniper: the progress could not be written to the browser storage: ' + problem);
      Module.ccall('sniper_store_copied', null, ['string'], [problem]);
    }
  }

  // After each commit of the game's store; a commit during a write is written after it.
  function storeCommitted() {
    if (standing !== LOADED) return;
    if (writing) {
      writeAgain = true;
      return;
    }
    writing = true;
    writeBack().then(function () {
      writing = false;
      if (writeAgain) {
        writeAgain = false;
        storeCommitted();
      }
    });
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir(FOLDER);
    Module.addRunDependency('sniper-store');
    load().catch(function (error) {
      console.warn('sniper: the saved progress could not be loaded: ' + problemOf(error));
      standing = NOT_READ;
    }).then(function () { Module.removeRunDependency('sniper-store'); });
  });
  Module.sniperStoreStanding = function () { return standing; };
  Module.sniperStoreCommitted = storeCommitted;
  Module.sniperStoreIdle = function () { return !writing && !writeAgain; };
})();
