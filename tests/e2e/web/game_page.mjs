// What the browser test, the pictures and the web bench do to the game's page: wait for a state
// of the game (its test hook reports the runner's fields), tap a control where the game says it
// is, swipe by touch, and walk the first stage as a player reaches it.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { site } from './site_server.mjs';

// Game time runs on the browser's frame clock, so waits are for states, bounded generously.
export const patience = { timeout: 30000, polling: 50 };
export const state = (page) => page.evaluate(() => window.numboxState());

// Waits until `predicate` (a JavaScript expression of the state `s` and of `arg` as `a`) holds;
// when the wait runs out, the error says what the game was doing.
export async function waitFor(page, predicate, arg) {
  try {
    return await page.waitForFunction(
      ([body, a]) => {
        const s = window.numboxState && window.numboxState();
        return s && new Function('s', 'a', 'return ' + body)(s, a);
      }, [predicate, arg], patience);
  } catch (e) {
    const s = await page.evaluate(() => window.numboxState && window.numboxState()).catch(() => null);
    const { log, prefs, ...fields } = s || {};
    const tail = (log || []).slice(-8).map((l) => l.level + ' ' + String(l.text).slice(0, 120));
    e.message += `\n  waiting for: ${predicate} (a = ${JSON.stringify(arg)})\n  state: ` +
        JSON.stringify(fields) + '\n  last log lines:\n    ' + tail.join('\n    ');
    throw e;
  }
}

// Every line the game wrote at error level, and every uncaught page error.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  return errors;
}

// Until nothing moves on its own: the picture is the settled one (a page at rest has stopped
// counting its frames).
export function settled(page) {
  return page.waitForFunction(() => window.numboxQuietFrames() >= 10 || window.numboxResting(),
    null, patience);
}

// The browser's next `n` frames.
export function frames(page, n) {
  return page.evaluate((count) => new Promise((done) => {
    const step = () => (--count <= 0 ? done() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// A touch on the visible control `name`, once the game shows it.
export async function tapControl(page, name) {
  await waitFor(page, 's.controls.includes(a)', name);
  const at = await page.evaluate((n) => window.numboxControlAt(n), name);
  if (!at) throw new Error('no position for the control ' + name);
  await page.touchscreen.tap(at.x, at.y);
}

// A real touch drag through the browser's input pipeline: down low on the board, where no
// control sits, then a few moves and up.
export async function swipe(page, cdp, dir) {
  const { width, height } = page.viewportSize();
  const x0 = width / 2, y0 = height * 0.72;
  const d = { U: [0, -1], D: [0, 1], L: [-1, 0], R: [1, 0] }[dir];
  const point = (t) => [{ x: x0 + d[0] * 70 * t, y: y0 + d[1] * 70 * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (const t of [0.3, 0.6, 1]) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(t) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The page opens as the app does: the opening (a tap skips it), the loading screen, the title.
export async function titleReady(page) {
  await page.waitForFunction(() => window.numboxFirstFrameAt !== undefined, null, patience);
  await waitFor(page, "s.scene === 'Opening'");
  await tapControl(page, 'Opening');
  await waitFor(page, "s.scene === 'OpennigScene'");
}

// The same, then Play.
export async function stageReady(page) {
  await titleReady(page);
  await tapControl(page, 'PlayBtn');
  await waitFor(page, "s.scene === 'ProtoType' && s.LimtMoveCount > 0 && s.controls.length > 0");
}

// The first stage shows its tutorial over the side menu it opens a tenth of a second after
// setup; closed as a player would, once the stage has come to rest (a close tapped before that
// would leave the menu open after it).
export async function closeTutorial(page) {
  await settled(page);
  await tapControl(page, 'TutoCloseBtn');
  await waitFor(page, "!s.WindowOn && !s.controls.includes('MenuShopBtn')");
}

// The side menu's items fly out to their places: they are tapped once they are there.
export async function openSideMenu(page) {
  await tapControl(page, 'MenuBtn');
  await waitFor(page, "s.controls.includes('MenuShopBtn')");
  await settled(page);
}

// The walk that clears stage 1 of the shipped catalogue, from the stage tool's solver
// (NUMBOX_LEVELS names the numbox-levels binary).
export function stageOneWalk(tool = process.env.NUMBOX_LEVELS) {
  if (!tool) throw new Error('NUMBOX_LEVELS names the numbox-levels binary');
  const report = JSON.parse(execFileSync(tool,
    ['solve', path.join(site, 'data/DBmap.json'), '--stage', '1', '--json'], { encoding: 'utf8' }));
  const walk = report.stages[0].solution.split(' ').filter(Boolean);
  if (!(walk.length >= 2 && walk.every((w) => 'UDLR'.includes(w)))) {
    throw new Error('not a walk of swipes: ' + walk);
  }
  return walk;
}
