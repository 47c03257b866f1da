// The page's budgets, measured in Debian's chromium on the loopback address:
// - the bytes of everything the page loads, as its files hold them and with no compression of a
//   host's: every file its service worker keeps, which is every file the page has (at most
//   200 KiB; the module as the build gzipped it, whose size unzipped is said too), and those of
//   its first view;
// - the median, over 20 loads each in a fresh browser context (no cache, no service worker), of
//   the time from navigation to the first result on the screen (the page's mark
//   'first-result-shown'), beside the time a page of the same size with no script takes to
//   paint its result (Element Timing; at most 2 times).
// usage: node bench/web_budget.mjs SITE_DIR [--time-too]   (tools/test-web builds build-web/web)
// Exits 1 when the bytes pass their budget, or with --time-too the time its own: times on a
// machine that runs other work besides wander by a fifth from one run to the next.
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gunzipSync } from 'node:zlib';
import { join } from 'node:path';

import { launch, serve } from '../tests/web/harness.mjs';

const budgetBytes = 200 * 1024;
const budgetRatio = 2;
const loads = 20;

const [site, flag] = process.argv.slice(2);
if (!site || (flag && flag !== '--time-too')) {
  console.error('usage: node bench/web_budget.mjs SITE_DIR [--time-too]');
  process.exit(2);
}

// Every file the service worker caches, and the worker itself.
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
const cached = JSON.parse(worker.match(/const files ?= ?(\[.*?\]);/)[1]).filter((name) => name !== './');
const allBytes = [...cached, 'sw.js'].reduce((sum, name) => sum + statSync(join(site, name)).size, 0);

const browser = await launch();
const server = await serve(site);

/// One load in a fresh context: the milliseconds from navigation to `ready`, and the bytes
/// that the page loaded before it.
async function load(url, ready) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const figures = await page.evaluate(ready);
  await context.close();
  return figures;
}

/// When the page's first result was painted: its mark 'first-result-shown'.
const shown = () => new Promise((done) => {
  const look = () => {
    const [mark] = performance.getEntriesByName('first-result-shown');
    if (!mark) return setTimeout(look, 5);
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    done({ ms: mark.startTime, bytes: entries.reduce((sum, e) => sum + e.decodedBodySize, 0) });
  };
  look();
});

/// When the page with no script painted its result, by Element Timing: the same moment.
const painted = () => new Promise((done) => {
  new PerformanceObserver((list) => {
    const [entry] = list.getEntries().filter((e) => e.identifier === 'first-result');
    if (entry) done({ ms: entry.renderTime, bytes: performance.getEntriesByType('navigation')[0].decodedBodySize });
  }).observe({ type: 'element', buffered: true });
});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
};

// The page, and a page of the same size as its first view loads, all of it HTML with no
// script; loaded in turn, so that whatever else the machine does weighs on both alike, after
// one load of each to warm the browser.
const pageUrl = `${server.origin}/?view=settings&sides=6&slope=80`;
const firstViewBytes = (await load(pageUrl, shown)).bytes;
const folder = mkdtempSync(join(tmpdir(), 'web-budget-'));
const head = '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Same size</title></head><body><p elementtiming="first-result">Miter gauge angle = 84.2749 deg</p><p hidden>';
const tail = '</p></body></html>';
writeFileSync(join(folder, 'index.html'), head + 'x'.repeat(Math.max(0, firstViewBytes - head.length - tail.length)) + tail);
const still = await serve(folder);
await load(`${still.origin}/`, painted);
const pageLoads = [];
const stillLoads = [];
for (let i = 0; i < loads; ++i) {
  pageLoads.push(await load(pageUrl, shown));
  stillLoads.push(await load(`${still.origin}/`, painted));
}
await still.close();
rmSync(folder, { recursive: true });
await server.close();
await browser.close();

const pageMs = median(pageLoads.map((l) => l.ms));
const stillMs = median(stillLoads.map((l) => l.ms));
const ratio = pageMs / stillMs;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
console.log(`every file of the page: ${kib(allBytes)} (${allBytes} bytes; budget ${kib(budgetBytes)})`);
for (const name of cached.filter((file) => file.endsWith('.gz')))
  console.log(`${name} unzipped: ${kib(gunzipSync(readFileSync(join(site, name))).length)}`);
console.log(`loaded by the first view: ${kib(firstViewBytes)}`);
console.log(`first result painted, median of ${loads} loads: ${pageMs.toFixed(1)} ms`);
console.log(`a page of the same size with no script, its result painted: ${stillMs.toFixed(1)} ms`);
console.log(`ratio: ${ratio.toFixed(2)} (budget ${budgetRatio})`);
if (allBytes > budgetBytes) console.log('the bytes pass their budget');
if (ratio > budgetRatio) console.log('the time passes its budget');
const missed = allBytes > budgetBytes || (flag === '--time-too' && ratio > budgetRatio);
process.exit(missed ? 1 : 0);
