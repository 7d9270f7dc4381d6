'use strict';
// The page around the game: start-up arguments from the address (?autoplay=1&levels=1,
// ?level=N, ?seed=N), loading and error text, and Module.hordeQuery(name) for tests and tools.
// The player's first tap (on the game's start screen) is the gesture browsers ask for before
// they let a page play audio or vibrate: it unlocks both.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.get('autoplay') === '1') args.push('--autoplay');
  [['levels', '--levels'], ['level', '--level'], ['seed', '--seed']].forEach(function (option) {
    var value = params.get(option[0]);
    if (value !== null) args.push(option[1], value);
  });

  var statusBox = document.getElementById('status');
  function showStatus(text) {
    statusBox.textContent = text;
    statusBox.hidden = !text;
  }

  // The events that count as a user gesture; the game's own handlers still see them.
  var gestures = ['touchend', 'mousedown', 'keydown'];
  var running = false;
  function unlock() {
    if (!running) return;
    gestures.forEach(function (type) { window.removeEventListener(type, unlock, true); });
    Module.ccall('horde_web_unlock', null, [], []);
  }
  gestures.forEach(function (type) { window.addEventListener(type, unlock, true); });

  window.Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) {
      console.warn(text);
      // A failed start names the file and field: show it instead of a dead page.
      if (text.indexOf('horde-rise:') === 0) showStatus(text);
    },
    setStatus: function (text) { if (text) showStatus(text); },  // download progress
    onRuntimeInitialized: function () {
      showStatus('');
      running = true;
    },
    onAbort: function (what) { showStatus('The game stopped: ' + what); },
    hordeQuery: function (name) {
      return JSON.parse(Module.ccall('horde_query', 'string', ['string'], [name]));
    },
  };
  if (!window.WebAssembly) showStatus('This browser cannot run WebAssembly.');
})();
