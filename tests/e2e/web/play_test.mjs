// The web build in Debian's Chromium on a phone-sized touch screen: stage 1 played with touch
// swipes to the clear window, progress kept over a reload, offline play after the first visit,
// and the mouse and arrow keys as a desktop browser's swipes.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { phone, site } from './browser.mjs';
import { servedSite } from './served_site.mjs';
import {
  patience, state, waitFor, watchErrors, settled, frames, tapControl, swipe, stageReady,
  closeTutorial, openSideMenu, stageOneWalk, titleReady,
} from './game_page.mjs';

const shots = process.env.NUMBOX_E2E_OUT || path.join(path.dirname(site), 'e2e');
const server = servedSite();
before(() => fs.mkdirSync(shots, { recursive: true }));

test('stage 1 by touch to the clear window; stage 2 waits after a reload; offline later', async () => {
  // A 1080 x 1920 canvas, where the pictures show how smooth the box corners are.
  const { context, page, close } = await phone({ width: 360, height: 640, scale: 3 });
  try {
    const errors = watchErrors(page);
    await page.goto(server.url);
    await stageReady(page);
    let s = await state(page);
    assert.equal(s.currentStage, 1);
    assert.equal(s.SetStageNum, 1);

    // The canvas fills the window in device pixels.
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, innerWidth * devicePixelRatio, innerHeight * devicePixelRatio];
    });
    assert.deepEqual(canvas.slice(0, 2), canvas.slice(2));

    // Each file of the start came once, and the files the page fetched ahead are the ones the
    // game read; nothing of the other language came.
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((e) => new URL(e.name).pathname));
    assert.deepEqual(fetched.filter((p, i) => fetched.indexOf(p) !== i), []);
    assert.deepEqual(await page.evaluate(() => Object.keys(Module.numboxEarly)), []);
    assert.deepEqual(fetched.filter((p) => /_kor\.json|font_ko_/.test(p)), []);

    await closeTutorial(page);

    const cdp = await context.newCDPSession(page);
    const walk = stageOneWalk();
    for (const [i, dir] of walk.entries()) {
      await swipe(page, cdp, dir);
      await waitFor(page, 's.currentMoveCount >= a', i + 1);
    }
    await waitFor(page, "s.GameStep === 1 && s.controls.includes('NextBtn')");
    s = await state(page);
    assert.equal(s.PlayerNumber, s.ClearNumber);
    assert.equal(s.currentMoveCount, walk.length);
    assert.ok(s.WindowOn, 'the clear window freezes the board');
    await frames(page, 120);
    await page.screenshot({ path: path.join(shots, 'web_stage1_clear_1080x1920.png') });

    await tapControl(page, 'NextBtn');
    await waitFor(page, 's.currentStage === 2 && s.SetStageNum === 2');

    await page.reload();
    await stageReady(page);
    s = await state(page);
    assert.equal(s.currentStage, 2, 'progress survives the reload');
    assert.equal(s.GameStep, 0);
    assert.equal(s.currentMoveCount, 0);
    await settled(page);
    await page.screenshot({ path: path.join(shots, 'web_stage2_after_reload_1080x1920.png') });

    // The service worker kept everything: with the network gone the game still starts.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await stageReady(page);
    assert.equal((await state(page)).currentStage, 2);
    await context.setOffline(false);

    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// The server as a real host: the best encoding the browser offers for what shrinks, the bytes
// as they are for pictures, and no body again for a file the browser has.
test('the server sends brotli or gzip as offered, pictures as they are, 304 for a known file', async () => {
  const get = (name, headers) => new Promise((done, fail) => {
    http.get(new URL(name, server.url), { headers }, (r) => {
      const chunks = [];
      r.on('data', (c) => chunks.push(c));
      r.on('end', () => done({
        status: r.statusCode, headers: r.headers, body: Buffer.concat(chunks),
      }));
    }).on('error', fail);
  });
  const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (b) => b };
  for (const [name, offered, expected] of [
    ['numbox.wasm', 'gzip, deflate, br, zstd', 'br'],
    ['numbox.wasm', 'gzip', 'gzip'],
    ['numbox.wasm', 'br;q=0, gzip', 'gzip'],
    ['data/DBmap.json', 'br', 'br'],
    ['numbox.js', '', 'none'],
    ['icons/icon-192.png', 'gzip, br', 'none'],
  ]) {
    const r = await get(name, { 'Accept-Encoding': offered });
    assert.equal(r.status, 200, name);
    assert.equal(r.headers['content-encoding'] || 'none', expected, `${name} for "${offered}"`);
    assert.ok(decode[expected](r.body).equals(fs.readFileSync(path.join(site, name))), name);
    const again = await get(name, { 'Accept-Encoding': offered, 'If-None-Match': r.headers.etag });
    assert.equal(again.status, 304, name + ' revalidated');
    assert.equal(again.body.length, 0);
  }
});

// Pretends the page went to the background (or came back), as a phone's browser tells it.
function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true, get: () => (h ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a mouse drag and an arrow key each take one step; hiding pauses; the canvas follows', async () => {
  const { page, close } = await phone({ width: 480, height: 800, scale: 1 });
  try {
    const errors = watchErrors(page);
    await page.goto(server.url + '?lang=en');
    await stageReady(page);
    await closeTutorial(page);

    // The first two steps of the clearing walk are open: one by mouse drag, one by key.
    const [first, second] = stageOneWalk();
    const d = { U: [0, -1], D: [0, 1], L: [-1, 0], R: [1, 0] }[first];
    const { width, height } = page.viewportSize();
    const x0 = width / 2, y0 = height * 0.72;
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(x0 + d[0] * 40, y0 + d[1] * 40, { steps: 4 });
    await page.mouse.up();
    await waitFor(page, 's.currentMoveCount === 1');

    const key = { U: 'ArrowUp', D: 'ArrowDown', L: 'ArrowLeft', R: 'ArrowRight' }[second];
    await page.keyboard.press(key);
    await waitFor(page, 's.currentMoveCount === 2');

    // Hidden: the game's frames stop (its quiet-frame count stands still) and sound is off.
    await setHidden(page, true);
    await frames(page, 2);
    const paused = await page.evaluate(() => window.numboxQuietFrames());
    await frames(page, 30);
    assert.equal(await page.evaluate(() => window.numboxQuietFrames()), paused);
    assert.equal(await page.evaluate(() => Module.numboxAudioSilent), true);
    await setHidden(page, false);
    await page.waitForFunction((p) => window.numboxQuietFrames() !== p, paused, patience);
    assert.equal(await page.evaluate(() => Module.numboxAudioSilent), false);

    // Turned to landscape: the canvas takes the new size in device pixels.
    await page.setViewportSize({ width: 800, height: 480 });
    await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return c.width === innerWidth * devicePixelRatio && c.height === innerHeight * devicePixelRatio;
    }, null, patience);
    assert.equal((await state(page)).currentMoveCount, 2);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a second tab shows the game is open in the first, saves nothing, and takes over when it closes', async () => {
  const { context, page, close } = await phone({ width: 360, height: 640, scale: 1 });
  try {
    const errors = watchErrors(page);
    const saved = (p) => p.evaluate(() => JSON.parse(localStorage.getItem('numbox.prefs') || '{}'));
    const notice = (p) => p.evaluate(() => getComputedStyle(document.getElementById('elsewhere')).display);
    await page.goto(server.url);
    await waitFor(page, 's.prefs.OpenNum === 1');
    assert.equal(await notice(page), 'none');
    const first = await saved(page);
    assert.equal(first.OpenNum.i, 1);

    const second = await context.newPage();
    const secondErrors = watchErrors(second);
    await second.goto(server.url);
    // It plays (its start is counted in its own memory) but writes nothing to the save.
    await waitFor(second, 's.prefs.OpenNum === 2');
    assert.equal(await notice(second), 'block');
    assert.deepEqual(await saved(second), first);
    // The first tab still saves.
    await tapControl(page, 'Opening');
    await waitFor(page, "s.scene === 'OpennigScene'");

    await page.close();
    await second.waitForFunction(() =>
      getComputedStyle(document.getElementById('elsewhere')).display === 'none', null, patience);
    // Taken over: it plays on from the save as the first tab left it, and counts its start.
    await second.waitForFunction(() => {
      const t = localStorage.getItem('numbox.prefs');
      return t !== null && JSON.parse(t).OpenNum.i === 2;
    }, null, patience);
    await waitFor(second, 's.prefs.OpenNum === 2');
    assert.deepEqual(errors, []);
    assert.deepEqual(secondErrors, []);
  } finally {
    await close();
  }
});

test('a damaged saved set is kept aside and reported; the game starts and saves anew', async () => {
  const { page, close } = await phone();
  try {
    const errors = watchErrors(page);
    // Before the game's code runs: a cut-short saved set, and a count of storage writes.
    await page.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('numbox.prefs', '{"CurStage":{"i":3');
      }
      window.storageWrites = [];
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (this === window.localStorage) window.storageWrites.push(key);
        return set.call(this, key, value);
      };
    });
    await page.goto(server.url);
    await stageReady(page);
    const s = await state(page);
    assert.equal(s.currentStage, 1, 'nothing readable was saved, so the first stage');
    assert.equal(await page.evaluate(() => localStorage.getItem('numbox.prefs.damaged')),
      '{"CurStage":{"i":3');
    assert.equal(errors.filter((e) => e.includes('preferences')).length, 1, errors.join('\n'));
    // Every write of the game lands in the one item (plus the one copy kept aside).
    const writes = await page.evaluate(() => window.storageWrites);
    assert.ok(writes.length > 0);
    assert.deepEqual([...new Set(writes)].sort(), ['numbox.prefs', 'numbox.prefs.damaged']);
    const saved = JSON.parse(await page.evaluate(() => localStorage.getItem('numbox.prefs')));
    assert.equal(saved.Stage.i, 1);
  } finally {
    await close();
  }
});

test('the side menu opens the ranking and the achievements of our own, and a share is copied', async () => {
  for (const [lang, width, height, scale] of
    [['en', 360, 640, 2], ['ko', 390, 844, 2], ['en', 1920, 1080, 1]]) {
    const { page, close } = await phone({ width, height, scale });
    try {
      const errors = watchErrors(page);
      await page.goto(server.url + '?lang=' + lang);
      await stageReady(page);
      await closeTutorial(page);
      await openSideMenu(page);
      await tapControl(page, 'MenuRankingBtn');
      await waitFor(page, "s.controls.includes('ScreenCloseBtn')");
      await settled(page);
      await page.screenshot({ path: path.join(shots, `web_ranking_${lang}_${width}x${height}.png`) });
      await tapControl(page, 'ScreenCloseBtn');
      await waitFor(page, "!s.controls.includes('ScreenCloseBtn')");

      await tapControl(page, 'MenuAchievementsBtn');
      await waitFor(page, "s.controls.includes('ScreenCloseBtn')");
      await settled(page);
      await page.screenshot({
        path: path.join(shots, `web_achievements_${lang}_${width}x${height}.png`) });
      await tapControl(page, 'ScreenCloseBtn');
      await waitFor(page, "!s.controls.includes('ScreenCloseBtn')");

      // No share sheet in this browser: the text goes to the clipboard and the game says so.
      await tapControl(page, 'MenuShareBtn');
      const copied = await page.waitForFunction(() => Module.numboxLastCopy, null, patience);
      assert.match(await copied.jsonValue(), /^I play this new cool game - /);
      await frames(page, 10);
      await page.screenshot({ path: path.join(shots, `web_share_${lang}_${width}x${height}.png`) });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  }
});

test('the side menu opens the shop by touch; the plain skin is bought at 0 gems and played', async () => {
  const { page, close } = await phone();
  try {
    const errors = watchErrors(page);
    await page.goto(server.url + '?lang=en');
    await stageReady(page);
    await closeTutorial(page);
    await openSideMenu(page);
    // The shop's pictures are not among the first visit's files: they come with the shop, once.
    const shopFiles = () => page.evaluate(() => performance.getEntriesByType('resource')
      .map((e) => new URL(e.name).pathname).filter((p) => /shop_atlas/.test(p)).sort());
    assert.deepEqual(await shopFiles(), []);
    await tapControl(page, 'MenuShopBtn');
    await waitFor(page, "s.scene === 'ShopScene' && s.shop.length >= 10");
    await page.waitForFunction(() => performance.getEntriesByType('resource')
      .filter((e) => /shop_atlas/.test(e.name)).length >= 2, null, patience);
    await settled(page);
    assert.deepEqual(await shopFiles(), ['/assets/shop_atlas.json', '/assets/shop_atlas.png']);
    // ... and are kept for offline play, as they were fetched.
    const kept = await page.evaluate(async () => {
      for (let frame = 0; frame < 1800; ++frame) {
        const urls = (await (await caches.open('numbox')).keys()).map((r) => r.url);
        const shop = urls.filter((u) => /shop_atlas\.(png|json)\?v=/.test(u));
        if (shop.length === 2) return shop.length;
        await new Promise((next) => requestAnimationFrame(next));
      }
      return 0;
    });
    assert.equal(kept, 2, 'the worker keeps the shop\'s atlas');
    let s = await state(page);
    assert.deepEqual(s.shop[0], { id: 0, state: 'sale', selected: false, price: 0, openLevel: 0 });
    assert.equal(s.shop[1].state, 'locked');

    await tapControl(page, 'ShopItem0');
    await waitFor(page, 's.shop[0].selected');
    await tapControl(page, 'BuyBtn');
    await waitFor(page, "s.shop[0].state === 'owned'");
    s = await state(page);
    assert.equal(s.prefs.HaveItem0, 1);
    assert.equal(s.prefs.SelectTileID, 0);
    await settled(page);
    await page.screenshot({ path: path.join(shots, 'web_shop_en_390x844.png') });

    await tapControl(page, 'GoPlayBtn');
    await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.shop.length === 0");
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// A save where skin `id` was bought and is worn, as the game writes one: its protected values
// each with the check record of the settings' first key, and a start count, so the game does not
// take it for a fresh install and wipe it.
function savedSkin(id) {
  const secrets = JSON.parse(fs.readFileSync(path.join(site, 'data/settings.json'), 'utf8'))
    .protected_store;
  const saved = { OpenNum: { i: 1 } };
  for (const [key, value] of [['SelectTileID', id], ['HaveItem' + id, 1]]) {
    const check = `int_${secrets.privateKey}_${secrets.keys[0]}_${value}`;
    saved[key] = { i: value };
    saved[key + '_encryption_check'] = { s: crypto.createHash('md5').update(check).digest('hex') };
    saved[key + '_used_key'] = { i: 0 };
  }
  return JSON.stringify(saved);
}

// The share of pixels that differ between two screenshots of the page.
function differing(page, a, b) {
  return page.evaluate(async (shots) => {
    const [p, q] = await Promise.all(shots.map(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const picture = await createImageBitmap(new Blob([bytes]));
      const g = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
      g.drawImage(picture, 0, 0);
      return g.getImageData(0, 0, picture.width, picture.height).data;
    }));
    let n = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (p[i] !== q[i] || p[i + 1] !== q[i + 1] || p[i + 2] !== q[i + 2]) ++n;
    }
    return n / (p.length / 4);
  }, [a.toString('base64'), b.toString('base64')]);
}

test('a worn skin\'s texture draws when it comes; a damaged one is reported and the board keeps its colours', async () => {
  for (const damaged of [false, true]) {
    const { page, close } = await phone({ serviceWorkers: 'block' });
    try {
      const errors = watchErrors(page);
      await page.addInitScript((saved) => {
        if (!sessionStorage.getItem('seeded')) {
          sessionStorage.setItem('seeded', '1');
          localStorage.setItem('numbox.prefs', saved);
        }
      }, savedSkin(1));
      // The texture is held back until the board has been seen without it.
      let release;
      const held = new Promise((go) => { release = go; });
      let asked = 0;
      await page.route(/\/assets\/Textures\/tx_tileset1\.png$/, async (route) => {
        ++asked;
        await held;
        if (damaged) {
          await route.fulfill({ status: 200, contentType: 'image/png', body: 'not a picture' });
        } else {
          await route.continue();
        }
      });
      await page.goto(server.url + '?lang=en');
      await stageReady(page);
      await closeTutorial(page);
      await settled(page);
      assert.equal((await state(page)).prefs.SelectTileID, 1, 'the saved skin is worn');
      assert.equal(asked, 1, 'the board asked for its texture');
      const without = await page.screenshot();

      release();
      // Its coming changes a frame (every frame is looked at), then the picture settles.
      await page.waitForFunction(() => window.numboxQuietFrames() < 10, null,
        { timeout: patience.timeout, polling: 'raf' });
      await settled(page);
      const after = await page.screenshot();
      const share = await differing(page, without, after);
      if (damaged) {
        assert.equal(share, 0, 'drawn in its colours as before');
        assert.equal(errors.length, 1, errors.join('\n'));
        assert.match(errors[0], /Renderer: texture "Textures\/tx_tileset1" cannot be used \(\/assets\/Textures\/tx_tileset1\.png: .+\); drawn in its colour/);
      } else {
        assert.ok(share > 0.1, `the board wears its texture: ${share} of the pixels changed`);
        await page.screenshot({ path: path.join(shots, 'web_skin1_720x1280.png') });
        assert.deepEqual(errors, []);
      }
      // The game goes on.
      await openSideMenu(page);
    } finally {
      await close();
    }
  }
});

// Whether the page asks the browser for no frames: at rest, its frame count stands still over
// the browser's next frames.
async function restsStill(page) {
  await page.waitForFunction(() => window.numboxResting(), null, patience);
  const before = await page.evaluate(() => window.numboxQuietFrames());
  await frames(page, 30);
  assert.equal(await page.evaluate(() => window.numboxResting()), true);
  assert.equal(await page.evaluate(() => window.numboxQuietFrames()), before, 'no frame ran');
}

test('the page rests on the title, a stage and the paused window; a swipe after a minute at rest is taken at once', async () => {
  const { context, page, close } = await phone({ width: 390, height: 844, scale: 2 });
  try {
    const errors = watchErrors(page);
    // The page's clocks under the test's hand: they run as the wall clock's until moved on.
    await page.clock.install();
    await page.goto(server.url + '?lang=en');
    await waitFor(page, "s.scene === 'Opening'");
    await tapControl(page, 'Opening');
    await waitFor(page, "s.scene === 'OpennigScene' && s.controls.includes('PlayBtn')");
    await restsStill(page);
    await tapControl(page, 'PlayBtn');
    await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.controls.length > 0");
    await closeTutorial(page);
    await restsStill(page);

    // The sound context sleeps too, a while after the last sound (the taps' ticks).
    await page.waitForFunction(() => Module.numboxAudioContextIfAny() &&
      Module.numboxAudioContextIfAny().state === 'suspended', null, patience);

    await tapControl(page, 'PauseBtn');
    await waitFor(page, "s.WindowOn && s.controls.includes('CloseBtn')");
    await restsStill(page);
    await tapControl(page, 'CloseBtn');
    await waitFor(page, '!s.WindowOn');
    await restsStill(page);

    // A minute at rest passes in an instant; the next swipe starts its step in the next frames.
    await page.clock.fastForward(60000);
    assert.equal(await page.evaluate(() => window.numboxResting()), true);
    const cdp = await context.newCDPSession(page);
    const [first] = stageOneWalk();
    await swipe(page, cdp, first);
    const woke = await page.evaluate(() => performance.now());
    await waitFor(page, 's.currentMoveCount === 1');
    const taken = await page.evaluate(() => performance.now());
    assert.ok(taken - woke < 400, `the swipe was taken ${(taken - woke).toFixed(0)} ms after it`);
    assert.equal(await page.evaluate(() => Module.numboxAudioContextIfAny().state), 'running',
      'the step\'s sound woke the sound context');
    await restsStill(page);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('resting between its timed events, the opening leaves on time and the attract mode plays', async () => {
  const { page, close } = await phone();
  try {
    const errors = watchErrors(page);
    await page.addInitScript(() => {
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', '1');
        localStorage.setItem('numbox.prefs', '{"OpenNum":{"i":1},"EventView":{"i":1}}');
      }
    });
    await page.goto(server.url + '?lang=en');
    // The English opening hands over after 9 s of game time; its two texts change nothing for
    // seconds at a time, and the page sleeps through them.
    const opened = await waitFor(page, "s.scene === 'Opening' && performance.now()")
      .then((h) => h.jsonValue());
    const [slept, left] = await page.waitForFunction(() => {
      window.sleptInOpening = window.sleptInOpening || window.numboxResting();
      const s = window.numboxState();
      return s.scene !== 'Opening' && [window.sleptInOpening, performance.now()];
    }, null, { timeout: 20000, polling: 10 }).then((h) => h.jsonValue());
    assert.ok(slept, 'the page rested during the opening');
    // Plus the start's long frames, which the game takes at a tenth of a second at most (0.3 s
    // in this browser, with or without rests).
    const seconds = (left - opened) / 1000;
    assert.ok(seconds > 9 && seconds < 9.5, `the opening lasted ${seconds.toFixed(2)} s`);

    await waitFor(page, "s.scene === 'AutoMove'");
    await waitFor(page, 's.currentMoveCount >= 3');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

// The Korean faces come with the Korean texts, whatever chose them: the page's language by any
// of its spellings, or the English texts damaged with the Korean ones standing in; neither comes
// to a page that shows English (a page in Korean fetches its faces ahead, even if its texts then
// turn out damaged and the English ones stand in).
test('the fonts follow the texts shown', async () => {
  const en = 'localizedText_Quenby_en.json';
  const kor = 'localizedText_Quenby_kor.json';
  const cases = [
    { query: '?lang=en', shown: en, faces: false },
    { query: '?lang=ko', shown: kor, faces: true },
    { query: '?lang=kor', shown: kor, faces: true },
    { query: '?lang=ko-KR', shown: kor, faces: true },
    { query: '?lang=en', shown: kor, faces: true, damaged: en },
    { query: '?lang=kor', shown: en, faces: true, damaged: kor },
  ];
  const pictures = {};
  for (const c of cases) {
    const { page, close } = await phone({ serviceWorkers: 'block' });
    try {
      const errors = watchErrors(page);
      if (c.damaged) {
        await page.route(new RegExp(c.damaged.replace('.', '\\.') + '$'),
          (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"items":' }));
      }
      await page.goto(server.url + c.query);
      await waitFor(page, "s.scene === 'Opening'");
      await settled(page);
      const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
        .map((e) => new URL(e.name).pathname.split('/').pop()));
      const what = `${c.query}${c.damaged ? ', ' + c.damaged + ' damaged' : ''}`;
      const faces = fetched.filter((p) => /^font_ko_/.test(p)).sort();
      assert.deepEqual(faces, c.faces ? ['font_ko_bold.ttf', 'font_ko_regular.ttf'] : [], what);
      const texts = fetched.filter((p) => /^localizedText_/.test(p)).sort();
      assert.deepEqual(texts, c.damaged ? [en, kor] : [c.shown], what);
      // The opening at rest below the damaged-data notice, drawn as the page in that language
      // draws it.
      const picture = await page.screenshot({ clip: { x: 0, y: 160, width: 360, height: 480 } });
      fs.writeFileSync(path.join(shots, `web_fonts_${c.query.slice(6)}${c.damaged ? '_damaged' : ''}.png`), picture);
      if (!(c.shown in pictures)) pictures[c.shown] = picture;
      const share = await differing(page, pictures[c.shown], picture);
      // (The notice's shadow reaches a few pixels in; a line of "??" for Hangul is thousands.)
      assert.ok(share < 0.0005, `${what}: ${share} of the pixels differ from ${c.shown}'s opening`);
      assert.equal(errors.length, c.damaged ? 1 : 0, `${what}: ${errors.join('\n')}`);
      if (c.damaged) assert.match(errors[0], new RegExp('the texts come from ' + c.shown));
    } finally {
      await close();
    }
  }
});

test('the stage of the day opens by touch, shows at once and clears by the solver\'s walk', async () => {
  const { context, page, close } = await phone({ width: 390, height: 844, scale: 2 });
  try {
    const cdp = await context.newCDPSession(page);
    const errors = watchErrors(page);
    await page.goto(server.url + '?lang=en');
    await titleReady(page);
    await settled(page);
    await page.screenshot({ path: path.join(shots, 'web_daily_title_390x844.png') });
    const tapped = await page.evaluate(() => performance.now());
    await tapControl(page, 'DailyBtn');
    await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.daily.stage !== ''");
    const shown = await page.evaluate(() => performance.now());
    console.log(`daily: ${Math.round(shown - tapped)} ms from the tap to the day's board`);
    const s = await state(page);
    const record = JSON.parse(s.daily.stage);
    assert.equal(s.LimtMoveCount, record.movechance);
    await settled(page);
    for (const dir of s.daily.walk.split(' ').filter(Boolean)) {
      const moves = (await state(page)).currentMoveCount;
      await swipe(page, cdp, dir);
      await waitFor(page, 's.currentMoveCount > a || s.GameStep !== 0', moves);
    }
    await waitFor(page, 's.GameStep === 1 && s.daily.counted && s.daily.streak === 1');
    await waitFor(page, "s.controls.includes('DailyShareBtn')");
    await settled(page);
    await page.screenshot({ path: path.join(shots, 'web_daily_result_390x844.png') });
    const after = await state(page);
    assert.equal(after.prefs.CurStage, undefined, 'the day leaves the progress alone');
    // The same measure for a catalogue's stage, from the title's Play.
    await tapControl(page, 'HomeBtn');
    await waitFor(page, "s.scene === 'OpennigScene'");
    await settled(page);
    const play = await page.evaluate(() => performance.now());
    await tapControl(page, 'PlayBtn');
    await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0");
    const played = await page.evaluate(() => performance.now());
    console.log(`daily: ${Math.round(played - play)} ms from Play to a catalogue stage's board`);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('the stage select opens by touch and a reached stage is chosen and played', async () => {
  const { page, close } = await phone({ width: 390, height: 844, scale: 2 });
  try {
    const errors = watchErrors(page);
    await page.goto(server.url + '?lang=en');
    await titleReady(page);
    await settled(page);
    await tapControl(page, 'StagesBtn');
    await waitFor(page, "s.scene === 'StageSelect' && s.controls.includes('StageItem1')");
    await settled(page);
    await page.screenshot({ path: path.join(shots, 'web_stage_select_390x844.png') });
    const s = await state(page);
    assert.deepEqual(s.stages, [{ number: 1, best: 0 }]);
    assert.ok(!s.controls.includes('StageItem2'), 'past the next stage the grid is locked');
    await tapControl(page, 'StageItem1');
    await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.currentStage === 1");
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
