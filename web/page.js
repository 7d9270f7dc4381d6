'use strict';
// The page around the game: start-up arguments from the address (?autoplay=1&levels=1,
// ?level=N, ?seed=N, ?fps), loading and error text, the safe area's insets for the game, the
// offline worker, the "Add to home screen" button, and Module.hordeQuery(name) for tests and tools.
// The player's first tap (on the game's start screen) is the gesture browsers ask for before
// they let a page play audio or vibrate: it unlocks both.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.get('autoplay') === '1') args.push('--autoplay');
  if (params.has('fps')) args.push('--show-fps');
  [['levels', '--levels'], ['level', '--level'], ['seed', '--seed']].forEach(function (option) {
    var value = params.get(option[0]);
    if (value !== null) args.push(option[1], value);
  });

  var canvas = document.getElementById('canvas');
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

  // The canvas fills the screen; the game keeps its buttons out of the insets it is told. They
  // count from the window's edges, and a portrait column in a wide window stands clear of some.
  var safeArea = document.getElementById('safe-area');
  var sentInsets = '';
  function sendSafeArea() {
    if (!running) return;
    var style = getComputedStyle(safeArea), box = canvas.getBoundingClientRect(), root = document.documentElement;
    function inset(padding, gap) { return Math.max(0, (parseFloat(padding) || 0) - gap); }
    var insets = [inset(style.paddingLeft, box.left), inset(style.paddingTop, box.top),
                  inset(style.paddingRight, root.clientWidth - box.right),
                  inset(style.paddingBottom, root.clientHeight - box.bottom)];
    if (insets.join() === sentInsets) return;
    sentInsets = insets.join();
    Module.ccall('horde_web_set_safe_area', null, ['number', 'number', 'number', 'number'], insets);
  }
  window.addEventListener('resize', sendSafeArea);
  if (window.ResizeObserver) new ResizeObserver(sendSafeArea).observe(safeArea, {box: 'border-box'});

  // Browsers that can install the page offer it with beforeinstallprompt; the page keeps the
  // offer and shows its button while the game's start screen is up.
  var installButton = document.getElementById('install');
  var installOffer = null;
  var startScreen = false;
  function showInstallButton() { installButton.hidden = !(installOffer && startScreen); }
  window.addEventListener('beforeinstallprompt', function (event) {
    event.preventDefault();
    installOffer = event;
    showInstallButton();
  });
  window.addEventListener('appinstalled', function () {
    installOffer = null;
    showInstallButton();
  });
  installButton.addEventListener('click', function () {
    var offer = installOffer;
    installOffer = null;  // an offer prompts once; the browser makes a new one if it is turned down
    showInstallButton();
    if (offer) offer.prompt();
  });

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (/^(warning: |error: |horde-rise:)/.test(text)) console.warn(text);
      else console.log(text);
      // A failed start names the file and field: show it instead of a dead page.
      if (text.indexOf('horde-rise:') === 0) showStatus(text);
    },
    setStatus: function (text) { if (text) showStatus(text); },  // download progress
    onRuntimeInitialized: function () {
      showStatus('');
      running = true;
      sendSafeArea();
      // Everything is downloaded by now: the worker caches it for offline play (secure pages only).
      if (navigator.serviceWorker) {
        navigator.serviceWorker.register('service-worker.js').catch(function (error) {
          console.warn('offline play unavailable: ' + error);
        });
      }
    },
    onStartScreen: function (shown) {
      startScreen = shown;
      showInstallButton();
    },
    onAbort: function (what) { showStatus('The game stopped: ' + what); },
    hordeQuery: function (name) {
      return JSON.parse(Module.ccall('horde_query', 'string', ['string'], [name]));
    },
  };
  if (!window.WebAssembly) showStatus('This browser cannot run WebAssembly.');
})();
