// The page's side of the game (joined to the generated module): where the files are, the save folder kept in
// the browser's IndexedDB, music fetched when first needed, and the back gesture as the back key.
/* global Module, FS, IDBFS, ENV, addRunDependency, removeRunDependency */

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The preloaded package lays data, assets and bakes out at the root.
  ENV.TIMEFRONT_DATA_DIR = '/data';
  ENV.TIMEFRONT_ASSET_DIR = '/assets';
  ENV.TIMEFRONT_BAKED_DIR = '/baked';
  // SDL's pref path lives under /libsdl: the save folder (store.db, timefront.log) is read back from
  // IndexedDB before the game starts.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('tf-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('timefront: the saved games could not be read from the browser: ' + err);
    removeRunDependency('tf-saves');
  });
});

// Copies the save folder to IndexedDB: shortly after the store writes (several writes in a row sync once),
// and at once when the page is hidden or left. One copy at a time; a request during one runs after it.
(function () {
  var timer = null, running = false, again = false;
  function sync() {
    if (timer) { clearTimeout(timer); timer = null; }
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('timefront: the save could not be written to the browser: ' + err);
      Module.savesSynced = (Module.savesSynced || 0) + 1;
      if (again) { again = false; sync(); }
    });
  }
  Module.syncSaves = sync;
  Module.saveChanged = function () {
    if (timer) clearTimeout(timer);
    timer = setTimeout(sync, 500);
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sync();
  });
  window.addEventListener('pagehide', sync);
})();

// A piece of music the game asks for: fetched from music/ beside the page, then written whole into the file
// system, where the game finds it (AudioClipLibrary::Fetching).
Module.fetchLazyFile = function (fileName, path) {
  fetch('music/' + fileName).then(function (response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response.arrayBuffer();
  }).then(function (bytes) {
    FS.writeFile(path + '.part', new Uint8Array(bytes));
    FS.rename(path + '.part', path);
  }).catch(function (err) {
    console.warn('timefront: music/' + fileName + ' could not be fetched: ' + err);
    Module.ccall('tf_web_fetch_failed', null, ['string'], [fileName.replace(/\.ogg$/, '')]);
  });
};

// The phone's back gesture (or the browser's back button) is the game's back key: the page keeps one entry of
// its own in the history and turns each step back into an Escape press.
(function () {
  function escape(type) {
    var e = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true });
    window.dispatchEvent(e);
  }
  history.replaceState({ tf: 'base' }, '');
  history.pushState({ tf: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ tf: 'game' }, '');
    escape('keydown');
    setTimeout(function () { escape('keyup'); }, 50);
  });
})();

// Test hooks for the browser test (tools/web/browser-test.mjs): the game's state dump, a control's screen
// rectangle and its CPU time per frame. Each answers null until the game has started: an export called before
// the module is ready stays broken for good.
(function () {
  var shellStarted = Module.onGameStarted;
  Module.onGameStarted = function () {
    Module.tfGameStarted = true;
    if (shellStarted) shellStarted();
  };
})();
Module.tfState = function () {
  return Module.tfGameStarted ? JSON.parse(UTF8ToString(Module._tf_web_state())) : null;
};
Module.tfFrameMs = function () { return Module.tfGameStarted ? Module._tf_web_frame_ms() : null; };
Module.tfControl = function (name) {
  if (!Module.tfGameStarted) return null;
  var p = stringToNewUTF8(name);
  try { return JSON.parse(UTF8ToString(Module._tf_web_control(p))); } finally { Module._free(p); }
};
