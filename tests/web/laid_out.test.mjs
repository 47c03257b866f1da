// The page's files as build_page.py lays them out, without their comments and the blanks that
// nothing needs (web/minify.mjs): the page's script and the service worker parse to the same
// programs as their sources, its style sheet to the same rules in the browser; and the
// minifier's table of the constructs where a blank or a line end matters.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch, paths } from './harness.mjs';

const { site } = paths();
const sources = fileURLToPath(new URL('../../web/', import.meta.url));
// Debian's acorn, which Emscripten's optimiser uses too: NODE_PATH names its folder.
const acorn = createRequire(import.meta.url)('acorn');
const acornPath = createRequire(import.meta.url).resolve('acorn');
const page = readFileSync(join(site, 'index.html'), 'utf8');
const source = (name) => readFileSync(join(sources, name), 'utf8');

/// A script's program as acorn parses it, without where each node stands in the text.
function program(text) {
  const tree = acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'module' });
  return JSON.parse(JSON.stringify(tree, (key, value) => (['start', 'end'].includes(key) ? undefined : value)));
}

/// What minify.mjs makes of `text` as a script.
function minified(text) {
  const done = spawnSync(process.execPath, [join(sources, 'minify.mjs'), acornPath, 'script'], { input: text, encoding: 'utf8' });
  assert.equal(done.status, 0, done.stderr);
  return done.stdout;
}

test('the page\'s script and the service worker are their sources\' programs', () => {
  const script = page.match(/<script type="module" blocking="render">\n(.*?)<\/script>/s)[1];
  assert.deepEqual(program(script), program(source('app.js')));
  assert.ok(script.length < 0.75 * source('app.js').length, `${script.length} bytes`);
  // The worker, its version and files as the build fills them in.
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  const [, version] = worker.match(/const version='(\w+)'/);
  const [, files] = worker.match(/const files=(\[.*?\]);/);
  assert.deepEqual(program(worker), program(source('sw.js').replace('@VERSION@', version).replace('@FILES@', files)));
});

test('the page\'s style sheet has the rules of its source', async () => {
  const browser = await launch();
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.setContent(page.replace(/<script\b.*?<\/script>/gs, ''));
  const rules = (sheet) => tab.evaluate((text) => {
    const style = document.createElement('style');
    style.textContent = text;
    document.head.append(style);
    const texts = [...style.sheet.cssRules].map((rule) => rule.cssText);
    style.remove();
    return texts;
  }, sheet);
  const laidOut = page.match(/<style>\n(.*?)<\/style>/s)[1];
  assert.deepEqual(await rules(laidOut), await rules(source('style.css')));
  await browser.close();
});

test('a line end stays where it ends a statement, a blank where two tokens would run together', () => {
  const cases = [
    ['i++\nnext()', 'i++\nnext()'],          // a line end that ends a statement
    ['const a = b\n(c)', 'const a=b\n(c)'],  // kept, though here it ends none
    ['x = [\n  1,\n  2,\n]', 'x=[1,2,]'],    // within brackets and after commas, none
    ['a = b\n  .c()', 'a=b.c()'],            // a call chain's next link
    ['a - -b + +c', 'a- -b+ +c'],            // signs that would make a decrement
    ['() => { return /x\\/y/.test(s) / 2 }', '()=>{return/x\\/y/.test(s)/2}'],  // a regular expression, then a division
    ['s.replace(/[/]/g, "//") // a comment', 's.replace(/[/]/g,"//")'],  // slashes in a class and a string
    ['`a ${ {b: 1}.b } // c ${`d`}`', '`a ${{b:1}.b} // c ${`d`}`'],  // a template's braces and text
    ['1 .toString()', '1 .toString()'],      // a number's point
    ['/* a\n b */ x', 'x'],
  ];
  for (const [text, expected] of cases) {
    assert.equal(minified(text), `${expected}\n`, text);
    assert.deepEqual(program(minified(text)), program(text), text);
  }
});
