// The larger text in the browser: a tap on the title's text size toggle grows the page's words at
// once (the service pills take two lines, Play rises over them), is stored under "LargeText" and
// read back on the next visit; the page's button for it says its setting.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { phone } from './browser.mjs';
import { servedSite } from './served_site.mjs';
import { state, waitFor, watchErrors, tapControl, titleReady, settled } from './game_page.mjs';

const server = servedSite();

const shows = (name) => `s.controls.includes('${name}')`;
const at = (page, name) => page.evaluate((n) => window.numboxControlAt(n), name);

test('the text size toggle grows the title live and is kept for the next visit', async () => {
  const { page, close } = await phone({ width: 390, height: 844 });
  try {
    const errors = watchErrors(page);
    await page.goto(server.url + '?lang=en');
    await titleReady(page);
    await waitFor(page, shows('LargeTextOffBtn'));
    await settled(page);
    const play = await at(page, 'PlayBtn');
    const ranking = await at(page, 'RankingBtn');
    const share = await at(page, 'ShareBtn');
    assert.ok(Math.abs(ranking.y - share.y) < 1, 'the service pills in one line');
    const named = (text) => page.evaluate((t) => [...document.querySelectorAll('button')]
      .some((b) => b.textContent === t), text);
    assert.ok(await named('Large text: off'), 'the page names the toggle by its setting');

    await tapControl(page, 'LargeTextOffBtn');
    await waitFor(page, shows('LargeTextOnBtn') + ' && s.prefs.LargeText === 0');
    await settled(page);
    const raised = await at(page, 'PlayBtn');
    assert.ok(raised.y < play.y, 'Play rises');
    assert.ok((await at(page, 'ShareBtn')).y > (await at(page, 'RankingBtn')).y + 20,
      'the pills in two lines');
    await page.waitForFunction(() => [...document.querySelectorAll('button')]
      .some((b) => b.textContent === 'Large text: on'), null, { timeout: 10000 });
    const out = process.env.NUMBOX_E2E_OUT;
    if (out) await page.screenshot({ path: path.join(out, 'web_title_large_text_390x844.png') });

    await page.reload();
    await titleReady(page);
    await waitFor(page, shows('LargeTextOnBtn') + ' && s.prefs.LargeText === 0');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
