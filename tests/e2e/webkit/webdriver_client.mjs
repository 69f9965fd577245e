// The page in WebKitGTK's MiniBrowser, driven by WebKitWebDriver over the standard WebDriver
// protocol (plain HTTP and JSON), under an Xvfb display of its own. Everything started here runs
// in a process group of its own and is ended by its id.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';

export const driverPath = '/usr/bin/WebKitWebDriver';
export const browserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Why this machine cannot run the browser, or null.
export function missingBrowser() {
  for (const file of [driverPath, browserPath, '/usr/bin/Xvfb']) {
    if (!fs.existsSync(file)) return file + ' is not installed';
  }
  return null;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function group(command, args, env) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], detached: true, env });
  child.output = '';
  const keep = (chunk) => { child.output = (child.output + chunk).slice(-20000); };
  child.stdout.on('data', keep);
  child.stderr.on('data', keep);
  child.end = () => {
    try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone already */ }
  };
  return child;
}

// Xvfb picks a free display and tells its number through a pipe.
function display(width, height) {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
      '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], detached: true });
    let number = '';
    x.on('error', reject);
    x.on('exit', (code) => reject(new Error('Xvfb stopped: ' + code)));
    x.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ display: ':' + number.trim(), end: () => x.kill() });
    });
  });
}

// The driver's answer for a session the page's crash has ended.
export class PageCrashed extends Error {}

// A browser window showing `url`, `width` x `height` CSS pixels inside. `env` adds to the
// browser's environment (GALLIUM_DRIVER=softpipe picks Mesa's other software driver).
export async function webkit({ width = 390, height = 844, env = {} } = {}) {
  const screen = await display(1920, 1200);
  const port = await freePort();
  const driver = group(driverPath, ['--port=' + port],
    { ...process.env, ...env, DISPLAY: screen.display });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const r = await fetch(base + path, {
      method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await r.json();
    if (r.ok) return answer.value;
    const { error, message } = answer.value || {};
    const text = `WebDriver ${method} ${path}: ${error}: ${message}`;
    // A crashed page ends the session, or leaves a script's answer unreadable.
    if (error === 'invalid session id' || /CRASHED/.test(driver.output)) {
      throw new PageCrashed(text + '\n' + crashLines());
    }
    throw new Error(text);
  };
  const crashLines = () => driver.output.split('\n').filter((l) => /CRASH|rror/.test(l)).join('\n');
  let session = null;
  const end = async () => {
    if (session) await call('DELETE', `/session/${session}`).catch(() => {});
    driver.end();
    screen.end();
  };
  try {
    for (let tries = 0; ; ++tries) {
      try {
        await fetch(base + '/status');
        break;
      } catch (e) {
        if (tries > 200) throw e;
        await new Promise((next) => setTimeout(next, 25));
      }
    }
    session = (await call('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: browserPath, args: ['--automation'] },
        },
      },
    })).sessionId;
  } catch (e) {
    await end();
    throw e;
  }
  const at = (method, path, body) => call(method, `/session/${session}${path}`, body);
  const page = {
    crashLines,
    go: (url) => at('POST', '/url', { url }),
    // `body` is a function body; its arguments are `arguments[0]`...
    run: (body, ...args) => at('POST', '/execute/sync', { script: body, args }),
    // The last argument is the callback the body calls with its result.
    runAsync: (body, ...args) => at('POST', '/execute/async', { script: body, args }),
    screenshot: async () => Buffer.from(await at('GET', '/screenshot'), 'base64'),
    actions: (sources) => at('POST', '/actions', { actions: sources }),
    // The window's outer size for `width` x `height` inside.
    fit: async (w, h) => {
      await at('POST', '/window/rect', { width: w, height: h });
      const [iw, ih] = await page.run('return [innerWidth, innerHeight];');
      await at('POST', '/window/rect', { width: 2 * w - iw, height: 2 * h - ih });
    },
    end,
  };
  await page.fit(width, height);
  return page;
}
