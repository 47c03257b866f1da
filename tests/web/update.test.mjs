// The service worker's updates: from a host that lets the browser keep every file for an hour, a
// new version of the page is shown on the visit after it is put there, and it deletes only its
// own older cache: not another copy's of the same origin under another path, nor another app's.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';

import { launch, paths, serve } from './harness.mjs';

const { site } = paths();
const sources = fileURLToPath(new URL('../../web/', import.meta.url));
const manual = fileURLToPath(new URL('../../docs/sawangles.1', import.meta.url));
const rings = fileURLToPath(new URL('../../examples/rings/bowl.rings', import.meta.url));
// Debian's acorn, with which minify.mjs writes the page's script: NODE_PATH names its folder.
const acorn = createRequire(import.meta.url).resolve('acorn');

test('a new version reaches a returning visitor, and only its own old cache goes', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'sawangles-update-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  // The host: the page at its root, and another copy of it under /other/.
  const root = join(folder, 'site');
  cpSync(site, root, { recursive: true });
  cpSync(site, join(root, 'other'), { recursive: true });
  const server = await serve(root, { headers: { 'Cache-Control': 'max-age=3600' } });
  t.after(() => server.close());
  const browser = await launch();
  t.after(() => browser.close());
  const context = await browser.newContext();
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  const cacheNames = () => page.evaluate(() => caches.keys());
  const controlled = () => page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await page.goto(`${server.origin}/other/`);
  await controlled();
  await page.evaluate(() => caches.open('another-app')
    .then((cache) => cache.put('/another-app', new Response('its own'))));
  const others = await cacheNames();
  await page.goto(`${server.origin}/`);
  await controlled();
  const first = (await cacheNames()).filter((name) => !others.includes(name));
  assert.equal(first.length, 1, 'the page at the root has a cache of its own');

  // The next version, laid out as the build does, from sources whose page says so.
  const changed = join(folder, 'sources');
  cpSync(sources, changed, { recursive: true });
  const index = join(changed, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8')
    .replace(/<body[^>]*>/, '$&\n<p id="new-version">The new version</p>'));
  const workerBefore = readFileSync(join(root, 'sw.js'), 'utf8');
  // The form's fields, from the module as the build takes them: the page's, unzipped.
  const module = join(folder, 'sawangles.wasm');
  writeFileSync(module, gunzipSync(readFileSync(join(root, 'sawangles.wasm.gz'))));
  const fields = spawnSync(process.execPath, [join(changed, 'fields.mjs'), module], { encoding: 'utf8' });
  assert.equal(fields.status, 0, fields.stderr);
  writeFileSync(join(folder, 'fields.json'), fields.stdout);
  const built = spawnSync('python3', [join(changed, 'build_page.py'), changed, manual, root,
    join(folder, 'fields.json'), rings, module, process.execPath, acorn], { encoding: 'utf8' });
  assert.equal(built.status, 0, built.stderr);
  assert.notEqual(readFileSync(join(root, 'sw.js'), 'utf8'), workerBefore);

  // The old worker answers this visit; the new one takes over and the page reloads into it.
  await page.goto(`${server.origin}/?view=settings`);
  await page.waitForSelector('#new-version');
  await page.waitForSelector('[data-value="miter_gauge"]');
  const names = await cacheNames();
  assert.ok(!names.includes(first[0]), `the old cache is gone: ${names}`);
  for (const name of others) assert.ok(names.includes(name), `${name} is kept: ${names}`);
  assert.equal(names.length, others.length + 1, `${names}`);

  // The other copy still works offline, at its own version.
  await context.setOffline(true);
  await page.goto(`${server.origin}/other/?view=settings&sides=8&slope=45`);
  await page.waitForSelector('[data-value="miter_gauge"]');
  assert.equal(await page.locator('#new-version').count(), 0);
  assert.deepEqual(failures, []);
});
