// The site of the web build served by our server, for the browser tests and the web bench (no
// browser library needed): the tests' build (preset web-test), whose page has the test hook.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../../..');
export const site = process.env.NUMBOX_WEB_SITE || path.join(root, 'build/web-test/site');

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
