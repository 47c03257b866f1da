// Writes the page's script without its comments and the blanks it can do without, for
// build_page.py to lay into the page: node minify.mjs ACORN SCRIPT > SCRIPT.min, ACORN the path
// of acorn's CommonJS build (Debian's node-acorn). The script is cut into acorn's tokens and
// written back with no more than it takes between two of them; the result must parse to the
// same program, or nothing is written and it exits 1.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [acornPath, scriptPath] = process.argv.slice(2);
if (!acornPath || !scriptPath) {
  console.error('usage: node minify.mjs ACORN SCRIPT');
  process.exit(2);
}
const acorn = createRequire(import.meta.url)(acornPath);
const source = readFileSync(scriptPath, 'utf8');
const options = { ecmaVersion: 'latest', sourceType: 'module' };

// A line end stays where an automatic semicolon could stand for it: after any token but one
// that cannot end a statement, before any but one that cannot begin one.
const ends = new Set(['{', '(', '[', ',', ';', ':', '=', '?', '=>', '.', '?.', '...', '+', '-', '*',
  '/', '%', '<', '>', '<=', '>=', '==', '!=', '===', '!==', '&&', '||', '??', '!', '&', '|', '^',
  '+=', '-=', '*=', '/=', '??=', '||=', '&&=']);
const begins = new Set([')', ']', '}', ',', ';', ':', '.', '?.', '?', '=', '=>', '===', '!==',
  '==', '!=', '&&', '||', '??', '<=', '>=', '+=', '-=', '??=']);
const word = (c) => /[\w$\\]/.test(c ?? '');

let written = '';
let before = null;
for (const token of acorn.tokenizer(source, options)) {
  const text = source.slice(token.start, token.end);
  if (before !== null) {
    const gap = source.slice(before.end, token.start).replace(/\/\/[^\n]*|\/\*[^]*?\*\//g, (c) => (c.includes('\n') ? '\n' : ' '));
    const last = written.at(-1);
    const previous = source.slice(before.start, before.end);
    if (gap.includes('\n') && !ends.has(previous) && !begins.has(text)) written += '\n';
    // Two words, or two signs that would read as one ("a - -b", "a / /b/").
    else if ((word(last) && word(text[0])) || ('+-/'.includes(last) && last === text[0])) written += ' ';
  }
  written += text;
  before = token;
}

const shape = (program) => JSON.stringify(program, (key, value) =>
  (['start', 'end', 'loc', 'range', 'raw'].includes(key) ? undefined : value));
if (shape(acorn.parse(source, options)) !== shape(acorn.parse(written, options))) {
  console.error(`minify.mjs: ${scriptPath} written without its blanks is another program`);
  process.exit(1);
}
process.stdout.write(`${written}\n`);
