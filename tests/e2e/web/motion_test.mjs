// Reduced motion in the browser: with no choice of the player's the title's toggle shows the
// page's prefers-reduced-motion and follows it as it changes (a page at rest included); a tap
// stores the player's word under "ReduceMotion", which then holds whatever the page says, and
// the next visit reads it back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { phone } from './browser.mjs';
import { servedSite } from './served_site.mjs';
import { state, waitFor, watchErrors, tapControl, titleReady, settled } from './game_page.mjs';

const server = servedSite();

const shows = (name) => `s.controls.includes('${name}')`;

test('the motion toggle follows prefers-reduced-motion until tapped, then keeps the tap', async () => {
  const { page, close } = await phone({ width: 390, height: 844 });
  try {
    const errors = watchErrors(page);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.goto(server.url + '?lang=en');
    await titleReady(page);
    await waitFor(page, shows('ReduceMotionOnBtn'));
    assert.equal((await state(page)).prefs.ReduceMotion, undefined, 'nothing stored by itself');

    // Live, on a title at rest.
    await settled(page);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await waitFor(page, shows('ReduceMotionOffBtn'));
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await waitFor(page, shows('ReduceMotionOnBtn'));

    // The player's word over the page's.
    await tapControl(page, 'ReduceMotionOnBtn');
    await waitFor(page, shows('ReduceMotionOffBtn') + ' && s.prefs.ReduceMotion === 1');
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await settled(page);
    assert.ok((await state(page)).controls.includes('ReduceMotionOffBtn'), 'the tap holds');
    await tapControl(page, 'ReduceMotionOffBtn');
    await waitFor(page, shows('ReduceMotionOnBtn') + ' && s.prefs.ReduceMotion === 0');

    // Kept for the next visit, whatever the page says then.
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await page.reload();
    await titleReady(page);
    await waitFor(page, shows('ReduceMotionOnBtn') + ' && s.prefs.ReduceMotion === 0');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
