// The web build's first visit in headless Chromium on a phone page (390 x 844, DPR 2, touch),
// beside a floor page (bench/floor: an Emscripten page that clears a WebGL2 canvas once) in the
// same run: the bytes of the first visit by file (raw, gzip, brotli, and what crossed the wire,
// service worker included), and the times from navigation to the first frame and to a playable
// stage, cold (fresh profile) and warm (a reload served by the offline worker). The bytes, the
// first frame and the start-up parts are the shipped page's (build/web); the taps to a playable
// stage need the test hook, so they are the tests' build's (build/web-test) in the same rounds.
//   bench/web_bench.sh [RUNS]   (builds first), or node bench/web_first_load.mjs [RUNS] on built sites
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, phone, root } from '../tests/e2e/web/browser.mjs';
import { tapControl } from '../tests/e2e/web/game_page.mjs';

const runs = Number(process.argv[2] || 5);
const server = await serve(path.join(root, 'build/web/site'), { traffic: true });
const testServer = await serve();
const floorServer = await serve(path.join(root, 'build/web/floor'));
const device = { width: 390, height: 844, scale: 2 };
const firstFrame = (page) => page.waitForFunction(() => window.numboxFirstFrameAt, null,
  { timeout: 60000 }).then((h) => h.jsonValue());
// The game's own account of its start-up (web_app.cpp StartParts), with the first frame's time.
const startParts = (page) => page.evaluate(() => ({ ...Module.numboxStartParts,
  shown: window.numboxFirstFrameAt }));

// The stage playable as a player reaches it: the opening tapped away, Play on the title, the
// data files fetched, the board built, its numbers drawn. Each step's time since navigation.
const sceneShown = (page, name) => page.waitForFunction((n) => {
  const s = window.numboxState && window.numboxState();
  return s && s.scene === n && s.controls.length > 0 && performance.now();
}, name, { timeout: 60000, polling: 10 }).then((h) => h.jsonValue());
async function tap(page, name) {
  await tapControl(page, name);
  return page.evaluate(() => performance.now());
}
async function stageReady(page) {
  const opening = await sceneShown(page, 'Opening');
  const left = await tap(page, 'Opening');
  const title = await sceneShown(page, 'OpennigScene');
  const play = await tap(page, 'PlayBtn');
  const stage = await page.waitForFunction(() => {
    const s = window.numboxState && window.numboxState();
    return s && s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.controls.length > 0 &&
      performance.now();
  }, null, { timeout: 60000, polling: 10 }).then((h) => h.jsonValue());
  return { opening, loading: title - left, stage: stage - play, total: stage };
}

// Until the worker has kept every file the page fetched (the end of a first visit).
async function workerDone(page) {
  for (let waited = 0; waited < 30000; waited += 200) {
    const done = await page.evaluate(async () => {
      const kept = new Set((await (await caches.open('numbox')).keys())
        .map((k) => new URL(k.url).pathname));
      return performance.getEntriesByType('resource').map((e) => new URL(e.name))
        .filter((u) => u.origin === location.origin && !u.pathname.endsWith('sw.js'))
        .every((u) => kept.has(u.pathname));
    });
    if (done) return;
    await new Promise((r) => setTimeout(r, 200));
  }
  console.log('  (the worker had not kept every fetched file in 30 s)');
}

const floor = [];
const parts = [];
const cold = [];
const ready = [];
const warm = [];
let files = null;
let wire = null;
let kept = [];
let onTheWay = [];
for (let i = 0; i < runs; i++) {
  {
    const { page, close } = await phone(device);
    await page.goto(floorServer.url);
    floor.push(await firstFrame(page));
    await close();
  }
  {
    const { page, close } = await phone(device);
    const bodies = [];
    page.on('response', (r) => bodies.push(r.body().then((b) => [new URL(r.url()).pathname, b],
      () => null)));
    const answered = server.traffic.length;
    await page.goto(server.url);
    cold.push(await firstFrame(page));
    parts.push(await startParts(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await workerDone(page);
    // What the page itself asked for, and what crossed the wire, until the worker kept it all.
    if (!files) {
      files = (await Promise.all(bodies)).filter(Boolean);
      wire = server.traffic.slice(answered);
      kept = await page.evaluate(() => caches.open('numbox').then((c) => c.keys())
        .then((keys) => keys.map((k) => new URL(k.url).pathname).sort()));
    }
    await page.reload();
    warm.push(await firstFrame(page));
    await close();
  }
  {
    const { page, close } = await phone(device);
    const asked = [];
    page.on('request', (r) => asked.push(new URL(r.url()).pathname));
    await page.goto(testServer.url);
    ready.push(await stageReady(page));
    // A file the way to the stage fetched that the first visit's files above do not hold.
    if (i === 0) onTheWay = asked;
    await close();
  }
}
server.stop();
testServer.stop();
floorServer.stop();

const kib = (n) => (n / 1024).toFixed(1).padStart(8) + ' KiB';
let raw = 0;
let gz = 0;
let br = 0;
let sent = 0;
const byPath = new Map();
for (const a of wire) {
  const name = a.path.split('?')[0];
  const seen = byPath.get(name) || { bytes: 0, answers: 0 };
  seen.bytes += a.bytes;
  seen.answers += 1;
  byPath.set(name, seen);
}
console.log('first visit, by file: raw, gzip, brotli, over the wire (answers; the worker\'s ' +
  'included):');
const listed = new Set();
for (const [name, body] of files) {
  if (listed.has(name)) continue;
  listed.add(name);
  const z = zlib.gzipSync(body, { level: 9 }).length;
  const b = zlib.brotliCompressSync(body, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24 } }).length;
  const w = byPath.get(name) || { bytes: 0, answers: 0 };
  raw += body.length;
  gz += z;
  br += b;
  console.log(`  ${name.padEnd(36)} ${kib(body.length)} ${kib(z)} ${kib(b)} ${kib(w.bytes)} ` +
    `(${w.answers})`);
}
for (const [name, w] of byPath) {
  if (listed.has(name)) continue;
  console.log(`  ${(name + ' (after)').padEnd(36)} ${' '.repeat(39)} ${kib(w.bytes)} ` +
    `(${w.answers})`);
}
for (const name of new Set(onTheWay)) {
  if (listed.has(name) || byPath.has(name) || name.endsWith('sw.js')) continue;
  console.log(`  ${(name + ' (on the way to the stage)').padEnd(36)} not in the totals`);
}
for (const w of byPath.values()) sent += w.bytes;
console.log(`  ${'total of the first visit'.padEnd(36)} ${kib(raw)} ${kib(gz)} ${kib(br)}`);
console.log(`  ${'total over the wire'.padEnd(36)} ${' '.repeat(39)} ${kib(sent)}`);
console.log(`kept by the worker for offline play: ${kept.join(' ')}`);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `median ${median(xs).toFixed(0)} ms, min ${s[0].toFixed(0)}, max ${s[s.length - 1].toFixed(0)}`;
};
console.log(`floor page, navigation to first frame (${runs} fresh profiles): ${stats(floor)}`);
console.log(`navigation to first frame, cold: ${stats(cold)}`);
console.log(`first frame, ratio to the floor's: ${(median(cold) / median(floor)).toFixed(2)}`);
const part = (k) => ready.map((r) => r[k]);
console.log(`navigation to the opening drawn, cold: ${stats(part('opening'))}; ` +
  `ratio to the floor's first frame ${(median(part('opening')) / median(floor)).toFixed(2)}`);
console.log(`the opening's tap to the title (the loading screen, 2 s at least by design): ` +
  `${stats(part('loading'))}`);
console.log(`the title's Play to a playable stage 1: ${stats(part('stage'))}`);
console.log(`navigation to a playable stage 1 through both taps, cold: ${stats(part('total'))}`);
console.log(`navigation to first frame, warm (reload from the offline cache): ${stats(warm)}`);
// Medians of each part over the cold runs.
const of = (f) => median(parts.map(f));
console.log('the cold start-up path by part (medians, ms):');
console.log(`  ${of((p) => p.begun).toFixed(0).padStart(6)}  navigation to the program's start ` +
  '(the page, numbox.js, the wasm fetched and compiled, the fonts and data fetched ahead)');
console.log(`  ${of((p) => p.world - p.begun).toFixed(0).padStart(6)}  the program's start: ` +
  'platform, world, game registered, the first scene built and started');
console.log(`  ${of((p) => p.renderer - p.world).toFixed(0).padStart(6)}  the renderer's start: ` +
  'faces read, pictures painted into their atlas');
console.log(`  ${of((p) => p.steps).toFixed(0).padStart(6)}  the game's steps in the ` +
  `${of((p) => p.frames)} browser frames until one showed something`);
console.log(`  ${of((p) => p.draws).toFixed(0).padStart(6)}  the renderer's draws in them ` +
  '(the draw list, glyphs, the wait for program links)');
console.log(`  ${of((p) => p.waits).toFixed(0).padStart(6)}  the waits between them ` +
  '(the browser\'s frame work, its GPU process, files still on the way)');
console.log(`  ${of((p) => p.shown - p.renderer - p.steps - p.draws - p.waits).toFixed(0).padStart(6)}` +
  '  from the last draw to the first frame\'s mark');
