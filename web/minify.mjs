// Writes a file of the page without its comments and the blanks it can do without, for
// build_page.py to lay out: node minify.mjs ACORN KIND < FILE > FILE.min, ACORN the path of
// acorn's CommonJS build (Debian's node-acorn) and KIND "script" (the page's script, the service
// worker) or "style" (its style sheet). A script is cut into acorn's tokens and written back
// with no more than it takes between two of them; the result must parse to the same program, or
// nothing is written and it exits 1. A style sheet keeps its strings as written.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [acornPath, kind] = process.argv.slice(2);
if (!acornPath || !['script', 'style'].includes(kind)) {
  console.error('usage: node minify.mjs ACORN script|style < FILE');
  process.exit(2);
}
const acorn = createRequire(import.meta.url)(acornPath);
const source = readFileSync(0, 'utf8');
const options = { ecmaVersion: 'latest', sourceType: 'module' };

// A line end stays where an automatic semicolon could stand for it: after any token but one
// that cannot end a statement, before any but one that cannot begin one.
const ends = new Set(['{', '(', '[', ',', ';', ':', '=', '?', '=>', '.', '?.', '...', '+', '-', '*',
  '/', '%', '<', '>', '<=', '>=', '==', '!=', '===', '!==', '&&', '||', '??', '!', '&', '|', '^',
  '+=', '-=', '*=', '/=', '??=', '||=', '&&=']);
const begins = new Set([')', ']', '}', ',', ';', ':', '.', '?.', '?', '=', '=>', '===', '!==',
  '==', '!=', '&&', '||', '??', '<=', '>=', '+=', '-=', '??=']);
const word = (c) => /[\w$\\]/.test(c ?? '');

function minifiedScript() {
  let written = '';
  let before = null;
  for (const token of acorn.tokenizer(source, options)) {
    const text = source.slice(token.start, token.end);
    if (before !== null) {
      const gap = source.slice(before.end, token.start).replace(/\/\/[^\n]*|\/\*[^]*?\*\//g, (c) => (c.includes('\n') ? '\n' : ' '));
      const last = written.at(-1);
      const previous = source.slice(before.start, before.end);
      if (gap.includes('\n') && !ends.has(previous) && !begins.has(text)) written += '\n';
      // Two words, two signs that would read as one ("a - -b", "a / /b/"), or a number and
      // the point of a member ("1 .toString()").
      else if ((word(last) && word(text[0])) || ('+-/'.includes(last) && last === text[0])
        || (/\d/.test(last) && text[0] === '.')) written += ' ';
    }
    written += text;
    before = token;
  }
  const shape = (program) => JSON.stringify(program, (key, value) =>
    (['start', 'end', 'loc', 'range', 'raw'].includes(key) ? undefined : value));
  if (shape(acorn.parse(source, options)) !== shape(acorn.parse(written, options))) {
    console.error('minify.mjs: the script written without its blanks is another program');
    process.exit(1);
  }
  return `${written}\n`;
}

/// The style sheet with its comments gone, each run of blanks one blank, and none beside the
/// marks that need none: braces, semicolons, commas, a child combinator and after a colon
/// (before one it may part a descendant from a pseudo-class, and stays); none before a brace
/// that closes a rule either.
function minifiedStyle() {
  const parts = source.split(/("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')/);
  const written = parts.map((part, i) => (i % 2 === 1 ? part : part
    .replace(/\/\*[^]*?\*\//g, ' ')
    .replace(/\s+/g, ' ')
    .replace(/ ?([{};,>]) ?/g, '$1')
    .replace(/: /g, ':')
    .replace(/;}/g, '}'))).join('');
  return `${written.trim()}\n`;
}

process.stdout.write(kind === 'script' ? minifiedScript() : minifiedStyle());
