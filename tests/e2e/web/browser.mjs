// Shared by the web e2e test and the web bench: the site served by our server, and Debian's
// Chromium started through playwright-core in a phone-sized, touch-enabled page.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../../..');
export const site = process.env.NUMBOX_WEB_SITE || path.join(root, 'build/web/site');

// Starts backends/web/serve.py on a free port, under Debian's Python (which has its brotli);
// resolves to { url, stop, traffic }. With `traffic`, every answer's path, status and body bytes
// sent are collected in `traffic`.
export function serve(directory = site, { traffic = false } = {}) {
  return new Promise((resolve, reject) => {
    const args = [path.join(root, 'backends/web/serve.py'), directory, '--port', '0', '--quiet'];
    if (traffic) args.push('--traffic');
    const server = spawn('/usr/bin/python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
    const answers = [];
    let out = '';
    let url = null;
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the web server stopped: ' + code)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      let nl;
      while ((nl = out.indexOf('\n')) >= 0) {
        const line = out.slice(0, nl);
        out = out.slice(nl + 1);
        const m = line.match(/serving (http:\/\/\S+)/);
        if (m && !url) {
          url = m[1];
          resolve({ url, stop: () => server.kill(), traffic: answers });
        } else if (line.startsWith('{')) {
          answers.push(JSON.parse(line));
        }
      }
    });
  });
}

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
