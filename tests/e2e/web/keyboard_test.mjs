// The web build played by the keyboard alone and read through the page's accessibility tree:
// from the opening to a cleared stage 2 (its side menu opened and folded on the way), through the
// shop (down its skins, scrolled to each) and back, with Tab, Enter, Escape and the arrows only; on
// the title, a stage and the clear window every control is a named button, the board a grid in
// words and the live region says each step and the clear.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { phone, site } from './browser.mjs';
import { servedSite } from './served_site.mjs';
import { patience, state, waitFor, watchErrors, settled, frames } from './game_page.mjs';

const server = servedSite();

// The walk that clears stage `n` of the shipped catalogue, from the stage tool's solver.
function walkOf(n) {
  const report = JSON.parse(execFileSync(process.env.NUMBOX_LEVELS,
    ['solve', path.join(site, 'data/DBmap.json'), '--stage', String(n), '--json'],
    { encoding: 'utf8' }));
  return report.stages[0].solution.split(' ').filter(Boolean);
}
const arrow = { U: 'ArrowUp', D: 'ArrowDown', L: 'ArrowLeft', R: 'ArrowRight' };

// What the page's accessibility tree holds: the buttons' names, the grid's cells, the canvas'
// name, and the live region's words.
async function tree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = (role) => nodes.filter((n) => !n.ignored && n.role && n.role.value === role)
    .map((n) => (n.name ? n.name.value : ''));
  return { buttons: named('button'), cells: named('gridcell'), images: named('image') };
}
// The tree and the state once the page's buttons have caught up with the game's controls: the
// page lays its buttons out on the frame after a change, and the browser builds its tree later
// still, so a tree read the moment the state changes may hold a folding menu's items.
async function treeInStep(cdp, page) {
  const until = Date.now() + patience.timeout;
  for (;;) {
    const t = await tree(cdp);
    const s = await state(page);
    if (t.buttons.length === s.controls.length || Date.now() > until) return { t, s };
    await frames(page, 2);
  }
}
const liveWords = (page) => page.evaluate(() => {
  const live = document.querySelector('[aria-live="polite"]');
  return live ? live.textContent : null;
});

async function play(page, walk, first) {
  for (const [i, dir] of walk.entries()) {
    await page.keyboard.press(arrow[dir]);
    await waitFor(page, 's.currentMoveCount >= a', i + 1);
    if (i === 0 && first) await first();
  }
  await waitFor(page, "s.GameStep === 1 && s.focus === 'NextBtn'");
}

test('the keyboard alone plays to a cleared stage 2 and through the shop; the page reads out', async () => {
  const { context, page, close } = await phone({ width: 480, height: 800, scale: 1 });
  try {
    const errors = watchErrors(page);
    const cdp = await context.newCDPSession(page);
    await page.goto(server.url + '?lang=en');
    await page.waitForFunction(() => window.numboxFirstFrameAt !== undefined, null, patience);
    await waitFor(page, "s.scene === 'Opening'");
    await page.keyboard.press('Tab');
    await waitFor(page, "s.focus === 'Opening'");
    await page.keyboard.press('Enter');
    await waitFor(page, "s.scene === 'OpennigScene' && s.controls.includes('PlayBtn')");
    await settled(page);
    await page.keyboard.press('Tab');
    await waitFor(page, "s.focus === 'PlayBtn'");

    // The title: every control a named button, the focused one the page's focus too.
    let { t, s } = await treeInStep(cdp, page);
    assert.equal(t.buttons.length, s.controls.length, JSON.stringify(t.buttons));
    assert.ok(t.buttons.every((b) => b.trim().length > 0), JSON.stringify(t.buttons));
    for (const word of ['Play', 'Shop', 'Sound: on', 'Ranking', 'Achievements', 'Share']) {
      assert.ok(t.buttons.includes(word), word + ' in ' + JSON.stringify(t.buttons));
    }
    assert.ok(t.images.some((n) => n.includes('numbox')), 'the canvas is named');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Play');

    await page.keyboard.press('Enter');
    await waitFor(page, "s.scene === 'ProtoType' && s.focus === 'TutoCloseBtn'");
    await settled(page);
    await page.keyboard.press('Enter');
    await waitFor(page, "!s.WindowOn && !s.controls.includes('MenuShopBtn')");

    // A stage: the board as a grid of cells in words, the player among them.
    ({ t, s } = await treeInStep(cdp, page));
    assert.ok(t.cells.some((c) => /^you, -?\d+$/.test(c)), JSON.stringify(t.cells));
    assert.ok(t.cells.some((c) => /^door -?\d+$/.test(c)), JSON.stringify(t.cells));
    assert.equal(t.buttons.length, s.controls.length, JSON.stringify(t.buttons));
    assert.ok(t.buttons.every((b) => b.trim().length > 0), JSON.stringify(t.buttons));
    for (const word of ['Menu', 'Pause']) {
      assert.ok(t.buttons.includes(word), word + ' in ' + JSON.stringify(t.buttons));
    }

    await play(page, walkOf(1), async () => {
      await page.waitForFunction(() => /move 1 of \d+/.test(
        document.querySelector('[aria-live="polite"]').textContent), null, patience);
    });
    await page.waitForFunction(() => document.querySelector('[aria-live="polite"]')
      .textContent.includes('stage clear'), null, patience);
    assert.match(await liveWords(page), /stage clear, (no stars|one star|two stars|three stars)/);

    // The clear window: its buttons named, Next focused on the page too.
    ({ t, s } = await treeInStep(cdp, page));
    for (const word of ['Next stage', 'Retry', 'Shop', 'Home']) {
      assert.ok(t.buttons.includes(word), word + ' in ' + JSON.stringify(t.buttons));
    }
    assert.ok(t.buttons.every((b) => b.trim().length > 0), JSON.stringify(t.buttons));
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Next stage');

    await page.keyboard.press('Enter');
    await waitFor(page, 's.currentStage === 2 && s.GameStep === 0 && s.LimtMoveCount > 0');
    await settled(page);

    // The side menu by keys: opened on its button, it keeps the focus among its items (the
    // arrows move it, not the player), and Escape folds it with the focus back on the button.
    s = await state(page);
    for (let i = 0; i < 6 && s.focus !== 'MenuBtn'; ++i) {
      await page.keyboard.press('Tab');
      await waitFor(page, 's.focus !== a', s.focus);
      s = await state(page);
    }
    assert.equal(s.focus, 'MenuBtn');
    await page.keyboard.press('Enter');
    await waitFor(page, "s.WindowOn && s.controls.includes('MenuHomeBtn')");
    const inMenu = new Set();
    for (const key of ['Tab', 'Tab', 'ArrowDown', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab']) {
      await page.keyboard.press(key);
      await waitFor(page, 's.focus !== a', s.focus);
      s = await state(page);
      inMenu.add(s.focus);
    }
    assert.ok([...inMenu].every((name) => name.startsWith('Menu') || /^(Sound|Vibrate)/.test(name)),
      JSON.stringify([...inMenu]));
    assert.ok(inMenu.has('MenuRetryBtn') && inMenu.has('MenuHomeBtn'), JSON.stringify([...inMenu]));
    assert.equal(s.currentMoveCount, 0);
    await page.keyboard.press('Escape');
    await waitFor(page, "!s.WindowOn && s.focus === 'MenuBtn'");
    await settled(page);

    await play(page, walkOf(2));
    s = await state(page);
    assert.equal(s.prefs.Stage, 2);

    // Through the shop and back by keys: Tab along the window to Shop, then down the shop to
    // its last button, Play.
    for (let i = 0; i < 6 && s.focus !== 'ShopBtn'; ++i) {
      await page.keyboard.press('Tab');
      await waitFor(page, 's.focus !== a', s.focus);
      s = await state(page);
    }
    assert.equal(s.focus, 'ShopBtn');
    await page.keyboard.press('Enter');
    await waitFor(page, "s.scene === 'ShopScene'");
    await settled(page);

    // Tab down the skins: each one reached is scrolled into sight, its page button above the
    // shop's own buttons at the foot, though the list runs on past them; the first skin's
    // button is scrolled up off the list by the last.
    const pageButton = (name) => page.evaluate((n) => {
      const b = Array.from(document.querySelectorAll('#controls button'))
        .find((e) => e.dataset.name === n);
      const r = b && b.getBoundingClientRect();
      return r ? { top: r.top, bottom: r.bottom } : null;  // cut to what is in sight
    }, name);
    const focusName = () => page.evaluate(() => document.activeElement.dataset.name || '');
    const foot = (await pageButton('GoPlayBtn')).top;
    const skins = (await state(page)).shop.length;
    const firstAt = (await pageButton('ShopItem0')).top;
    for (let i = 0; i < skins; ++i) {
      const before = await focusName();
      await page.keyboard.press('Tab');
      await page.waitForFunction((b) => (document.activeElement.dataset.name || '') !== b,
        before, patience);
      const name = await focusName();
      const at = await pageButton(name);
      assert.ok(at.bottom <= foot && at.top >= 0, name + ' at ' + JSON.stringify(at));
    }
    assert.ok((await pageButton('ShopItem0')).top < firstAt, 'the list scrolled');
    // A screen reader's press of a skin scrolled away up (the first locked one) brings it back
    // into sight, the focus on it; from there, back past the first skin to the shop's Play.
    const away = await pageButton('DeemBtn');
    assert.ok(away.bottom - away.top < 1, 'out of sight it stands over nothing');
    await page.evaluate(() => document.querySelector('#controls button[data-name="DeemBtn"]').click());
    await page.waitForFunction(() => document.activeElement.dataset.name === 'DeemBtn', null, patience);
    const pressed = await pageButton('DeemBtn');
    // (its ring in sight too: a little higher than the first row sits at the start)
    assert.ok(pressed.bottom <= foot && pressed.top > firstAt - 10,
      'DeemBtn at ' + JSON.stringify(pressed));
    await page.keyboard.press('Shift+Tab');
    await waitFor(page, "s.focus === 'ShopItem0'");
    await page.keyboard.press('Shift+Tab');
    await waitFor(page, "s.focus === 'GoPlayBtn'");
    await page.keyboard.press('Enter');
    await waitFor(page, "s.scene === 'ProtoType' && s.currentStage === 3");
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
