// Pictures of the web page for a person to look at, as a phone shows it: at 390 x 844 and
// 360 x 640, at two and three device pixels a CSS pixel, touch, both languages. The first
// page, the opening, the loading screen, the title with its ranking, achievements and share
// notice, the shop, the tutorial, the open side menu, the stage, frames of a swipe, and the
// paused, cleared, wrong-number and out-of-moves windows. Not a test: run it by hand after a web build.
//   NUMBOX_LEVELS=build/debug/tools/levels/numbox-levels node look_shots.mjs OUT_DIR
// (NUMBOX_WEB_SITE names another built site). The two failures are walks on the shipped stage 1.
import fs from 'node:fs';
import path from 'node:path';
import { serve, phone } from './browser.mjs';
import {
  waitFor, settled, tapControl, swipe, stageReady, closeTutorial, openSideMenu, stageOneWalk,
} from './game_page.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node look_shots.mjs OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
const clearing = stageOneWalk(process.env.NUMBOX_LEVELS || 'numbox-levels');

async function stageShown(page, url) {
  if (page.url() !== url) await page.goto(url);
  await stageReady(page);
  await settled(page);
}

// The first stage opens the side menu by itself under the tutorial, and closing the tutorial
// folds it; opened again by its button for a picture, then folded for play.
async function closeTutorialAndMenu(page, whileOpen) {
  await closeTutorial(page);
  await settled(page);
  if (!whileOpen) return;
  await openSideMenu(page);
  await whileOpen(page);
  await tapControl(page, 'MenuBtn');
  await waitFor(page, "!s.WindowOn && !s.controls.includes('MenuShopBtn')");
  await settled(page);
}

async function walk(page, cdp, steps) {
  for (const dir of steps.split(' ')) {
    const before = (await page.evaluate(() => window.numboxState())).currentMoveCount;
    await swipe(page, cdp, dir);
    await waitFor(page, 's.currentMoveCount > a || s.GameStep !== 0', before);
  }
}

const server = await serve();
try {
  for (const [width, height] of [[390, 844], [360, 640]]) {
    for (const scale of [2, 3]) {
      for (const lang of ['ko', 'en']) {
        const tag = `${lang}_${width}x${height}@${scale}`;
        const shot = (page, what) => page.screenshot({ path: path.join(out, `${what}_${tag}.png`) });
        const url = server.url + '?lang=' + lang;
        // The screens around play, as a player meets them before the first stage.
        {
          const { page, close } = await phone({ width, height, scale });
          try {
            await page.goto(url);
            await page.waitForFunction(() => window.numboxFirstFrameAt !== undefined, null,
              { timeout: 30000 });
            await waitFor(page, "s.scene === 'Opening'");
            await page.waitForTimeout(lang === 'ko' ? 3600 : 5200);  // both of its texts up
            await shot(page, 'opening');
            await tapControl(page, 'Opening');
            await waitFor(page, "s.scene === 'LoadingScene'");
            await shot(page, 'loading');
            await waitFor(page, "s.scene === 'OpennigScene' && s.controls.includes('PlayBtn')");
            await settled(page);
            await shot(page, 'title');
            for (const [control, what] of [['RankingBtn', 'ranking'],
              ['AchievementsBtn', 'achievements']]) {
              await tapControl(page, control);
              await waitFor(page, "s.controls.includes('ScreenCloseBtn')");
              await settled(page);
              await shot(page, what);
              await tapControl(page, 'ScreenCloseBtn');
              await waitFor(page, "!s.controls.includes('ScreenCloseBtn')");
            }
            await tapControl(page, 'ShareBtn');
            await page.waitForTimeout(400);
            await shot(page, 'share');
            await tapControl(page, 'ShopBtn');
            await waitFor(page, "s.scene === 'ShopScene' && s.shop.length > 0");
            // Still while its pictures arrive, then it fades in.
            await page.waitForTimeout(1500);
            await settled(page);
            await shot(page, 'shop');
          } finally {
            await close();
          }
        }
        // The tutorial, the menu the first stage opens, the stage, a swipe, the paused window,
        // then the walk to the clear window.
        {
          const { context, page, close } = await phone({ width, height, scale });
          try {
            // The page's own mark before the game's first frame, on a slow line as a phone's.
            const net = await context.newCDPSession(page);
            await net.send('Network.enable');
            await net.send('Network.emulateNetworkConditions', {
              offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 100000 });
            await page.goto(url, { waitUntil: 'domcontentloaded' });
            await page.waitForTimeout(400);
            await shot(page, 'first_page');
            await net.send('Network.emulateNetworkConditions', {
              offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
            await stageShown(page, url);
            await shot(page, 'tutorial');
            await closeTutorialAndMenu(page, (p) => shot(p, 'menu'));
            await shot(page, 'stage');
            const cdp = await context.newCDPSession(page);
            let n = 0;
            await swipe(page, cdp, clearing[0]);
            for (let i = 0; i < 4; ++i) await shot(page, 'swipe' + n++);
            await settled(page);
            await tapControl(page, 'PauseBtn');
            await settled(page);
            await shot(page, 'paused');
            await tapControl(page, 'CloseBtn');
            await settled(page);
            await walk(page, cdp, clearing.slice(1).join(' '));
            await waitFor(page, "s.controls.includes('NextBtn')");
            await settled(page);
            // The streak's row comes a moment after the stars, with nothing moving between.
            await page.waitForTimeout(600);
            await shot(page, 'cleared');
          } finally {
            await close();
          }
        }
        // The two failures, each on a fresh page (a fresh profile sees the tutorial again).
        for (const [what, steps] of [['mismatch', 'U L'], ['out_of_moves', 'L R L R L R L R']]) {
          const { context, page, close } = await phone({ width, height, scale });
          try {
            await stageShown(page, url);
            await closeTutorialAndMenu(page);
            await walk(page, await context.newCDPSession(page), steps);
            await waitFor(page, "s.controls.includes('RetryBtn')");
            await settled(page);
            await shot(page, what);
          } finally {
            await close();
          }
        }
      }
    }
  }
} finally {
  server.stop();
}
