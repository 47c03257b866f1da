// What the browser tests and the budget script share: the page's folder served on the loopback
// address, Debian's chromium driven by Playwright, and the commands run with piped answers.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.gz': 'application/gzip',
};

/// Serves `folder` as a static host does, on 127.0.0.1 at a free port; resolves to its origin
/// and a close function. `headers` go with every file, in place of the ones of the same name,
/// or where it is a function, those it gives for the file's path.
export async function serve(folder, { headers = {} } = {}) {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = join(folder, normalize(path));
    let body;
    try {
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    // No caching between loads: each load of the budget fetches everything anew.
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-store', ...(typeof headers === 'function' ? headers(file) : headers) });
    response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((done) => server.close(done)),
  };
}

/// Debian's chromium, headless; Playwright downloads no browser of its own.
export function launch() {
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox'] });
}

/// The built page's folder and the native programs' paths, as tools/test-web hands them over.
export function paths() {
  const site = process.env.SAWANGLES_SITE;
  const list = process.env.SAWANGLES_PROGRAMS;
  if (!site || !list) throw new Error('SAWANGLES_SITE and SAWANGLES_PROGRAMS must be set (tools/test-web sets them)');
  const programs = Object.fromEntries(readFileSync(list, 'utf8').split('\n').filter(Boolean)
    .map((line) => line.split(' ', 2)));
  return { site, programs };
}

/// A program's standard output for `args` and the answer lines `answers`, run in folder `cwd`
/// (the tests' own by default); its standard error and status too.
export function run(program, args = [], answers = [], cwd = undefined) {
  const done = spawnSync(program, args, { input: answers.map((a) => `${a}\n`).join(''),
    encoding: 'utf8', cwd });
  return { stdout: done.stdout, stderr: done.stderr, status: done.status };
}
