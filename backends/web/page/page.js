// The page around the game: canvas size, browser quirks, sound, wake lock, the offline worker and
// (in the tests' build) the test hook. The game itself is numbox.js / numbox.wasm.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('progress');

  // The loading bar: the game's files as they arrive, then its start; it only grows.
  let shown = 8;
  function progress(share) {
    const p = Math.max(shown, Math.min(100, Math.round(share)));
    if (p === shown) return;
    shown = p;
    bar.style.width = p + '%';
    loading.setAttribute('aria-valuenow', String(p));
  }
  // The game's code and the renderer's files, fetched at once beside numbox.js: they travel while
  // the WebGL context is made below. The game starts when all have answered (a missing asset is
  // the renderer's to report). The Korean faces come with the Korean texts, below.
  const wasm = fetch('numbox.wasm')
    .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error('numbox.wasm: ' + r.status))))
    .then((bytes) => {
      progress(30);
      return WebAssembly.compile(bytes);
    });
  // The files the game's start reads, fetched now rather than a round trip after the game asks
  // (fetch_files.cpp takes each from here once; a name not listed is fetched when asked). Of the
  // texts, those of the language the game will pick by the same rule (language.cpp: the "lang"
  // of the address, else the browser's, by its first subtag; Korean for "ko" and "kor"), with
  // the faces that draw them; the other language's come only if the game asks for them.
  const tag = /^[a-z]{2,3}(?=$|[-_])/i;
  const asked = tag.exec(new URLSearchParams(location.search).get('lang') || '') ||
    tag.exec(navigator.language || '');
  const korean = !!asked && /^(ko|kor)$/i.test(asked[0]);
  const EARLY = ['data/settings.json', 'data/DBmap.json', 'data/DBtileset.json'].concat(korean
    ? ['data/localizedText_Quenby_kor.json', 'assets/font_ko_regular.ttf', 'assets/font_ko_bold.ttf']
    : ['data/localizedText_Quenby_en.json']);
  const early = {};
  EARLY.forEach((name) => {
    early[name] = fetch(name).then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);
  });
  const ASSETS = ['font_base_regular.ttf', 'font_base_bold.ttf'];
  const assets = {};
  let arrived = 0;
  const assetsHere = Promise.all(ASSETS.map((name) => fetch('assets/' + name)
    .then((r) => (r.ok ? r.arrayBuffer() : null))
    .then((b) => { if (b) assets[name] = new Uint8Array(b); }, () => {})
    .then(() => progress(30 + 50 * ++arrived / ASSETS.length))));

  // The canvas in device pixels, following the window, its pixel ratio and the orientation.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      // A game at rest asks for no frames: told, it takes the new size in its next one.
      if (window.Module && Module._numbox_wake) Module._numbox_wake();
    }
  }
  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  // A pixel ratio change (zoom, moving to another screen) fires no resize on its own.
  (function watchRatio() {
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
      .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  })();

  // No scrolling, double-tap zoom or long-press menu on the page; two fingers pinch-zoom it (the
  // game keeps fitting the window underneath), one finger swipes.
  const stop = (e) => e.preventDefault();
  document.addEventListener('touchmove', (e) => { if (e.touches.length < 2) stop(e); },
    { passive: false });
  document.addEventListener('dblclick', stop);
  document.addEventListener('contextmenu', stop);

  // The sound context starts on the first touch or key, as browsers require. A running context
  // keeps the browser's audio thread at work even in silence: it is suspended after a quiet
  // spell and resumed by the next sound.
  let audio = null;
  let quiet = 0;
  const QUIET_MS = 3000;
  function audioContext() {
    if (!audio) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      audio = new Ctx();
    }
    return audio;
  }
  // The context for a sound about to play that ends `seconds` from now (null when there is no
  // context, or sound is off), running.
  function soundContext(seconds) {
    const ctx = audioContext();
    if (!ctx || Module.numboxAudioSilent) return null;
    if (ctx.state === 'suspended') ctx.resume().catch(() => {});
    clearTimeout(quiet);
    quiet = setTimeout(() => {
      if (audio.state === 'running') audio.suspend().catch(() => {});
    }, (seconds || 0) * 1000 + QUIET_MS);
    return ctx;
  }
  function unlock() {
    if (!audio || audio.state !== 'running') soundContext();
  }
  ['touchend', 'mousedown', 'keydown'].forEach((t) => window.addEventListener(t, unlock, true));

  // The screen wake lock, taken again whenever the page comes back.
  let lock = null;
  function awake() {
    if (!('wakeLock' in navigator)) return;
    if (Module.numboxWantAwake && !lock && document.visibilityState === 'visible') {
      navigator.wakeLock.request('screen').then((l) => {
        lock = l;
        l.addEventListener('release', () => { lock = null; });
      }).catch(() => {});
    } else if (!Module.numboxWantAwake && lock) {
      lock.release().catch(() => {});
    }
  }
  document.addEventListener('visibilitychange', awake);

  // One tab plays on the save: another shows that the game is open elsewhere, saves nothing, and
  // takes over when that tab closes (the browser's locks; without them every tab saves).
  const elsewhere = document.getElementById('elsewhere');
  const saveHeld = new Promise((answer) => {
    if (!navigator.locks) return answer(true);
    const holdForever = () => new Promise(() => {});
    navigator.locks.request('numbox-save', { ifAvailable: true }, (lock) => {
      answer(lock !== null);
      if (lock) return holdForever();
      elsewhere.style.display = 'block';
      navigator.locks.request('numbox-save', () => {
        elsewhere.style.display = 'none';
        Module.numboxOwnsSave = true;
        if (Module._numbox_take_over_save) Module._numbox_take_over_save();
        return holdForever();
      });
      return undefined;
    }).catch(() => answer(true));
  });

  window.Module = {
    canvas: canvas,
    instantiateWasm: (imports, receive) => {
      wasm.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance), (e) => Module.onAbort(String(e)));
      return {};
    },
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
    // The game's error lines and the page's uncaught errors, for a test that cannot read the
    // console (WebDriver).
    numboxErrorLines: [],
    numboxSoundContext: soundContext,
    numboxAudioContextIfAny: () => audio,
    numboxAwake: awake,
    numboxAssets: assets,
    numboxEarly: early,
    preRun: [() => {
      Module.addRunDependency('numbox-assets');
      assetsHere.then(() => Module.removeRunDependency('numbox-assets'));
      Module.addRunDependency('numbox-save-lock');
      saveHeld.then((held) => {
        Module.numboxOwnsSave = held;
        Module.removeRunDependency('numbox-save-lock');
      });
    }],
    monitorRunDependencies: (left) => { if (left === 0) progress(85); },
    onRuntimeInitialized: () => {
      Module.numboxRuntimeReady = true;
      progress(92);
    },
    numboxFirstFrame: () => {
      progress(100);
      window.numboxFirstFrameAt = performance.now();
      canvas.classList.add('shown');
      loading.classList.add('done');
      afterFirstFrame();
    },
    onAbort: (what) => {
      loading.classList.add('done');
      const p = document.getElementById('problem');
      p.textContent = 'numbox could not start in this browser (' + what + ').';
      p.style.display = 'block';
    },
  };

  // The device's wish for less motion, kept where the game reads it each frame; a change wakes a
  // game at rest, so its screen follows at once.
  const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
  Module.numboxReduceMotion = lessMotion.matches;
  lessMotion.addEventListener('change', (e) => {
    Module.numboxReduceMotion = e.matches;
    if (Module._numbox_wake) Module._numbox_wake();
  });

  window.addEventListener('error', (e) => Module.numboxErrorLines.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => Module.numboxErrorLines.push(String(e.reason)));

  // The game in words for screen readers (index.html's #words): a real button per control the
  // game can press now, named by its caption and laid over it; its press presses the game's
  // control through the game's input queue. The focus follows the game's, the board is a grid
  // of cells in words, the live region says each step and result, and the page's language is
  // the texts'.
  const words = { controls: document.getElementById('controls'),
    board: document.getElementById('board'), said: document.getElementById('said'), last: {} };
  function press(name) {
    if (!Module._numbox_press) return;
    const size = Module.lengthBytesUTF8(name) + 1;
    const text = Module._malloc(size);
    Module.stringToUTF8(name, text, size);
    Module._numbox_press(text);
    Module._free(text);
  }
  Module.numboxInWords = (json) => {
    const w = JSON.parse(json);
    const last = words.last;
    words.last = w;
    if (w.lang !== last.lang) document.documentElement.lang = w.lang;
    if (w.label !== last.label) canvas.setAttribute('aria-label', w.label);
    // Canvas pixels (y up) to the page's.
    const sx = canvas.clientWidth / (canvas.width || 1), sy = canvas.clientHeight / (canvas.height || 1);
    const buttons = Array.from(words.controls.children);
    w.controls.forEach((c, i) => {
      let b = buttons[i];
      if (!b) {
        b = document.createElement('button');
        b.type = 'button';
        b.tabIndex = -1;  // the game's Tab moves the focus, the page follows it
        b.addEventListener('click', () => press(b.dataset.name));
        words.controls.appendChild(b);
      }
      b.dataset.name = c.name;
      if (b.textContent !== c.words) b.textContent = c.words;
      b.style.left = c.x * sx + 'px';
      b.style.top = (canvas.height - c.y - c.h) * sy + 'px';
      b.style.width = c.w * sx + 'px';
      b.style.height = c.h * sy + 'px';
    });
    buttons.slice(w.controls.length).forEach((b) => b.remove());
    if (w.focus && w.focus !== last.focus) {
      const b = Array.from(words.controls.children).find((e) => e.dataset.name === w.focus);
      if (b && (document.activeElement === document.body || words.controls.contains(document.activeElement)
        || document.activeElement === canvas)) b.focus({ preventScroll: true });
    }
    const board = JSON.stringify(w.board);
    if (board !== JSON.stringify(last.board)) {
      words.board.replaceChildren(...w.board.map((row) => {
        const tr = document.createElement('tr');
        row.forEach((cell) => {
          const td = document.createElement('td');
          td.setAttribute('role', 'gridcell');
          td.textContent = cell;
          tr.appendChild(td);
        });
        return tr;
      }));
      words.board.setAttribute('aria-label', w.boardLabel);
      words.board.hidden = w.board.length === 0;
    }
    if (w.said.length) words.said.textContent = w.said.join('. ');
  };

  // The test hook, in the browser tests' build only (the build defines NUMBOX_TEST_HOOK): the
  // same fields as the headless runner's report, null until the game runs.
  if (NUMBOX_TEST_HOOK) {
    window.numboxState = () => {
      // Not before the runtime is up (a tab waiting for the save's lock starts it later).
      if (!Module.numboxRuntimeReady || !Module._numbox_state || !Module.UTF8ToString) return null;
      return JSON.parse(Module.UTF8ToString(Module._numbox_state()));
    };
    // Frames in a row that changed nothing on screen (a settled picture).
    window.numboxQuietFrames = () => (Module._numbox_quiet_frames ? Module._numbox_quiet_frames() : 0);
    // Whether the game asks for no frames now: at rest, or waiting for its next timed event.
    window.numboxResting = () => !!(Module._numbox_resting && Module._numbox_resting());
    // Where the visible control `name` is, in page pixels, or null.
    window.numboxControlAt = (name) => {
      if (!Module._numbox_control_at || !Module.stringToUTF8) return null;
      const size = Module.lengthBytesUTF8(name) + 1;
      const text = Module._malloc(size);
      Module.stringToUTF8(name, text, size);
      const at = JSON.parse(Module.UTF8ToString(Module._numbox_control_at(text)));
      Module._free(text);
      return at;
    };
  }

  // Offline play after the first visit. Only where the page is a secure context. Registered at
  // once (its script is small); once the first frame is up, the worker keeps what the page has
  // fetched (from the browser's cache, not the network again), and what it fetches later (the
  // shop's pictures, the other language's files if they are ever shown) as it comes.
  let worker = null;
  if ('serviceWorker' in navigator && window.isSecureContext) {
    worker = navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)
      .catch((e) => { console.warn('service worker: ' + e); return null; });
  }
  function tellWorker(message) {
    if (worker) worker.then((r) => r && r.active && r.active.postMessage(message));
  }
  function fetchedSoFar() {
    const urls = performance.getEntriesByType('resource').map((e) => e.name);
    urls.push(location.href);
    return urls;
  }
  function afterFirstFrame() {
    tellWorker({ type: 'fetched', urls: fetchedSoFar() });
    const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1000));
    setTimeout(() => idle(() => tellWorker({ type: 'idle', urls: fetchedSoFar() }), { timeout: 5000 }), 2000);
  }

  // Making a WebGL context holds the main thread for most of a second on a slow phone (a third of
  // one in a headless browser), longer than anything else before the first frame: it is made
  // now, while the files above travel. The game's own call then finds it made; the first making
  // decides its attributes, so they are the game's (web_app.cpp make_context).
  canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true, stencil: false,
    premultipliedAlpha: true, preserveDrawingBuffer: false });
})();
