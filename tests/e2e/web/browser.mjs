// Shared by the web e2e test and the web bench: Debian's Chromium started through
// playwright-core in a phone-sized, touch-enabled page (the site's server is site_server.mjs).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export { root, site, serve } from './site_server.mjs';

export function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// A fresh profile each time: nothing saved by an earlier run is seen. With `serviceWorkers:
// 'block'` the page has no offline worker, so page.route sees every request it makes.
export async function phone({ width = 360, height = 640, scale = 2, serviceWorkers = 'allow' } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numbox-chromium-'));
  const args = ['--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
    serviceWorkers,
  });
  const page = context.pages()[0] || await context.newPage();
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, close };
}
