// The web build's first load in headless Chromium on a phone-sized page: the bytes fetched
// (raw and gzip, by file) and the time from navigation to the first frame drawn, cold (fresh
// profile) and warm (a reload served by the offline worker), and to a playable stage.
//   bench/web_bench.sh [RUNS]   (builds first), or node bench/web_first_load.mjs [RUNS] on a built site
import zlib from 'node:zlib';
import { serve, phone } from '../tests/e2e/web/browser.mjs';

const runs = Number(process.argv[2] || 5);
const server = await serve();
const firstFrame = (page) => page.waitForFunction(() => window.numboxFirstFrameAt, null,
  { timeout: 60000 }).then((h) => h.jsonValue());

// The stage playable: the data files fetched, the board built.
const stageReady = (page) => page.waitForFunction(() => {
  const s = window.numboxState && window.numboxState();
  return s && s.scene === 'ProtoType' && s.LimtMoveCount > 0 && performance.now();
}, null, { timeout: 60000, polling: 10 }).then((h) => h.jsonValue());

const cold = [];
const ready = [];
const warm = [];
let files = null;
for (let i = 0; i < runs; i++) {
  const { page, close } = await phone();
  const bodies = [];
  page.on('response', (r) => bodies.push(r.body().then((b) => [new URL(r.url()).pathname, b],
    () => null)));
  await page.goto(server.url);
  cold.push(await firstFrame(page));
  ready.push(await stageReady(page));
  // Only what the page itself asked for until the stage was playable.
  if (!files) files = (await Promise.all(bodies)).filter(Boolean);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  warm.push(await firstFrame(page));
  await close();
}
server.stop();

const kib = (n) => (n / 1024).toFixed(1).padStart(8) + ' KiB';
let raw = 0;
let gz = 0;
console.log('first load, by file (raw, gzip):');
const seen = new Set();
for (const [name, body] of files) {
  if (seen.has(name)) continue;
  seen.add(name);
  const z = zlib.gzipSync(body).length;
  raw += body.length;
  gz += z;
  console.log(`  ${name.padEnd(40)} ${kib(body.length)} ${kib(z)}`);
}
console.log(`  ${'total'.padEnd(40)} ${kib(raw)} ${kib(gz)}`);
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `median ${s[Math.floor(s.length / 2)].toFixed(0)} ms, min ${s[0].toFixed(0)}, max ${s[s.length - 1].toFixed(0)}`;
};
console.log(`navigation to first frame, cold (${runs} fresh profiles): ${stats(cold)}`);
console.log(`navigation to a playable stage 1, cold: ${stats(ready)}`);
console.log(`navigation to first frame, warm (reload from the offline cache): ${stats(warm)}`);
