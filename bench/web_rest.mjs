// What a page costs at rest: the share of one core the whole browser (every Chromium process
// this run started) spends while the page shows something still, beside an empty Emscripten page
// (bench/floor/index.html: a canvas cleared once) and a peer page of our own that draws a board
// once and rests (bench/floor/peer.html), in interleaved rounds on the same phone page as the
// first-visit figures. The game's three screens at rest: the title, stage 2 with nothing moving,
// and the paused window open over it.
//   node bench/web_rest.mjs [ROUNDS] [SECONDS]   (bench/web_bench.sh builds first and runs it)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve, phone, root } from '../tests/e2e/web/browser.mjs';
import { waitFor, tapControl, stageReady, closeTutorial, settled } from '../tests/e2e/web/game_page.mjs';

const rounds = Number(process.argv[2] || 5);
const seconds = Number(process.argv[3] || 5);
const device = { width: 390, height: 844, scale: 2 };
const tick = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// Every process under this one (the browser and its GPU, renderer and utility processes).
function descendants() {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), { ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // Ended while listed.
    }
  }
  const mine = new Set([process.pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, p] of parents) {
      if (!mine.has(pid) && mine.has(p.ppid)) {
        mine.add(pid);
        grew = true;
      }
    }
  }
  mine.delete(process.pid);
  let cpu = 0;
  for (const pid of mine) cpu += parents.get(pid).cpu;
  return cpu / tick;
}

// The share of one core spent by the browser over `seconds` of wall time, in per cent.
async function share() {
  const cpu0 = descendants();
  const t0 = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (descendants() - cpu0) / ((performance.now() - t0) / 1000) * 100;
}

const game = await serve();
const floor = await serve(path.join(root, 'build/web/floor'));

// Each page brought to its still picture, given a moment, then measured alone in its browser.
const pages = {
  'empty page': async (page) => {
    await page.goto(floor.url);
    await page.waitForFunction(() => window.numboxFirstFrameAt, null, { timeout: 60000 });
  },
  'peer page': async (page) => {
    await page.goto(floor.url + 'peer.html');
    await page.waitForFunction(() => window.numboxFirstFrameAt, null, { timeout: 60000 });
  },
  'title': async (page) => {
    await page.goto(game.url + '?lang=en');
    await waitFor(page, "s.scene === 'Opening'");
    await tapControl(page, 'Opening');
    await waitFor(page, "s.scene === 'OpennigScene' && s.controls.includes('PlayBtn')");
    await settled(page);
  },
  'stage': async (page) => {
    await page.goto(game.url + '?lang=en');
    await stageReady(page);
    await closeTutorial(page);
    await settled(page);
  },
  'paused window': async (page) => {
    await page.goto(game.url + '?lang=en');
    await stageReady(page);
    await closeTutorial(page);
    await settled(page);
    await tapControl(page, 'PauseBtn');
    await waitFor(page, "s.WindowOn && s.controls.includes('CloseBtn')");
    await settled(page);
  },
};

const shares = Object.fromEntries(Object.keys(pages).map((k) => [k, []]));
for (let round = 0; round < rounds; round++) {
  for (const [name, bring] of Object.entries(pages)) {
    const { page, close } = await phone(device);
    try {
      await bring(page);
      // The browser's own start-up work (a fresh profile's) over before the count begins.
      await new Promise((r) => setTimeout(r, 3000));
      shares[name].push(await share());
    } finally {
      await close();
    }
  }
}
game.stop();
floor.stop();

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const peer = median(shares['peer page']);
console.log(`at rest, share of one core, whole browser (${rounds} rounds of ${seconds} s; ` +
  'median, then each round):');
for (const [name, xs] of Object.entries(shares)) {
  const m = median(xs);
  console.log(`  ${name.padEnd(14)} ${m.toFixed(2).padStart(6)} %  ` +
    `(${(m / peer).toFixed(1)} x the peer page; ${xs.map((x) => x.toFixed(2)).join(', ')})`);
}
