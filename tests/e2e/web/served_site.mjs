// The built site served to one test file: up before its first test, down after its last. The
// object it gives takes the server's `url` once the site is up.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, site } from './site_server.mjs';

export function servedSite() {
  const served = {};
  before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'numbox.wasm')), 'no web build in ' + site);
    Object.assign(served, await serve());
  });
  after(() => served.stop && served.stop());
  return served;
}
