// The page's side of the game, run inside the module before the program (--pre-js).
//
// Before main: the data folder is mounted from IndexedDB and read back, and this tab takes
// the game's Web Lock, so that one tab plays at a time (the desktop's lock file). After every
// file renamed into place in the data folder (how every save lands) the folder is written back
// to IndexedDB; a save is kept once that write has completed.

Module.canvas = document.getElementById('canvas');
Module.realmsFrames = 0;
Module.realmsSyncs = 0;
Module.realmsSyncBusy = false;

Module.realmsShowMessage = function (text) {
  var box = document.getElementById('message');
  if (!box) return;
  box.textContent = text;
  box.hidden = false;
};

Module.realmsFrameTimes = [];
Module.realmsFrameDrawn = function (frames, ms) {
  if (!Module.realmsFirstFrameAt) Module.realmsFirstFrameAt = performance.now();
  Module.realmsFrames = frames;
  Module.realmsFrameTimes.push(ms);
  if (Module.realmsFrameTimes.length > 600) Module.realmsFrameTimes.shift();
};

// One write to IndexedDB at a time, after the frame that saved (a save's files are all in
// place by then); a save during a write asks for one more after it. A write that met a file
// that moved meanwhile (the next save's temporary file) is done again.
Module.realmsSyncData = function () {
  Module.realmsSyncAgain = true;
  if (Module.realmsSyncBusy || Module.realmsSyncTimer) return;
  Module.realmsSyncTimer = setTimeout(realmsSyncNow, 0);
};

function realmsSyncNow(attempt) {
  attempt = attempt || 0;
  Module.realmsSyncTimer = 0;
  Module.realmsSyncAgain = false;
  Module.realmsSyncBusy = true;
  FS.syncfs(false, function (error) {
    Module.realmsSyncBusy = false;
    if (error && attempt < 5) {
      Module.realmsSyncTimer = setTimeout(function () { realmsSyncNow(attempt + 1); }, 50);
      return;
    }
    if (error) console.error('Realms: the saves could not be written to the browser\'s storage', error);
    else Module.realmsSyncs++;
    if (Module.realmsSyncAgain) Module.realmsSyncData();
  });
}

Module.preRun = (Module.preRun || []).concat([
  function takeTheTab() {
    if (!navigator.locks) return;  // a browser without Web Locks plays without the check
    addRunDependency('realms-tab');
    var play = function () {
      var box = document.getElementById('message');
      if (box) box.hidden = true;
      removeRunDependency('realms-tab');
      return new Promise(function () {});  // held while the page lives
    };
    navigator.locks.request('realms-game', { ifAvailable: true }, function (lock) {
      if (lock) return play();
      // Another tab plays: say so, and start here once that tab is closed.
      Module.realmsShowMessage('Realms is already open in another tab. It starts here when that tab is closed.');
      navigator.locks.request('realms-game', play);
      return undefined;
    });
  },
  function mountTheSaves() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('realms-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('Realms: the saves could not be read from the browser\'s storage', error);
      removeRunDependency('realms-data');
    });
    var inData = function (path) { return String(path).indexOf('/data/') === 0; };
    // This emscripten's rename keeps the file it replaces in the file system's table of names,
    // behind the new one: once the new file is deleted, the replaced one is found again (a won
    // mission's save came back, offered to continue). The replaced file leaves the table here.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var replaced = null;
      try { replaced = FS.lookupPath(to).node; } catch (e) { /* nothing there */ }
      var result = rename.apply(FS, arguments);
      if (replaced && replaced !== FS.lookupPath(to).node) FS.hashRemoveNode(replaced);
      if (inData(to)) Module.realmsSyncData();
      return result;
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (inData(path) && !/\.tmp$/.test(String(path))) Module.realmsSyncData();
      return result;
    };
  },
]);

Module.onRuntimeInitialized = function () {
  Module.callMain([]);
};

// Browsers start sound only after a gesture: resume SDL's audio at the first touch or key.
(function () {
  var resume = function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  };
  ['touchstart', 'touchend', 'pointerdown', 'keydown'].forEach(function (name) {
    document.addEventListener(name, resume, { capture: true, passive: true });
  });
})();
