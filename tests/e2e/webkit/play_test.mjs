// The web build in WebKit (WebKitGTK's MiniBrowser, the engine of every iPhone browser) through
// WebDriver: the opening, the title, stage 1 cleared along the stage tool's walk (its first
// step a pointer drag, the rest arrow keys) to the result window, the shop, sound that starts
// with the first tap, and a start with the server gone (the service worker's). It fails on a
// crashed page, an error line of the game, or a screen that does not show the game's colours.
// WebKitGTK's driver sends a touch action as mouse events (its pages have no touch events), so
// the game's touch path is Chromium's to test. Without the browser it skips, except under
// CI=true.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, site } from '../web/site_server.mjs';
import { stageOneWalk } from '../web/game_page.mjs';
import { webkit, missingBrowser } from './webdriver_client.mjs';

const shots = process.env.NUMBOX_E2E_OUT || path.join(path.dirname(site), 'e2e');
const missing = missingBrowser();
if (missing && process.env.CI === 'true') throw new Error('CI=true and ' + missing);
const skip = missing ? `no WebKit here (${missing})` : false;
let server;

before(async () => {
  if (skip) return;
  assert.ok(fs.existsSync(path.join(site, 'numbox.wasm')), 'no web build in ' + site);
  fs.mkdirSync(shots, { recursive: true });
  server = await serve();
});
after(() => server && server.stop());

// Game time runs on the browser's frames: waits are for states, bounded generously.
const patience = 30000;

async function waitFor(page, predicate, arg) {
  const start = Date.now();
  let s = null;
  for (;;) {
    const [holds, state] = await page.run(
      // The hook answers once the game has drawn its first frame.
      'const s = window.numboxFirstFrameAt !== undefined && window.numboxState();' +
      'return [!!(s && new Function("s", "a", "return " + arguments[0])(s, arguments[1])), s];',
      predicate, arg ?? null);
    s = state;
    if (holds) return s;
    if (Date.now() - start > patience) break;
    await new Promise((next) => setTimeout(next, 50));
  }
  const { log, prefs, ...fields } = s || {};
  throw new Error(`waited ${patience} ms for: ${predicate} (a = ${JSON.stringify(arg)})\n` +
    `  state: ${JSON.stringify(fields)}\n  last log lines:\n    ` +
    (log || []).slice(-8).map((l) => l.level + ' ' + String(l.text).slice(0, 120)).join('\n    '));
}

// Until nothing moves on its own (a page at rest has stopped counting its frames).
async function settled(page) {
  await waitFor(page, 'window.numboxQuietFrames() >= 10 || window.numboxResting()');
}

// The game's lines at error level and the page's uncaught errors so far, and the page's own
// notice of a failed start.
async function errors(page) {
  return page.run(
    'const problem = document.getElementById("problem");' +
    'return ((window.Module && Module.numboxErrorLines) || [])' +
    '  .concat(problem && problem.textContent ? [problem.textContent] : []);');
}

const finger = (moves) => [{
  type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' }, actions: moves,
}];

async function tap(page, name) {
  await waitFor(page, 's.controls.includes(a)', name);
  const at = await page.run('return window.numboxControlAt(arguments[0]);', name);
  assert.ok(at, 'no position for the control ' + name);
  const x = Math.round(at.x), y = Math.round(at.y);
  await page.actions(finger([
    { type: 'pointerMove', x, y, origin: 'viewport', duration: 0 },
    { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
  ]));
}

const step = { U: [0, -1], D: [0, 1], L: [-1, 0], R: [1, 0] };
const arrow = { U: '\uE013', D: '\uE015', L: '\uE012', R: '\uE014' };

// Down low on the board, where no control sits, then a drag of 60 px.
async function drag(page, dir) {
  const [width, height] = await page.run('return [innerWidth, innerHeight];');
  const x = Math.round(width / 2), y = Math.round(height * 0.72);
  const [dx, dy] = step[dir];
  await page.actions(finger([
    { type: 'pointerMove', x, y, origin: 'viewport', duration: 0 },
    { type: 'pointerDown', button: 0 },
    { type: 'pointerMove', x: x + dx * 30, y: y + dy * 30, origin: 'viewport', duration: 50 },
    { type: 'pointerMove', x: x + dx * 60, y: y + dy * 60, origin: 'viewport', duration: 50 },
    { type: 'pointerUp', button: 0 },
  ]));
}

async function key(page, dir) {
  await page.actions([{
    type: 'key', id: 'keys',
    actions: [{ type: 'keyDown', value: arrow[dir] }, { type: 'keyUp', value: arrow[dir] }],
  }]);
}

// The page's own background runs from #FFF4E6 to #FDE3C8: a screen that shows only that
// shows nothing of the game.
const background = [[0xFF, 0xF4, 0xE6], [0xFD, 0xE3, 0xC8]];
const far = (c) => background.every((b) => Math.hypot(c[0] - b[0], c[1] - b[1], c[2] - b[2]) > 60);
const green = ([r, g, b]) => g > r + 30 && g > b + 30;

// The screenshot, kept as `name` (with the window's size), as WebKit decodes it: the colours
// [r, g, b] at `points` (CSS pixels), and the share of a 32 x 32 grid of its pixels that are far
// from the page's background.
async function picture(page, name, points = []) {
  const png = await page.screenshot();
  const [width, height] = await page.run('return [innerWidth, innerHeight];');
  fs.writeFileSync(path.join(shots, `webkit_${name}_${width}x${height}.png`), png);
  const seen = await page.runAsync(
    'const [base64, points, done] = arguments;' +
    'const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));' +
    'createImageBitmap(new Blob([bytes], { type: "image/png" })).then((shot) => {' +
    '  const c = document.createElement("canvas");' +
    '  c.width = shot.width; c.height = shot.height;' +
    '  const g = c.getContext("2d"); g.drawImage(shot, 0, 0);' +
    '  const k = shot.width / innerWidth;' +
    '  const at = (x, y) => Array.from(g.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3));' +
    '  const grid = [];' +
    '  for (let i = 0; i < 32; ++i) for (let j = 0; j < 32; ++j)' +
    '    grid.push(at((i + 0.5) * shot.width / 32, (j + 0.5) * shot.height / 32));' +
    '  done({ points: points.map(([x, y]) => at(x * k, y * k)), grid });' +
    '}, (e) => done({ error: String(e) }));',
    png.toString('base64'), points);
  assert.ok(!seen.error, 'the screenshot does not decode: ' + seen.error);
  return { colours: seen.points, shown: seen.grid.filter(far).length / seen.grid.length };
}

async function controlPoint(page, name) {
  const at = await page.run('return window.numboxControlAt(arguments[0]);', name);
  assert.ok(at, 'no position for ' + name);
  return [at.x, at.y];
}

test('WebKit: the opening, the title, stage 1 by its walk to the result window, the shop; ' +
  'offline, the worker starts the game at stage 2', { skip, timeout: 240000 }, async () => {
    // A server of its own, stopped for the offline start.
    const own = await serve();
    const page = await webkit({ width: 390, height: 844 });
    try {
      await page.go(own.url + '?lang=en');
      await waitFor(page, "s.scene === 'Opening'");
      // Each screen is looked at once it is settled: past the moment the page died on, a second
      // into the title, and with each screen's own colours on it.
      const screen = async (name, control, least, settle = true) => {
        if (settle) await settled(page);
        const seen = await picture(page, name, control ? [await controlPoint(page, control)] : []);
        console.log(`${name}: ${(100 * seen.shown).toFixed(0)}% of the screen drawn over the ` +
          `background; ${control || ''} ${seen.colours.join(' ')}`);
        assert.ok(seen.shown >= least, `${name}: only ${seen.shown} of the screen is drawn`);
        if (control) assert.ok(far(seen.colours[0]), `${name}: ${control} shows`);
        return seen;
      };
      // The opening moves until it ends: half a second into it.
      await waitFor(page, 'performance.now() - window.numboxFirstFrameAt > 500');
      await screen('opening', null, 0.04, false);
      // WebKit lets sound start only on a gesture: the tap that skips the opening is the first.
      const audio = 'const a = Module.numboxAudioContextIfAny(); return a ? a.state : "none";';
      assert.notEqual(await page.run(audio), 'running');
      await tap(page, 'Opening');
      await waitFor(page, 'Module.numboxAudioContextIfAny() && ' +
        "Module.numboxAudioContextIfAny().state === 'running'");

      await waitFor(page, "s.scene === 'OpennigScene'");
      const title = await screen('title', 'PlayBtn', 0.12);
      assert.ok(green(title.colours[0]), 'the title\'s Play button is green: ' + title.colours[0]);
      assert.deepEqual(await errors(page), []);

      await tap(page, 'PlayBtn');
      await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.controls.length > 0");
      let s = await waitFor(page, 's.currentStage === 1');
      await settled(page);
      await tap(page, 'TutoCloseBtn');
      await waitFor(page, "!s.WindowOn && !s.controls.includes('MenuShopBtn')");
      await screen('stage1', null, 0.12);

      const walk = stageOneWalk();
      for (const [i, dir] of walk.entries()) {
        await (i === 0 ? drag(page, dir) : key(page, dir));
        await waitFor(page, 's.currentMoveCount >= a', i + 1);
      }
      s = await waitFor(page, "s.GameStep === 1 && s.controls.includes('NextBtn')");
      assert.equal(s.PlayerNumber, s.ClearNumber);
      assert.equal(s.currentMoveCount, walk.length);
      // The window's stars come one by one, with rests between.
      await page.runAsync('const done = arguments[0]; let n = 120;' +
        'const next = () => (--n ? requestAnimationFrame(next) : done()); next();');
      await screen('stage1_clear', 'NextBtn', 0.12);

      await tap(page, 'NextBtn');
      await waitFor(page, 's.currentStage === 2 && s.SetStageNum === 2');
      await settled(page);
      await tap(page, 'MenuBtn');
      await waitFor(page, "s.controls.includes('MenuShopBtn')");
      await settled(page);
      await tap(page, 'MenuShopBtn');
      await waitFor(page, "s.scene === 'ShopScene' && s.shop.length >= 10");
      await screen('shop', 'GoPlayBtn', 0.12);
      assert.deepEqual(await errors(page), []);

      // The worker keeps the start's files once the first frame is up; then the server goes.
      const kept = await page.runAsync(
        'const done = arguments[0], start = performance.now();' +
        '(function look() {' +
        '  caches.open("numbox").then((c) => c.keys()).then((keys) => {' +
        '    if (keys.some((k) => /numbox\\.wasm/.test(k.url))) return done(keys.length);' +
        '    if (performance.now() - start > 20000) return done(0);' +
        '    setTimeout(look, 50);' +
        '  });' +
        '})();');
      assert.ok(kept > 0, 'the worker keeps the game\'s files');
      own.stop();
      await page.go(own.url + '?lang=en');
      await waitFor(page, "s.scene === 'Opening'");
      await tap(page, 'Opening');
      await waitFor(page, "s.scene === 'OpennigScene'");
      await tap(page, 'PlayBtn');
      await waitFor(page, "s.scene === 'ProtoType' && s.currentStage === 2");
      assert.deepEqual(await errors(page), []);
    } finally {
      await page.end();
      own.stop();
    }
  });

// Mesa's other software driver has no multisampling, and WebKit then gives no WebGL 2 at all
// (WebGL 2 asks for 4 samples a pixel). The page must say it cannot draw, not show its
// background as if the game were still loading.
test('WebKit on Mesa\'s softpipe: the title draws, or the page says why it cannot',
  { skip, timeout: 120000 }, async () => {
    const page = await webkit({ width: 390, height: 844, env: { GALLIUM_DRIVER: 'softpipe' } });
    try {
      await page.go(server.url + '?lang=en');
      const webgl2 = await page.run('return !!document.createElement("canvas").getContext("webgl2");');
      if (webgl2) {
        await waitFor(page, "s.scene === 'OpennigScene'");
        await settled(page);
        const seen = await picture(page, 'softpipe_title', [await controlPoint(page, 'PlayBtn')]);
        assert.ok(green(seen.colours[0]), 'the title\'s Play button is green: ' + seen.colours[0]);
        assert.deepEqual(await errors(page), []);
        return;
      }
      const start = Date.now();
      let notice = '';
      while (!notice && Date.now() - start < patience) {
        notice = await page.run('const p = document.getElementById("problem");' +
          'return p && getComputedStyle(p).display !== "none" ? p.textContent : "";');
        if (!notice) await new Promise((next) => setTimeout(next, 50));
      }
      assert.equal(notice, 'numbox could not start in this browser (it gives no WebGL 2).');
      await picture(page, 'softpipe_notice');
    } finally {
      await page.end();
    }
  });
