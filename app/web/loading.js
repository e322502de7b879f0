// How the page gets the game: the module and the first piece of the asset pack (the intro and the
// menu) together, before the first frame, with the loading panel's progress bar; then, once the
// game asks (after its first frame), the other pieces one after the other behind the intro and
// the menu. Until the last is in, the game holds the player's input (the host does) and the page
// shows a small progress bar while it does. Each piece is a run of files whose places the pieces'
// table (written into the page at build time) names. The service worker keeps them all for the
// next visit, offline too.
'use strict';
window.sniperLoading = (function () {
  const RETRY_FIRST_MS = 1000, RETRY_MOST_MS = 8000;
  let pieces = [], received = 0, total = 0;
  let onProgress = function () {};
  let onTrouble = function () {};
  let onWhole = function () {};

  // A piece's bytes, fetched again after a pause while the network fails. (XMLHttpRequest, for
  // its progress events: a fetch read as a stream may be reported cancelled after its last byte.)
  function download(piece) {
    return new Promise(function (resolve, reject) {
      const request = new XMLHttpRequest();
      let got = 0;
      request.open('GET', piece.data);
      request.responseType = 'arraybuffer';
      request.onprogress = function (event) {
        // In the piece's own bytes: what comes over the network may be compressed.
        const now = event.lengthComputable ? Math.round(event.loaded / event.total * piece.bytes)
                                           : Math.min(event.loaded, piece.bytes);
        received += now - got;
        got = now;
        onProgress(received / total);
      };
      request.onload = function () {
        received += piece.bytes - got;
        got = piece.bytes;
        if (request.status !== 200) reject(new Error(piece.data + ': HTTP ' + request.status));
        else if (request.response.byteLength !== piece.bytes)
          reject(new Error(piece.data + ': ' + request.response.byteLength + ' of ' + piece.bytes + ' bytes'));
        else resolve(new Uint8Array(request.response));
        onProgress(received / total);
      };
      request.onerror = request.onabort = function () { reject(new Error(piece.data + ': no answer')); };
      request.addEventListener('loadend', function () {
        // What a failed try had counted is counted again by the next.
        if (request.status !== 200 || !request.response || request.response.byteLength !== piece.bytes)
          received -= got;
      });
      request.send();
    });
  }

  async function fetchPiece(piece) {
    let pause = RETRY_FIRST_MS;
    for (;;) {
      try {
        return await download(piece);
      } catch (error) {
        onTrouble(error);
        await new Promise(resolve => setTimeout(resolve, pause));
        pause = Math.min(pause * 2, RETRY_MOST_MS);
      }
    }
  }

  function writePiece(piece, bytes) {
    for (const file of piece.files) {
      const slash = file.path.lastIndexOf('/');
      FS.mkdirTree(file.path.slice(0, slash));
      FS.writeFile(file.path, bytes.subarray(file.start, file.end));
    }
  }

  // Called with the page's Module before the module's script runs.
  function start(Module, table, callbacks) {
    pieces = table;
    total = pieces.reduce((sum, p) => sum + p.bytes, 0);
    onProgress = callbacks.progress;
    onTrouble = callbacks.trouble;
    onWhole = callbacks.whole;
    const first = fetchPiece(pieces[0]);
    // The game starts once the first piece is among its files.
    Module.preRun.push(function () {
      Module.addRunDependency('sniper-first-piece');
      first.then(function (bytes) {
        writePiece(pieces[0], bytes);
        Module.removeRunDependency('sniper-first-piece');
      });
    });
  }

  // Behind the first frame (the game asks): the rest, one piece at a time, so each is whole as
  // soon as it can be.
  let restStarted = false;
  async function fetchRest(Module) {
    if (restStarted) return;
    restStarted = true;
    for (const piece of pieces.slice(1)) writePiece(piece, await fetchPiece(piece));
    onWhole();
    Module._sniper_pack_complete();
    // The offline copy gets what came before the worker ran.
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.ready.then(function (registration) { registration.active.postMessage('complete'); });
  }

  // The service worker for the next visit. A newer build's worker that waits takes over now,
  // before this page's game starts, and the page loads again as that build; `go` runs when the
  // page goes on as it is. A first visit has no older build to mix with and goes at once.
  function keepOffline(go) {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) { go(); return; }
    const returning = Boolean(navigator.serviceWorker.controller);
    if (!returning) go();
    navigator.serviceWorker.register('sniper-sw.js').then(function (registration) {
      if (!returning) return;
      if (registration.waiting) {
        navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
        registration.waiting.postMessage('take-over');
        return;
      }
      go();
    }, function (error) {
      console.warn('sniper: no offline copy of the game', error);
      if (returning) go();
    });
  }

  return {start, fetchRest, keepOffline, share: () => (total ? received / total : 0)};
})();
