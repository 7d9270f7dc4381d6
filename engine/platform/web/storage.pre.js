// The private storage folder lives in IndexedDB. It is mounted and loaded before main runs
// (the C++ side names the same folder: WebStorage::kRoot); flushes run one at a time and a
// request during a flush queues exactly one more, so the latest state wins.
Module.hordeStorage = { root: '/horde-rise', loaded: false, busy: false, again: false, flushes: 0, errors: 0 };

Module.hordeFlushStorage = function () {
  var state = Module.hordeStorage;
  if (!state.loaded) return;
  if (state.busy) { state.again = true; return; }
  state.busy = true;
  FS.syncfs(false, function (error) {
    state.busy = false;
    if (error) { state.errors++; console.warn('storage: flush to IndexedDB failed: ' + error); }
    else state.flushes++;
    if (state.again) { state.again = false; Module.hordeFlushStorage(); }
  });
};

Module.preRun = [].concat(Module.preRun || [], function () {
  var state = Module.hordeStorage;
  FS.mkdirTree(state.root);
  FS.mount(IDBFS, {}, state.root);
  addRunDependency('horde-storage');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (some private modes) the game still runs; its saves last the session.
    if (error) console.warn('storage: IndexedDB unavailable, saves will not persist: ' + error);
    else state.loaded = true;
    removeRunDependency('horde-storage');
  });
  if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist)
    navigator.storage.persist().then(function (granted) { state.persisted = granted; });
});
