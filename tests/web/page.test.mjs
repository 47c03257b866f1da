// The page in Debian's chromium: every figure it shows against what the commands print for the
// same answers, refused entries against the commands' refusals, one table of awkward entries in
// every kind of field, the lengths' defaults in each unit, the first answer on a phone's first
// screen, links and history, offline, the keyboard, the WCAG 2.1 AA scan, phone and desktop
// sizes; the user's own saw kept, carried by a link, and read by every view as the commands read
// a saw file; with screenshots and the printed chart to look at.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch, paths, run, serve } from './harness.mjs';

const { site, programs } = paths();
const shots = process.env.SAWANGLES_SCREENSHOTS;  // where screenshots go, when asked for
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const phone = { width: 360, height: 740 };
const examples = fileURLToPath(new URL('../../examples/rings/', import.meta.url));

let server;
let browser;
before(async () => {
  server = await serve(site);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

/// A fresh page at `query`, its module loaded and the view worked out once: a result or a
/// refusal is announced in the status line (the manual has neither).
async function open(query = '', options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.setDefaultTimeout(5000);
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  await page.goto(`${server.origin}/${query}`);
  await page.waitForFunction(() => document.body.dataset.current === 'manual'
    || document.getElementById('status').textContent !== '');
  return { page, context, failures };
}

/// The same page at another address, as back and forward take it there: one module for every
/// address visited, so that what one entry leaves in its memory meets the next.
async function visit(page, query) {
  await page.evaluate((address) => {
    history.pushState(null, '', address);
    dispatchEvent(new PopStateEvent('popstate'));
  }, query);
}

const current = '[data-view]:not([hidden])';

// ---------------------------------------------------------------------------------------------
// What the commands print, and what the page shows, in the same terms.

/// The three settings as sawangles prints them for the answers, by the page's names.
function sawanglesSettings(sides, slope) {
  const { stdout } = run(programs.sawangles, [], [sides, slope]);
  const named = { 'Miter gauge angle': 'miter_gauge', 'Blade tilt (mitered)': 'mitered_tilt',
    'Blade tilt (butted)': 'butted_tilt' };
  const settings = {};
  for (const [, label, number] of stdout.matchAll(/^(.*) = (\S+) deg$/gm))
    if (named[label]) settings[named[label]] = number;
  assert.equal(Object.keys(settings).length, 3, stdout);
  return settings;
}

async function shownValues(page) {
  return page.$$eval(`${current} [data-results] [data-value]`, (elements) =>
    Object.fromEntries(elements.map((e) => [e.dataset.value, e.textContent])));
}

async function chartText(page) {
  return page.$eval('[data-chart]', async (image) => (await fetch(image.src)).text());
}

/// sawcuts' list after its prompts: the lines "LABEL = VALUE UNIT (FRACTION)", and the rest of
/// each paragraph (headings, sentences, notes) with its line ends turned into spaces.
function sawcutsList(answers, args = []) {
  const printed = run(programs.sawcuts, args, answers);
  assert.equal(printed.status, 0, `sawcuts ${JSON.stringify(answers)}: ${printed.stderr}`);
  const list = printed.stdout.slice(printed.stdout.indexOf('\nUnits = ') + 1);
  const rows = [];
  const prose = [];
  for (const paragraph of list.trimEnd().split('\n\n')) {
    const words = [];
    for (const line of paragraph.split('\n'))
      (/^[^=]+ = \S+( [a-z]+)?( \(\S+\))?$/.test(line) ? rows : words).push(line);
    prose.push(words.join(' '));
  }
  return { rows, prose };
}

/// The cut list as the page shows it: each row of its tables in sawcuts' form, from the row's
/// label, its value's output, its unit and the output of its sixty-fourths or a dial's mark,
/// and as it reads;
/// its headings, sentences and notes; its tables by name.
async function shownList(page) {
  return page.$eval('[data-view="cuts"] [data-results]', (results) => ({
    name: results.dataset.value,
    tables: [...results.querySelectorAll('table')].map((t) => t.dataset.part ?? `joint ${t.dataset.joint}`),
    rows: [...results.querySelectorAll('tr')].filter((tr) => tr.querySelector('th[scope="row"]')).map((tr) => {
      const cell = tr.querySelector('td');
      const value = cell.querySelector('output[data-value]:not(:is([data-value="sixty_fourths"], [data-value="dial_mark"]))');
      const unit = cell.querySelector('.unit')?.textContent.trim();
      const aside = cell.querySelector('output:is([data-value="sixty_fourths"], [data-value="dial_mark"])')?.textContent;
      return `${tr.querySelector('th').textContent} = ${value?.textContent}${unit ? ` ${unit}` : ''}${aside ? `${value?.textContent ? ' ' : ''}(${aside})` : ''}`;
    }),
    texts: [...results.querySelectorAll('tr')].filter((tr) => tr.querySelector('th[scope="row"]'))
      .map((tr) => `${tr.querySelector('th').textContent} = ${tr.querySelector('td').textContent}`),
    prose: [...results.querySelectorAll('caption, td.prose, p.note')].map((e) => e.textContent),
    notes: [...results.querySelectorAll('p.note')].map((e) => e.textContent),
  }));
}

/// The page's cut list is sawcuts' for the same answers (and options): the same rows, and every
/// sentence of sawcuts' text once in the page's words, nothing left over.
async function expectCutList(page, answers, args = []) {
  const shown = await shownList(page);
  const printed = sawcutsList(answers, args);
  const what = `sawcuts ${args.join(' ')} ${JSON.stringify(answers)}`;
  assert.equal(shown.name, 'cut_list');
  assert.deepEqual(shown.tables, ['settings', 'boards', 'joint mitered', 'joint butted', 'measures'], what);
  assert.deepEqual([...shown.rows].sort(), [...printed.rows].sort(), what);
  assert.deepEqual(shown.texts, shown.rows, `${what}: each row reads as its outputs`);
  let rest = printed.prose.join('\n');
  for (const words of [...shown.prose].sort((a, b) => b.length - a.length)) {
    assert.ok(rest.includes(words), `'${words}' in ${what}`);
    rest = rest.replace(words, ' ');
  }
  assert.match(rest, /^\s*$/, `left of ${what}`);
  assert.equal(shown.notes.some((note) => note.startsWith('none: ')),
    printed.prose.some((words) => words.includes('none: ')), what);
}

/// The rows of a view's tables of one column as sawcuts' and sawrings' text writes them, "LABEL
/// = VALUE UNIT (ASIDE)": a row's label, its value's output, its unit and the output of its
/// sixty-fourths; and every caption, heading, sentence and note of its results.
async function shownRows(page, view) {
  return page.$eval(`[data-view="${view}"] [data-results]`, (results) => ({
    rows: [...results.querySelectorAll('table.list tr')].filter((tr) => tr.querySelector('th[scope="row"]')).map((tr) => {
      const cell = tr.querySelector('td');
      const value = cell.querySelector('output:not([data-value="sixty_fourths"])').textContent;
      const unit = cell.querySelector('.unit')?.textContent.trim();
      const aside = cell.querySelector('output[data-value="sixty_fourths"]')?.textContent;
      return `${tr.querySelector('th').textContent} = ${value}${unit ? ` ${unit}` : ''}${aside ? ` (${aside})` : ''}`;
    }),
    words: [...results.querySelectorAll('h3, caption, td.prose, p.note')].map((e) => e.textContent),
  }));
}

/// The page's rows and words are the text's: each row a line of it, but those the page has
/// beyond the text (`beyond`), each sentence in it.
async function expectTextOf(page, view, text, what, beyond = []) {
  const shown = await shownRows(page, view);
  const lines = text.split('\n');
  for (const row of shown.rows) assert.ok(lines.includes(row) || beyond.includes(row), `'${row}' in ${what}`);
  const flowing = text.replace(/\s+/g, ' ');
  for (const words of shown.words) assert.ok(flowing.includes(words), `'${words}' in ${what}`);
}

/// A plan's cut list as the page shows it, by sawcuts' CSV names: each board's cells
/// ("A/mitered/bottom_edge"), each end's ("A/mitered/left_tilt", and the text's words
/// "A/mitered/left_edge_on_gauge"), each plank's lengths ("plank 1/mitered"); a thousand's comma
/// left out, as the CSV leaves it.
async function shownPlan(page) {
  return page.$eval('[data-view="cuts"] [data-results]', (results) => {
    const cells = {};
    const values = (element) => element.querySelectorAll('output[data-value]:not([data-value="sixty_fourths"])');
    for (const group of results.querySelectorAll('.group')) {
      const board = group.querySelector('table[data-board]').dataset.board;
      for (const cell of group.querySelectorAll('td')) {
        const table = cell.closest('table').dataset;
        for (const value of values(cell)) {
          const key = table.board ? `${board}/${cell.dataset.joint}/${value.dataset.value}`
            : `${board}/${table.joint}/${cell.dataset.end}_${value.dataset.value}`;
          cells[key] = value.textContent.replace(/,/g, '');
        }
      }
    }
    for (const table of results.querySelectorAll('table[data-plank]'))
      for (const value of values(table)) cells[`plank ${table.dataset.plank}/${value.dataset.value}`] = value.textContent.replace(/,/g, '');
    return cells;
  });
}

/// sawcuts' list of a plan by the page's names: its CSV's cells (a plank's length under its
/// plank's name, and the top edge's bevel, which is the bottom's, left out) and its text's
/// words for each end.
function sawcutsPlan(args) {
  const csv = run(programs.sawcuts, [...args, '--format', 'csv']);
  assert.equal(csv.status, 0, `sawcuts ${args.join(' ')}: ${csv.stderr}`);
  const [header, ...lines] = csv.stdout.trimEnd().split('\r\n').map((line) => line.split(','));
  const cells = {};
  for (const line of lines) {
    const field = Object.fromEntries(header.map((name, i) => [name, line[i]]));
    for (const name of header.slice(2).filter((n) => !['edge_bevel_top', 'plank', 'plank_length'].includes(n)))
      if (field[name] !== '') cells[`${field.board}/${field.joint}/${name}`] = field[name];
    cells[`plank ${field.plank}/${field.joint}`] = field.plank_length;
  }
  const words = { 'Edge against the gauge': 'edge_on_gauge', 'Face that comes out the longer': 'longer_face' };
  for (const block of run(programs.sawcuts, args).stdout.split('\n\n')) {
    const [heading, ...rows] = block.split('\n');
    const [, board, joint] = heading.match(/^Board (\w+), (mitered|butted) corners/) ?? [];
    for (const [label, left, right] of rows.map((row) => row.split(/ {2,}/)))
      if (board && words[label]) Object.assign(cells, { [`${board}/${joint}/left_${words[label]}`]: left, [`${board}/${joint}/right_${words[label]}`]: right });
  }
  return cells;
}

/// The page's plan is sawcuts' for the same options: every cell, and each row and sentence of
/// its tables of one column in its text.
async function expectPlan(page, args) {
  const what = `sawcuts ${args.join(' ')}`;
  assert.deepEqual(await shownPlan(page), sawcutsPlan(args), what);
  await expectTextOf(page, 'cuts', run(programs.sawcuts, args).stdout, what);
}

/// sawrings' command line for the rings view's entries: a ring file's text written as the file
/// "rings" into `folder`, the one it runs in, and named as its operand.
function sawringsArgs(entries, folder) {
  const { file, ...options } = entries;
  if (file === undefined) return optionsOf(options);
  writeFileSync(join(folder, 'rings'), file);
  return [...optionsOf(options), 'rings'];
}

/// The page's rings are sawrings' for the same entries: each ring's values its CSV's, every row
/// and sentence in its text, its page the vessel's SVG and each page of templates its own.
async function expectRings(page, entries, folder) {
  const args = sawringsArgs(entries, folder);
  const what = `sawrings ${args.join(' ')}`;
  const csv = run(programs.sawrings, [...args, '--format', 'csv'], [], folder);
  assert.equal(csv.status, 0, `${what}: ${csv.stderr}`);
  const [header, ...rings] = csv.stdout.trimEnd().split('\r\n').map((line) => line.split(','));
  const shown = await page.$$eval('[data-view="rings"] [data-results] .group:has([data-part="cuts"])', (groups) =>
    groups.map((group) => Object.fromEntries([...group.querySelectorAll('[data-value]:not([data-value="sixty_fourths"])')]
      .map((e) => [e.dataset.value, e.textContent.replace(/,/g, '')]))));
  assert.equal(shown.length, rings.length, what);
  rings.forEach((ring, i) => {
    for (const [k, name] of header.entries()) {
      if (name === 'ring') continue;
      const text = name === 'wood' && ring[k] !== '' ? `Wood = ${ring[k]}` : ring[k];
      assert.equal(shown[i][name] ?? '', text, `${what}: ring ${i + 1}'s ${name}`);
    }
  });
  // A flat ring's tilt of 0, which its text leaves out.
  await expectTextOf(page, 'rings', run(programs.sawrings, args, [], folder).stdout, what, ['Tilt = 0 deg']);
  const drawn = await page.$$eval('[data-view="rings"] img', (images) => Promise.all(images.map(async (image) =>
    [image.closest('[data-pages]') ? 'template' : 'vessel', await (await fetch(image.src)).text()])));
  const pages = drawn.filter(([kind]) => kind === 'template').map(([, svg]) => svg);
  assert.deepEqual(drawn.filter(([kind]) => kind === 'vessel').map(([, svg]) => svg),
    [run(programs.sawrings, [...args, '--format', 'svg'], [], folder).stdout], `${what}: the vessel`);
  assert.ok(pages.length > 0, what);
  pages.forEach((svg, i) => assert.equal(svg, run(programs.sawrings, [...args, '--template', '--page', `${i + 1}`], [], folder).stdout,
    `${what}: templates, page ${i + 1}`));
}

/// What the page shows in its corner tables, by table, column and CSV name: "mitered/A/tilt",
/// "flat/left/miter_side".
async function shownCells(page) {
  return page.$$eval(`${current} td [data-value]`, (elements) => Object.fromEntries(
    elements.map((e) => {
      const table = e.closest('table').dataset;
      const cell = e.closest('td').dataset;
      return [`${table.joint ?? table.method}/${cell.board ?? cell.piece}/${e.dataset.value}`, e.textContent];
    })));
}

/// What sawcorner prints for `args`, named as the page names it: its CSV's cuts (the measures
/// left out, which the fields hold; a side left empty, which the page leaves out) and, for
/// boards, its text's words for each board.
function sawcornerCells(args) {
  const csv = run(programs.sawcorner, [...args, '--format', 'csv']);
  assert.equal(csv.status, 0, csv.stderr);
  const [header, ...rows] = csv.stdout.trimEnd().split('\r\n').map((line) => line.split(','));
  const measures = ['joint', 'board', 'method', 'piece', 'slope', 'plan_angle', 'corner', 'spring'];
  const cells = {};
  for (const row of rows) {
    const field = Object.fromEntries(header.map((name, i) => [name, row[i]]));
    for (const name of header.filter((n) => !measures.includes(n) && field[n] !== ''))
      cells[`${field.joint ?? field.method}/${field.board ?? field.piece}/${name}`] = field[name];
  }
  const words = { 'Edge against the gauge': 'edge_on_gauge', 'Face that comes out the longer': 'longer_face' };
  const joints = { 'Mitered corner': 'mitered', 'Butted corner, whichever runs past': 'butted' };
  for (const block of run(programs.sawcorner, args).stdout.split('\n\n')) {
    const [heading, ...lines] = block.split('\n').map((line) => line.split(/ {2,}/));
    const joint = joints[heading[0]];
    for (const [label, a, b] of lines)
      if (joint && words[label]) Object.assign(cells, { [`${joint}/A/${words[label]}`]: a, [`${joint}/B/${words[label]}`]: b });
  }
  return cells;
}

/// The corner's cells are sawcorner's; the measures above the tables are those its text echoes;
/// every caption, heading, label and note of the tables is its own text, and the note of a joint
/// left out stands where its text has it. That joint keeps its caption over its note, where
/// the text has the note alone: the caption is the one the text heads that joint with.
async function expectCorner(page, args) {
  const what = `sawcorner ${args.join(' ')}`;
  assert.deepEqual(await shownCells(page), sawcornerCells(args), what);
  const printed = run(programs.sawcorner, args).stdout;
  assert.equal(await page.textContent(`${current} [data-value="measures"]`), printed.split('\n\n')[1], what);
  const text = printed.replace(/\s+/g, ' ');
  const headings = run(programs.sawcorner, []).stdout.replace(/\s+/g, ' ');
  const words = await page.$$eval(`${current} :is(caption, th, .note)`, (elements) => elements.map((e) =>
    [e.textContent.replace(/\s+/g, ' '), e.matches('caption') && e.closest('.result').querySelector('.note') !== null]));
  for (const [word, leftOut] of words) assert.ok((leftOut ? headings : text).includes(word), `'${word}' in ${what}`);
  assert.equal(await page.locator(`${current} .note`).count(), text.includes('Butted corner: none') ? 1 : 0, what);
  assert.equal(await page.locator(`${current} .result:has(.note) thead`).count(), 0, `${what}: no column heads over no rows`);
}

/// A command's refusal, by the page's names: its message with the program's prefix taken off,
/// and the fields it stands beside: the option it names, or for a refusal of the entries
/// together the view's own place for it (a cut list's form, a corner, a chart's sides and
/// slopes, which fill its page). sawcuts names no option: its message begins with the label of
/// the field it refuses, which `labels` maps to the field's name.
function refusalOf(printed, labels = {}) {
  const [, program, option, message] = printed.stderr.match(/^(\w+): (?:--([\w-]+): )?(.*)\n$/s);
  const label = Object.keys(labels).find((l) => message.startsWith(`${l}: `));
  const beside = option ? [option]
    : { sawcorner: ['corner'], sawchart: ['sides', 'slopes'], sawcuts: [label ? labels[label] : 'form'],
      sawrings: [message.startsWith('rings:') ? 'file' : 'rings'], sawfix: ['fix'] }[program];
  return Object.fromEntries(beside.map((field) => [field, message]));
}

/// The view's messages by field, the names of the inputs marked invalid, and what its results
/// hold.
async function shownRefusal(page) {
  return page.$eval(current, (view) => ({
    errors: Object.fromEntries([...view.querySelectorAll('[data-error]')].filter((e) => e.textContent)
      .map((e) => [e.dataset.error, e.textContent])),
    invalid: [...new Set([...view.querySelectorAll(':is(input, textarea)[aria-invalid="true"]')].map((i) => i.name))].sort(),
    results: view.querySelector('[data-results]').childElementCount,
    text: view.textContent,
    status: document.getElementById('status').textContent,
  }));
}

/// The page refuses as the command did: each message beside its field, the fields' inputs
/// marked invalid and no others, no result, no NaN.
async function expectRefusal(page, expected, what) {
  const shown = await shownRefusal(page);
  assert.deepEqual(shown.errors, expected, what);
  const fields = Object.keys(expected).filter((name) => !['form', 'corner', 'rings', 'fix'].includes(name));
  assert.deepEqual(shown.invalid, fields.sort(), what);
  assert.equal(shown.results, 0, what);
  assert.doesNotMatch(shown.text, /NaN/, what);
  assert.match(shown.status, /^No result: /, what);
}

/// The labels of the cut list's fields, by which sawcuts' messages begin.
async function cutsLabels(page) {
  return page.$$eval('[data-view="cuts"] .field > label[for]', (labels) =>
    Object.fromEntries(labels.map((l) => [l.textContent, document.getElementById(l.htmlFor).name])));
}

const cutsFields = ['units', 'sides', 'slope', 'height', 'width', 'thickness', 'kerf'];

/// sawcuts' answers for the cut list's entries: an empty answer takes the default that its
/// question offers, which is the field's default on the page.
function sawcutsAnswers(entries) {
  return cutsFields.map((name) => entries[name] ?? '');
}

/// Types `entries` into a view's fields (a pair's items in its board A and B fields), every
/// other field at its default, as the view's own address without entries sets them (the cut
/// list's and the rings' in millimetres); a corner's way, a cut list's plan, one ring or a ring
/// file chosen as the entries ask.
async function fillView(page, view, entries) {
  await visit(page, ['cuts', 'rings'].includes(view) ? `?view=${view}&units=mm` : `?view=${view}`);
  if (entries.plan) await page.check(`#cuts-by-${entries.plan}-plan`);
  if ('file' in entries) await page.check('#rings-by-file-file');
  if (entries.open) await page.check('#cuts-sides-open');
  if ('sides' in entries && view === 'corner') await page.check('#corner-by-sides');
  if (('projection' in entries || 'drop' in entries) && view === 'crown') await page.check('#crown-by-projection');
  if (entries.bevel) await page.check(`#crown-bevel-${entries.bevel}`);
  if (entries['from-square']) await page.check('#chart-from-square');
  for (const [name, given] of Object.entries(entries)) {
    if (typeof given !== 'string' && !Array.isArray(given)) continue;
    if (name === 'bevel') continue;
    const inputs = await page.$$eval(`[data-view="${view}"] :is(input, textarea)[name="${name}"]:not(:disabled, [type="hidden"])`,
      (list) => list.map((i) => i.id));
    for (const [item, id] of inputs.entries()) await page.fill(`#${id}`, [given].flat()[item] ?? '');
  }
}

/// The command line that gives sawcorner or sawchart the same entries: a pair's items joined by
/// its comma, board B's left out where it is empty.
function optionsOf(entries) {
  return Object.entries(entries).flatMap(([name, value]) => (value === true ? [`--${name}`]
    : [`--${name}`, [value].flat().filter((item, i) => i === 0 || item !== '').join(',')]));
}

// ---------------------------------------------------------------------------------------------
// Every view's figures against the commands.

describe('Every figure is the command\'s', () => {
  test('the settings are sawangles\' for the same answers, and follow each key typed', async () => {
    // Sides and slope as typed, and as sawangles is answered where it reads them otherwise.
    const cases = [
      ['4', '30'], ['6', '80'], ['6', '22.5'], ['8', '45'], ['5', '15'], ['12', '22.5'],
      ['4', '0'], ['4', '90'], ['3', '90'], ['4', '-30'], ['4', '120'],
      ['3', '60'],        // a mitered tilt past 45: the butted corner is laid outside face up
      ['32767', '89.9999'], ['7', '1e-300'],  // many sides; a slope a hair from flat
      ['6', '-0'],        // takes the slope-0 case
      [' 6 ', '22,5', '22.5'],  // spaces around, and a decimal comma as a phone types it
    ];
    const { page, context, failures } = await open('?view=settings');
    for (const [sides, slope, answer = slope] of cases) {
      await page.fill('#settings-sides', sides);
      await page.fill('#settings-slope', slope);
      assert.deepEqual(await shownValues(page), sawanglesSettings(sides.trim(), answer), `${sides} sides at ${slope}`);
    }
    await page.fill('#settings-slope', '');
    await page.locator('#settings-slope').pressSequentially('80');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '80'));
    await page.locator('#settings-slope').press('Backspace');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '8'));
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('the cut list is sawcuts\' for the same answers, row by row and sentence by sentence', async () => {
    const cases = [
      {},  // the fields' defaults, which are sawcuts'
      { units: 'in', sides: '6', slope: '90', height: '12', width: '24', thickness: '3/4', kerf: '1/8' },
      { units: 'in', sides: '8', slope: '60', height: '10 1/2', width: '18', thickness: '0.75', kerf: '0' },
      { units: 'in', sides: '3', slope: '60', height: '1-1/2', width: '4' },  // a mitered tilt past 45
      { units: 'cm', sides: '3', slope: '20', height: '40', width: '30', thickness: '2', kerf: '0.3' },  // ends and edges on edge
      { units: 'mm', sides: '12', slope: '60', width: '100' },  // butted corners with no length: none
      { units: 'm', sides: '12', slope: '22,5', height: '0.2', width: '0.6', thickness: '0.025', kerf: '0.0032' },
      { units: 'mm', width: '20000' },  // lengths past a thousand, grouped
    ];
    const { page, context, failures } = await open('?view=cuts');
    for (const entries of cases) {
      await fillView(page, 'cuts', entries);
      await expectCutList(page, sawcutsAnswers(entries));
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('a plan\'s cut list is sawcuts\' for the same options, cell by cell', async () => {
    const cases = [
      // The worked box: sides at 75, ends steeper at 60.
      { plan: 'rectangle', length: '400', width: '250', slope: ['75', '60'], height: '200' },
      // A planter in inches, its ends of thicker boards; board B's field left empty.
      { units: 'in', plan: 'rectangle', length: '24', width: '10', slope: ['75', '80'], height: '10',
        thickness: ['3/4', '1'], kerf: '1/8' },
      [{ plan: 'rectangle', length: '300', width: '300', slope: ['22,5', ''] },  // a square, a decimal comma
        ['--plan', 'rectangle', '--length', '300', '--width', '300', '--slope', '22.5']],
      // A bay-window box, closed, and its seat against the wall, an open run.
      { plan: 'sides', 'sides-lengths': '300,600,300,1024.26', corners: '135,135,45,45', slope: '90', height: '400' },
      { plan: 'sides', 'sides-lengths': '300,600,300', corners: '135,135', open: true, slope: '80,70,80' },
    ];
    const { page, context, failures } = await open('?view=cuts');
    for (const [entries, args = optionsOf(entries)] of cases.map((c) => [c].flat())) {
      await fillView(page, 'cuts', entries);
      await expectPlan(page, ['--units', 'mm', ...args]);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('the rings are sawrings\' for the same entries: one ring, a ring file, a profile', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'sawangles-rings-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const cases = [
      {},  // the fields' defaults, which are sawrings'
      { units: 'in', segments: '8', outer: '4.5', inner: '3-1/2', thickness: '3/4' },
      { segments: '16', outer: '300', inner: '250', thickness: '25', tilt: '30', wood: 'walnut/maple' },  // leaning out, woods in turn
      { tilt: '-20', allowance: '0', kerf: '2,5' },  // leaning in, cut as leaning out
      { inner: '0', wood: 'walnut' },  // a disc of wedges
      { units: 'in', file: readFileSync(join(examples, 'bowl.rings'), 'utf8') },
      { units: 'in', file: readFileSync(join(examples, 'bowl.profile'), 'utf8'), allowance: '1/4' },
      { file: '12, 100, 0, 19\n12, 125, 90, 19, oak\n', kerf: '2' },  // no units line: in the fields'
    ];
    const { page, context, failures } = await open('?view=rings');
    for (const entries of cases) {
      await fillView(page, 'rings', entries);
      await expectRings(page, entries, folder);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('the chart is sawchart\'s SVG for the same options', async () => {
    const cases = [
      {},  // the fields' defaults, which are sawchart's
      { sides: '6,8,12', slopes: '60:90:2.5' },
      { sides: '3,5', slopes: '-30:120:15', decimals: '4', 'from-square': true },
      { sides: '12', slopes: '45:45:1', decimals: '0' },  // one slope, one side count
      { sides: '4-6,12', slopes: '0:90:10', decimals: '6' },
    ];
    const { page, context, failures } = await open('?view=chart');
    for (const entries of cases) {
      await fillView(page, 'chart', entries);
      assert.equal(await chartText(page), run(programs.sawchart, ['--format', 'svg', ...optionsOf(entries)]).stdout,
        JSON.stringify(entries));
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  // The view, its entries (a pair as its A and B fields), and sawcorner's options where they
  // are not the same entries.
  const corners = [
    ['corner', {}],  // the fields' defaults, which are sawcorner's
    ['corner', { slope: ['60', '75'] }],  // a hopper whose ends are steeper than its sides
    ['corner', { angle: '92', slope: '90' }],
    ['corner', { sides: '6', slope: '80' }],
    ['corner', { angle: '135', slope: ['70', '85'], thickness: ['19', '25'] }],
    ['corner', { angle: '270', slope: '80' }],  // an outside corner
    ['corner', { slope: ['100', '120'] }],  // leaning in
    ['corner', { angle: '89.99', slope: ['-30', '45'], thickness: ['1', '4'] }],
    ['corner', { slope: ['22,5', '75'], thickness: ['3/4', '1 1/2'] }, ['--slope', '22.5,75', '--thickness', '0.75,1.5']],
    ['corner', { slope: '0' }],  // a flat frame: no butted joint, and the line that says why
    ['corner', { angle: '180', slope: '70' }],  // a straight run: a square cut
    ['crown', { crown: '38' }],
    ['crown', { crown: '45', angle: '270' }],
    ['crown', { crown: '38', angle: '92', bevel: 'right' }],
    ['crown', { projection: '2.75', drop: '3.5', angle: '135' }],
    ['crown', { crown: '52', angle: '180' }],  // a straight wall: square cuts, no sides
    ['crown', { crown: '30', angle: '300', bevel: 'right' }],
  ];
  test('any corner and crown molding are sawcorner\'s for the same options', async () => {
    const pages = { corner: await open('?view=corner'), crown: await open('?view=crown') };
    for (const [view, entries, args = optionsOf(entries)] of corners) {
      const { page } = pages[view];
      await fillView(page, view, entries);
      await expectCorner(page, args);
    }
    for (const { context, failures } of Object.values(pages)) {
      assert.deepEqual(failures, []);
      await context.close();
    }
  });
});

// ---------------------------------------------------------------------------------------------
// Refused entries, typed.

describe('A refused entry', () => {
  // The view, the entries typed, and the command that refuses the same entries where it is not
  // the view's own: sawangles refuses nothing, so the settings' fields are held to the
  // commands' fields of the same words and limits (a number of sides is sawcorner's; a slope's
  // words are sawcuts', its limits sawcorner's).
  const cases = [
    ['settings', { sides: '2' }, [programs.sawcorner, ['--sides', '2']]],
    ['settings', { sides: '6.5' }, [programs.sawcorner, ['--sides', '6.5']]],
    ['settings', { sides: '32768' }, [programs.sawcorner, ['--sides', '32768']]],
    ['settings', { sides: '' }, [programs.sawcorner, ['--sides', '']]],
    ['settings', { sides: '6x' }, [programs.sawcorner, ['--sides', '6x']]],
    ['settings', { slope: 'abc' }, [programs.sawcuts, [], ['', '', 'abc']]],
    ['settings', { slope: '80 deg' }, [programs.sawcuts, [], ['', '', '80 deg']]],
    ['settings', { slope: '1e999' }, [programs.sawcuts, [], ['', '', '1e999']]],
    ['settings', { slope: '400' }, [programs.sawcorner, ['--slope', '400']]],
    ['cuts', { units: 'furlongs' }],  // the lengths, in no unit, are not read
    ['cuts', { sides: '2' }], ['cuts', { slope: '95' }], ['cuts', { slope: '0' }],
    ['cuts', { height: '-3' }], ['cuts', { height: '12 in' }], ['cuts', { width: '1/2' }],
    ['cuts', { units: 'in', thickness: '1/0' }], ['cuts', { kerf: 'x' }],
    ['cuts', { thickness: '60', width: '100' }],  // boards that leave no inside: the form's
    ['cuts', { kerf: '100000' }],  // a plank past the longest a cut list goes to
    ['chart', { sides: '2' }], ['chart', { sides: '4-' }], ['chart', { sides: '1-100' }],
    ['chart', { sides: '10-4' }], ['chart', { slopes: '90:0:5' }], ['chart', { slopes: '0:90' }],
    ['chart', { slopes: '0:90:0' }], ['chart', { decimals: '7' }], ['chart', { decimals: '' }],
    ['chart', { slopes: '0:90:1' }],  // each field right, but a page too full to read
    ['corner', { angle: 'x' }], ['corner', { angle: '' }], ['corner', { angle: 'inf' }],
    ['corner', { sides: '2' }], ['corner', { sides: '6.5' }], ['corner', { sides: '' }],
    ['corner', { slope: 'abc' }], ['corner', { slope: '' }], ['corner', { slope: '60,' }],
    ['corner', { slope: ['400', '30'] }],
    ['corner', { thickness: '0' }], ['corner', { thickness: ['19', '-1'] }],
    ['corner', { thickness: ['1', '1001'] }],  // each right, too far apart
    ['crown', { crown: '0' }], ['crown', { crown: '90' }], ['crown', { crown: 'abc' }], ['crown', { crown: '' }],
    ['crown', { projection: '0', drop: '3' }], ['crown', { projection: '', drop: '3' }],
    ['crown', { projection: '3', drop: '-1' }], ['crown', { projection: '3', drop: 'x' }],
    ['crown', { crown: '38', angle: '90 deg' }],
    // Corners with no joint, and a molding whose measures give no spring angle: beside the
    // corner.
    ['corner', { angle: '0' }], ['corner', { angle: '360' }], ['corner', { angle: '-90' }],
    ['corner', { slope: ['0', '180'] }], ['corner', { slope: ['0', '60'] }],
    ['corner', { angle: '180', slope: ['60', '75'] }],
    ['crown', { crown: '38', angle: '360' }],
    ['crown', { projection: '1e-300', drop: '1e300' }],
    // A plan's fields, and plans that make no cut list, as sawcuts' options refuse them.
    ['cuts', { plan: 'rectangle', length: '', width: '250' }],
    ['cuts', { plan: 'rectangle', length: '400', width: '250', slope: ['75', '95'] }],
    ['cuts', { plan: 'rectangle', length: '400', width: '250', thickness: ['19', '200'] }],  // boards crossing inside
    ['cuts', { plan: 'sides', 'sides-lengths': '300,600,300', corners: '135' }],
    ['cuts', { plan: 'sides', 'sides-lengths': '300,300,300', corners: '90,90,90' }],  // a plan that does not close
    ['cuts', { plan: 'sides', 'sides-lengths': '300,600,300', corners: '135,135', open: true, slope: '80,70' }],
    // One ring, and a ring file, as sawrings refuses them: a field, a ring that cannot be made, a
    // file that does not read.
    ['rings', { outer: 'abc' }], ['rings', { segments: '2' }], ['rings', { inner: '160' }],
    ['rings', { inner: '4' }], ['rings', { tilt: '89', thickness: '100' }], ['rings', { wood: 'a/b/c/d/e' }],
    ['rings', { file: 'nonsense' }], ['rings', { file: '' }],
    ['rings', { file: '12, 100, 0, 19\n12, 100, 120, 19\n' }],  // its second ring has no wall
    ['rings', { file: readFileSync(join(examples, 'bowl.rings'), 'utf8') }],  // in inches, with mm asked for
  ];

  test('has the command\'s message beside its field, its inputs marked, and no result', async (t) => {
    const pages = {};
    for (const view of ['settings', 'cuts', 'chart', 'corner', 'crown', 'rings']) pages[view] = await open(`?view=${view}`);
    const labels = await cutsLabels(pages.cuts.page);
    const folder = mkdtempSync(join(tmpdir(), 'sawangles-refused-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    for (const [view, entries, given] of cases) {
      const { page } = pages[view];
      await fillView(page, view, entries);
      // A plan, and the rings, by the options that give the same entries.
      const command = given ?? {
        cuts: entries.plan && [programs.sawcuts, ['--format', 'csv', ...optionsOf(entries)]],
        rings: [programs.sawrings, ['--units', 'mm', ...sawringsArgs(entries, folder)]],
      }[view];
      const [program, args, answers] = command ?? (view === 'cuts' ? [programs.sawcuts, [], sawcutsAnswers(entries)]
        : [programs[view === 'chart' ? 'sawchart' : 'sawcorner'], [...(view === 'chart' ? ['--format', 'svg'] : []), ...optionsOf(entries)]]);
      const refused = run(program, args, answers, folder);
      const what = `${view} ${JSON.stringify(entries)}`;
      assert.notEqual(refused.status, 0, `${what}: ${refused.stdout}`);
      await expectRefusal(page, refusalOf(refused, labels), what);
    }
    // Back at their defaults, the views show results again and no message.
    for (const [view, { page, context, failures }] of Object.entries(pages)) {
      await fillView(page, view, {});
      const shown = await shownRefusal(page);
      assert.deepEqual([shown.errors, shown.invalid], [{}, []], view);
      assert.ok(shown.results > 0, view);
      assert.deepEqual(failures, [], view);
      await context.close();
    }
  });
});

// ---------------------------------------------------------------------------------------------
// One table of entries in every kind of field, through the address.

describe('Awkward entries', () => {
  const entries = ['22,5', '22.5', ' 22.5 ', '1,200', '3/4', '1-1/2', '1 1/2', 'abc', '', '1e308',
    'nan', 'inf', '\0', '1\x002', '7'.repeat(1000)];
  // Each kind of field: its view, its name, the command that takes the same entry, and what a
  // result is compared with. A NUL cannot be given on a command line: there the page's refusal
  // must be the command's refusal of a word, but for its quote, which shows the NUL.
  const kinds = [
    { view: 'cuts', field: 'height', command: (text) => ({ answers: sawcutsAnswers({ height: text }) }) },
    { view: 'cuts', field: 'slope', command: (text) => ({ answers: sawcutsAnswers({ slope: text }) }) },
    { view: 'corner', field: 'angle', command: (text) => ({ args: ['--angle', text] }) },
    { view: 'crown', field: 'crown', command: (text) => ({ args: ['--crown', text] }) },
    // Board A's field: one thickness, in which a comma is a decimal comma; on the command line
    // a comma parts board A's from board B's.
    { view: 'corner', field: 'thickness', command: (text) => ({ args: ['--thickness', text.replace(',', '.')] }) },
    { view: 'chart', field: 'decimals', command: (text) => ({ args: ['--format', 'svg', '--decimals', text] }) },
  ];
  const programOf = { cuts: programs.sawcuts, corner: programs.sawcorner, crown: programs.sawcorner, chart: programs.sawchart };

  test('hold the command\'s result or its refusal, in fields of every kind, on a phone', async () => {
    const { page, context, failures } = await open('?view=settings', { viewport: phone });
    const labels = await cutsLabels(page);
    const defaults = sawanglesSettings('4', '30');
    const fits = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    for (const kind of kinds) {
      for (const text of entries) {
        const what = `${kind.view} ${kind.field} ${JSON.stringify(text.slice(0, 12))}${text.length > 12 ? '...' : ''}`;
        await visit(page, `?view=${kind.view}&${kind.field}=${encodeURIComponent(text)}`);
        assert.equal(await page.inputValue(`[data-view="${kind.view}"] [name="${kind.field}"]:not(:disabled)`), text, what);
        const { args = [], answers = [] } = kind.command(text);
        if (text.includes('\0') && kind.view !== 'cuts') {
          const shown = await shownRefusal(page);
          const word = refusalOf(run(programOf[kind.view], args.map((a) => (a === text ? 'abc' : a))));
          const quote = `'${text.slice(0, text.indexOf('\0'))}\\x00...'`;
          assert.ok(shown.errors[kind.field].includes(quote), `${what}: ${shown.errors[kind.field]}`);
          await expectRefusal(page, { [kind.field]: shown.errors[kind.field] }, what);
          assert.equal(shown.errors[kind.field].replace(quote, "'abc'"), word[kind.field], what);
        } else if (kind.field === 'thickness' && text === '1,200') {
          await expectRefusal(page, { thickness: "Thickness: '1,200' reads two ways; write 1200 or 1.2" }, what);
        } else if (kind.view === 'cuts' && text === '') {
          // sawcuts answers an empty line with the default its question offers; the page's
          // field left empty is refused, with the words of sawcuts' refusal of a word.
          const word = refusalOf(run(programs.sawcuts, [], sawcutsAnswers({ [kind.field]: 'abc' })), labels)[kind.field];
          await expectRefusal(page, { [kind.field]: word.replace(/'abc' is not [^;]*/, 'empty') }, what);
        } else {
          const printed = run(programOf[kind.view], args, answers);
          if (printed.status !== 0) await expectRefusal(page, refusalOf(printed, labels), what);
          else if (kind.view === 'cuts') await expectCutList(page, answers);
          else if (kind.view === 'chart') assert.equal(await chartText(page), printed.stdout, what);
          else await expectCorner(page, args);
        }
        assert.ok(await fits(), `${what}: within a phone's width`);
        if (text.length === 1000) {
          // What the longest entry left behind does not reach the next view.
          await page.click('[data-view-link="settings"]');
          assert.deepEqual(await shownValues(page), defaults, `settings after ${what}`);
        }
      }
    }
    assert.deepEqual(failures, []);
    await context.close();
  });
});

// ---------------------------------------------------------------------------------------------
// The lengths' defaults in each unit.

describe('The cut list\'s lengths', () => {
  /// The defaults that sawcuts' questions offer in `unit`, by the page's field names.
  function offered(unit) {
    const prompts = run(programs.sawcuts, [], [unit]).stdout;
    const defaults = [...prompts.matchAll(/\[([^\]]*)\] \?/g)].map(([, text]) => text.replace(/ (mm|cm|m|in|deg)$/, ''));
    return Object.fromEntries(cutsFields.slice(1).map((name, i) => [name, defaults[i + 1]]));
  }
  async function lengths(page) {
    return page.$$eval('[data-view="cuts"] input:not([name="units"], :disabled, [type="radio"])', (inputs) =>
      Object.fromEntries(inputs.map((i) => [i.name, i.value])));
  }

  test('default to what sawcuts offers in each unit', async () => {
    const { page, context } = await open('?view=cuts');
    for (const unit of ['mm', 'cm', 'm', 'in']) {
      await visit(page, `?view=cuts&units=${unit}`);
      assert.deepEqual(await lengths(page), offered(unit), unit);
      await expectCutList(page, [unit]);
    }
    await context.close();
  });

  test('follow the units typed where they were left at their defaults; a typed one stays', async () => {
    const { page, context } = await open('?view=cuts', { viewport: phone });
    await page.fill('#cuts-height', '500');
    await page.locator('#cuts-units').selectText();
    await page.locator('#cuts-units').pressSequentially('in');
    assert.deepEqual(await lengths(page), { ...offered('in'), height: '500' });
    await expectCutList(page, ['in', '', '', '500']);
    await page.locator('#cuts-units').selectText();
    await page.locator('#cuts-units').pressSequentially('cm');
    assert.deepEqual(await lengths(page), { ...offered('cm'), height: '500' });
    await context.close();
  });

  test('take the remembered units\' defaults on the next visit', async () => {
    const { page, context } = await open('?view=cuts');
    await page.fill('#cuts-units', 'in');
    await page.locator('#cuts-units').blur();
    // Opened at the cut list, and opened from another view.
    for (const [query, link] of [['?view=cuts'], ['?view=settings', 'cuts']]) {
      await page.goto(`${server.origin}/${query}`);
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      if (link) await page.click(`[data-view-link="${link}"]`);
      assert.equal(await page.inputValue('#cuts-units'), 'in', query);
      assert.deepEqual(await lengths(page), offered('in'), query);
      await expectCutList(page, ['in']);
    }
    await context.close();
  });
});

// ---------------------------------------------------------------------------------------------
// The user's own saw.

// A table saw unlike either built-in one: its blade tilts to 47, its gauge turns further left
// than right, reads 90 at a square cut and is set to whole degrees.
const mySaw = {
  kind: 'table saw', 'tilt-left': '47', 'tilt-right': '0', 'tilt-step': '0.5', 'tilt-stops': '0,45',
  'tilt-scale': 'vertical', 'miter-left': '60', 'miter-right': '50', 'miter-step': '1',
  'miter-stops': '0,22.5,45', 'miter-scale': 'blade',
};

/// Types saw `saw` into the My saw view, field by field, and puts it in use or not.
async function typeSaw(page, saw, use = true) {
  await visit(page, '?view=saw');
  for (const [name, value] of Object.entries(saw)) {
    const radio = page.locator(`[data-view="saw"] input[type="radio"][name="${name}"][value="${value}"]`);
    if (await radio.count()) await radio.check();
    else await page.fill(`#saw-${name}`, value);
  }
  await page.setChecked('#use-saw', use);
}

/// The My saw view's fields as they stand, by name.
async function shownSaw(page) {
  return page.$$eval('[data-view="saw"] form input', (inputs) => Object.fromEntries(
    inputs.filter((i) => i.type !== 'radio' || i.checked).map((i) => [i.name, i.value])));
}

/// Saw `saw` as a saw file says it, written into `folder`: its path.
function sawFile(folder, saw) {
  const value = (key, text) => (key === 'scale' ? `"${text}"` : key === 'stops' ? `[${text}]` : text);
  const table = (scale) => [`[${scale}]`, ...['left', 'right', 'scale', 'step', 'stops']
    .map((key) => `${key} = ${value(key, saw[`${scale}-${key}`])}`)].join('\n');
  const path = join(folder, 'my-saw.toml');
  writeFileSync(path, `kind = "${saw.kind}"\n${table('tilt')}\n${table('miter')}\n`);
  return path;
}

/// The line that names the saw, without its name ("my saw", a file's path).
const sawWords = (line) => line.replace(/^For [^,]*, /, '');

describe('My saw', () => {
  let folder;
  before(() => { folder = mkdtempSync(join(tmpdir(), 'sawangles-my-saw-')); });
  after(() => rmSync(folder, { recursive: true, force: true }));

  test('is kept across a reload, its use with it; a first visit starts from the first built-in saw', async () => {
    const { page, context, failures } = await open('?view=saw');
    const tableSaw = await page.$$eval('[data-view="saw"] [data-built-in]', (inputs) => Object.fromEntries(
      inputs.map((i) => [i.name, JSON.parse(i.dataset.builtIn)['table-saw']])));
    assert.deepEqual(await shownSaw(page), tableSaw);
    assert.equal(await page.isChecked('#use-saw'), false);
    await typeSaw(page, mySaw);
    for (const use of [true, false]) {
      await page.setChecked('#use-saw', use);
      await page.reload();
      await page.waitForSelector('[data-saw]');
      assert.deepEqual(await shownSaw(page), mySaw);
      assert.equal(await page.isChecked('#use-saw'), use);
    }
    // A built-in saw's button fills every field with its figures.
    await page.click('[data-start-from="miter-saw"]');
    const [line] = run(programs.sawcorner, ['--saw', 'miter-saw']).stdout.split('\n');
    assert.equal(await page.textContent('[data-saw]'), `For my saw, ${sawWords(line)}`);
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('in use, a corner\'s and a cut list\'s rows on the saw are the commands\' with the same saw file', async () => {
    const file = sawFile(folder, mySaw);
    const cases = [
      ['?view=corner&slope=60,75', ['--slope', '60,75']],
      ['?view=corner&sides=6&slope=22.5', ['--sides', '6', '--slope', '22.5']],  // butted on a sled, on edge
      ['?view=corner&slope=90', ['--slope', '90']],  // the gauge square, the blade at its stop
    ];
    const { page, context, failures } = await open('?view=saw');
    await typeSaw(page, mySaw);
    for (const [query, args] of cases) {
      await visit(page, query);
      const printed = sawcornerCells(['--saw', file, ...args]);
      const shown = await shownCells(page);
      assert.deepEqual(Object.fromEntries(Object.keys(printed).map((key) => [key, shown[key]])), printed, query);
      const text = run(programs.sawcorner, ['--saw', file, ...args]).stdout;
      assert.equal(sawWords(await page.textContent(`${current} .saw-line`)), sawWords(text.split('\n')[0]), query);
      // The piece kept, and the joints' openings as set, as the text says them.
      const kept = [...text.matchAll(/^Piece kept, of the blade +(\w+) +(\w+)$/gm)].flatMap((m) => m.slice(1));
      assert.deepEqual(kept, await page.$$eval(`${current} td [data-value="kept_side"]`, (list) => list.map((e) => e.textContent)), query);
      for (const note of await page.$$eval(`${current} p.note`, (list) => list.map((e) => e.textContent)))
        assert.ok(text.replace(/\s+/g, ' ').includes(note), `${query}: ${note}`);
    }
    // A dial at a stop, and one set to none, marked as the text marks them.
    const dials = await page.$$eval(`${current} td:has([data-value^="dial_"])`, (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(dials, ['(square)', '(square)', '45.0 left (stop)', '45.0 left (stop)', '(square)', '(square)', '(upright)', '(upright)']);
    // A box, its dials at their marks, and a form whose settings fall between the stops.
    for (const entries of [{ sides: '4', slope: '90' }, { sides: '6', slope: '80' }]) {
      await fillView(page, 'cuts', entries);
      await expectCutList(page, sawcutsAnswers(entries), ['--saw', file]);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('in use, a setting on the saw stands under it, and a cut the saw cannot make is refused as sawcorner refuses it', async () => {
    const { page, context, failures } = await open('?view=saw');
    await typeSaw(page, mySaw);
    await visit(page, '?view=settings&sides=6&slope=22.5');
    // As sawcuts --saw lists them: the gauge 62 right from the blade, the mitered tilt 11.0
    // left flat, the butted one on edge on a sled.
    assert.deepEqual(await page.$$eval('[data-on-saw]', (lines) => lines.map((l) => [l.dataset.onSaw, l.textContent])), [
      ['miter_gauge', 'On my saw: 62 right'], ['mitered_tilt', 'On my saw: 11.0 left, flat'],
      ['butted_tilt', 'On my saw: 10.0 left, sled on edge, fence at 19.6770']]);
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '22.5'));

    const cases = [
      [{ ...mySaw, 'tilt-left': '5' }, '?view=corner&slope=60,75', ['--slope', '60,75']],
      [mySaw, '?view=crown&crown=38', ['--crown', '38']],  // crown on a table saw
    ];
    for (const [saw, query, args] of cases) {
      await typeSaw(page, saw);
      await visit(page, query);
      const refused = run(programs.sawcorner, ['--saw', sawFile(folder, saw), ...args]);
      assert.equal(refused.status, 1, query);
      await expectRefusal(page, refusalOf(refused), query);
    }
    // A setting that the saw makes no way says what it needs, in sawcorner's words.
    const short = { ...mySaw, 'tilt-left': '5' };
    await typeSaw(page, short);
    await visit(page, '?view=settings&sides=6&slope=22.5');
    const needs = refusalOf(run(programs.sawcorner, ['--saw', sawFile(folder, short), '--sides', '6', '--slope', '22.5'])).corner;
    assert.equal(await page.textContent('[data-on-saw="mitered_tilt"]'), `On my saw: none (${needs.replace(/^Board A, mitered: /, '')})`);
    // A saw whose fields do not read is left out, and the line says why.
    await typeSaw(page, { 'tilt-step': '0' });
    await visit(page, '?view=settings&sides=6&slope=80');
    assert.match(await page.textContent(`${current} .saw-line`), /^My saw is left out: Tilt step: /);
    assert.equal(await page.locator('[data-on-saw]').count(), 0);
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('travels in its link: opened elsewhere, it fills the fields and is in use', async () => {
    const here = await open('?view=saw');
    await typeSaw(here.page, mySaw, false);
    const link = await here.page.getAttribute('[data-saw-link]', 'href');
    assert.equal(link, new URL(here.page.url()).search);
    const elsewhere = await open(link);
    assert.deepEqual(await shownSaw(elsewhere.page), mySaw);
    assert.equal(await elsewhere.page.isChecked('#use-saw'), true);
    await elsewhere.page.click('[data-view-link="settings"]');
    assert.equal(await elsewhere.page.textContent(`${current} .saw-line`), await here.page.textContent('[data-saw]'));
    await elsewhere.page.click(`${current} .saw-line a`);
    await elsewhere.page.waitForFunction(() => document.body.dataset.current === 'saw');
    // The link of the saw kept, the saw not in use, leaves it out of use.
    await here.page.goto(`${server.origin}/${link}`);
    await here.page.waitForSelector('[data-saw]');
    assert.equal(await here.page.isChecked('#use-saw'), false);
    assert.deepEqual([...here.failures, ...elsewhere.failures], []);
    await here.context.close();
    await elsewhere.context.close();
  });

  test('kept but not in use, or never given, leaves every view as it is without one', async () => {
    const views = ['?view=settings', '?view=cuts', '?view=chart', '?view=corner', '?view=crown&crown=38', '?view=rings',
      '?view=cuts&plan=rectangle&length=400&width=250', '?view=fix'];
    /// A view's results and messages, its chart's object address aside, and its address.
    const shownView = async (page) => ({
      html: await page.$eval(current, (view) => view.innerHTML.replace(/blob:[^"]+/g, 'blob:')),
      address: page.url(),
    });
    const never = await open();
    const kept = await open('?view=saw');
    await typeSaw(kept.page, mySaw, false);
    for (const query of views) {
      await visit(never.page, query);
      await visit(kept.page, query);
      assert.deepEqual(await shownView(kept.page), await shownView(never.page), query);
    }
    await typeSaw(kept.page, mySaw);
    await visit(kept.page, views[0]);
    assert.notDeepEqual(await shownView(kept.page), await shownView(never.page));
    await never.context.close();
    await kept.context.close();
  });
});

// ---------------------------------------------------------------------------------------------
// The test cut.

/// Types sawfix's arguments into the Test cut view as it opens: the measurement chosen by the
/// option that names it, each option's value in its field or its word's radio, and sawfix's
/// units where they give none (the page keeps the units last typed); the saw, where they name a
/// built-in one, started from it in My saw and put in use.
async function fillTestCut(page, args) {
  const given = { units: 'mm', ...Object.fromEntries(args.flatMap((arg, i) => (arg.startsWith('--') ? [[arg.slice(2), args[i + 1]]] : []))) };
  if (given.saw) {
    await visit(page, '?view=saw');
    await page.click(`[data-start-from="${given.saw}"]`);
    await page.setChecked('#use-saw', true);
  }
  await visit(page, '?view=fix');
  await page.check(`#fix-by-${['ring-gap', 'ring-gap-length', 'gap-top', 'crown'].find((name) => name in given)}`);
  for (const [name, value] of Object.entries(given)) {
    if (['joint', 'open'].includes(name)) await page.check(`#fix-${name}-${value}`);
    else if (name !== 'saw' && await page.isEnabled(`#fix-${name}`)) await page.fill(`#fix-${name}`, value);
  }
}

/// The test cut as the page shows it is sawfix's for `args`: each setting's cells by the CSV's
/// names; the table, row by row, as the text lays it out; the finding, every other note and the
/// measures as the text's paragraphs; and the saw, as the text's first line names it.
async function expectTestCut(page, args) {
  const what = `sawfix ${args.join(' ')}`;
  const csv = run(programs.sawfix, [...args, '--format', 'csv']);
  assert.equal(csv.status, 0, `${what}: ${csv.stderr}`);
  const [header, ...rows] = csv.stdout.trimEnd().split('\r\n').map((line) => line.split(','));
  const printed = Object.fromEntries(rows.flatMap(([setting, ...cells]) => cells.map((cell, i) => [`${setting}/${header[i + 1]}`, cell])));
  const shown = await page.$$eval(`${current} td[data-setting] [data-value]`, (list) => Object.fromEntries(
    list.map((e) => [`${e.closest('td').dataset.setting}/${e.dataset.value}`, e.textContent])));
  assert.deepEqual(shown, printed, what);

  const text = run(programs.sawfix, args).stdout.trimEnd().split('\n\n');
  const saw = args.includes('--saw') ? text.shift() : null;
  const [, measures, finding, table, ...notes] = text;
  const joined = (paragraph) => paragraph.replace(/\n/g, ' ');
  assert.equal(await page.textContent(`${current} [data-value="finding"]`), joined(finding), what);
  assert.deepEqual(await page.$$eval(`${current} table tr`, (list) => list.map((tr) =>
    [...tr.querySelectorAll('th, td')].map((cell) => cell.textContent).filter(Boolean))),
  table.split('\n').map((line) => line.trim().split(/ {2,}/)), what);
  assert.deepEqual(await page.$$eval(`${current} [data-results] p.note`, (list) => list.map((e) => e.textContent)),
    notes.map(joined), what);
  assert.equal(await page.textContent(`${current} [data-value="measures"]`), measures, what);
  assert.equal(saw && sawWords(await page.textContent(`${current} .saw-line`)), saw && sawWords(saw), what);
}

describe('The test cut', () => {
  // The manual's four examples, and each on the built-in saw of its kind.
  const examples = [
    ['--sides', '6', '--slope', '80', '--tilt', '29.5', '--ring-gap', '1.2', '--open', 'outside'],
    ['--sides', '8', '--slope', '90', '--tilt', '22.5', '--ring-gap-length', '0.05', '--open', 'inside',
      '--thickness', '3/4', '--units', 'in', '--decimals', '3'],
    ['--sides', '6', '--slope', '80', '--joint', 'butted', '--tilt', '31', '--gap-top', '0.3', '--gap-bottom', '0.6',
      '--open', 'outside', '--thickness', '19', '--width-along-slope', '100'],
    ['--crown', '38', '--projection', '70', '--gap-ceiling', '1.5'],
  ];

  test('is sawfix\'s for the manual\'s examples, on no saw and on the built-in saws', async () => {
    const { page, context, failures } = await open('?view=fix');
    // It opens on the first.
    await expectTestCut(page, examples[0]);
    for (const args of examples) {
      await fillTestCut(page, args);
      await expectTestCut(page, args);
    }
    for (const args of examples) {
      const onSaw = [...args, '--saw', args[0] === '--crown' ? 'miter-saw' : 'table-saw'];
      await fillTestCut(page, onSaw);
      await expectTestCut(page, onSaw);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('refuses as sawfix refuses: an entry beside its field, a test that no error explains beside the form', async () => {
    const refused = [
      ['--crown', '38', '--projection', '70', '--gap-ceiling', '1', '--gap-wall', '1'],  // both edges open
      ['--sides', '6', '--slope', '80', '--tilt', '29.5', '--gap-top', '0.3', '--gap-bottom', '0.6', '--open', 'outside',
        '--thickness', '19', '--width-along-slope', '100'],  // a mitered ring shows no gauge
      ['--sides', '6', '--slope', '80', '--tilt', '29.5', '--ring-gap', '30', '--open', 'outside'],  // wider than a tilt opens
      ['--sides', '2', '--slope', '80', '--tilt', '29.5', '--ring-gap', '1.2', '--open', 'outside'],
      ['--sides', '6', '--slope', '80', '--tilt', '', '--ring-gap', '1.2', '--open', 'outside'],
      ['--crown', '38', '--projection', '70', '--gap-wall', '1', '--saw', 'table-saw'],  // crown on a table saw
    ];
    const { page, context, failures } = await open('?view=fix');
    for (const args of refused) {
      await fillTestCut(page, args);
      const printed = run(programs.sawfix, args);
      assert.notEqual(printed.status, 0, args.join(' '));
      await expectRefusal(page, refusalOf(printed), `sawfix ${args.join(' ')}`);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('shows and sends the fields of the measurement chosen, as sawfix takes them', async () => {
    const { page, context } = await open('?view=fix');
    // What each measurement shows and puts in the address: sawfix's options for it, with the
    // fields it needs, the readings it may leave out and the defaults it takes.
    const ring = ['sides', 'slope', 'joint', 'tilt', 'gauge', 'open'];
    const measurements = {
      'ring-gap': [...ring, 'ring-gap'],
      'ring-gap-length': [...ring, 'ring-gap-length', 'thickness', 'units', 'feeler'],
      'gap-top': [...ring, 'gap-top', 'gap-bottom', 'thickness', 'width-along-slope', 'units', 'feeler'],
      crown: ['crown', 'angle', 'miter', 'bevel', 'projection', 'gap-ceiling', 'gap-wall', 'units', 'feeler'],
    };
    for (const [measurement, names] of Object.entries(measurements)) {
      await page.check(`#fix-by-${measurement}`);
      const expected = [...names, 'decimals'].sort();
      const visible = await page.$$eval('[data-view="fix"] form .field:not([hidden]) input:not([data-choice])',
        (list) => [...new Set(list.map((i) => i.name))].sort());
      assert.deepEqual(visible, expected, measurement);
      await page.waitForURL((url) => [...url.searchParams.keys()].filter((k) => k !== 'view').sort().join() === expected.join());
      // The address reopens the same measurement and fields.
      const address = page.url();
      await page.goto(address);
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      assert.equal(await page.isChecked(`#fix-by-${measurement}`), true, measurement);
      assert.equal(page.url(), address, measurement);
    }
    await context.close();
  });
});

// ---------------------------------------------------------------------------------------------
// On a phone, the first answer on the first screen.

test('on a phone, each view\'s first setting is on the first screen, with my saw in use or not', async (t) => {
  // The first setting of each view, and how much of it must be in sight: a chart's top 100 px.
  const firsts = [
    ['settings', '[data-results] [data-value]', 0], ['cuts', '[data-results] table [data-value]', 0],
    ['chart', '[data-chart]', 100], ['corner', '[data-results] td [data-value]', 0],
    ['crown', '[data-results] td [data-value]', 0], ['rings', '[data-results] td [data-value]', 0],
    ['saw', '[data-results] [data-saw]', 0], ['fix', '[data-results] [data-value="finding"]', 0],
  ];
  const boxes = [];
  for (const inUse of [false, true]) {
    for (const [view, selector, part] of firsts) {
      // Crown molding is cut on a miter saw.
      const saw = view === 'crown' ? { ...mySaw, kind: 'miter saw' } : mySaw;
      const { page, context } = await open(`?view=${view}`, { viewport: phone });
      if (inUse) {
        await typeSaw(page, saw);
        await page.goto(`${server.origin}/?view=${view}`);
      }
      await page.locator(`${current} ${selector}`).first().waitFor();
      const box = await page.$eval(`${current} ${selector}`, (e) => {
        const { top, bottom } = e.getBoundingClientRect();
        return { top, bottom, scrolled: window.scrollY };
      });
      const what = `${view}${inUse ? ' on my saw' : ''}`;
      boxes.push(`${what} ${Math.round(box.top)}-${Math.round(box.bottom)}`);
      assert.equal(box.scrolled, 0, what);
      assert.ok((part ? box.top + part : box.bottom) <= phone.height, `${what}: ${boxes.at(-1)}`);
      // The rings are cut at a miter and a tilt of their own, on any saw.
      assert.equal(await page.locator(`${current} .saw-line a`).count(), inUse && !['saw', 'rings'].includes(view) ? 1 : 0, what);
      await context.close();
    }
  }
  t.diagnostic(boxes.join(', '));
});

// ---------------------------------------------------------------------------------------------
// Links, history, offline, the keyboard, every view's look.

describe('Addresses', () => {
  test('a link restores the inputs and their results', async () => {
    const { page, context } = await open('?view=settings&sides=6&slope=80');
    assert.equal(await page.inputValue('#settings-sides'), '6');
    assert.equal(await page.inputValue('#settings-slope'), '80');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '80'));
    await page.goto(`${server.origin}/?view=chart&sides=6,8,12&slopes=60:90:2.5&from-square=1`);
    await page.waitForSelector('[data-chart]');
    assert.equal(await page.inputValue('#chart-sides'), '6,8,12');
    assert.equal(await page.isChecked('#chart-from-square'), true);
    assert.equal(await chartText(page), run(programs.sawchart, ['--format', 'svg', '--sides',
      '6,8,12', '--slopes', '60:90:2.5', '--from-square']).stdout);
    await context.close();
  });

  test('a link restores a corner\'s inputs and choices; a pair stands in it as its items', async () => {
    const links = [
      ['?view=corner&angle=92&slope=60,75', ['--angle', '92', '--slope', '60,75'],
        { 'corner-by-angle': true, 'corner-angle': '92', 'corner-slope': '60', 'corner-slope-b': '75', 'corner-thickness-b': '' }],
      ['?view=corner&sides=6&slope=80', ['--sides', '6', '--slope', '80'],
        { 'corner-by-sides': true, 'corner-sides': '6', 'corner-slope': '80', 'corner-slope-b': '' }],
      // An item's own comma, a decimal comma typed in board A's field, escaped.
      ['?view=corner&slope=22%2C5,75&thickness=3/4,1', ['--slope', '22.5,75', '--thickness', '0.75,1'],
        { 'corner-slope': '22,5', 'corner-slope-b': '75', 'corner-thickness': '3/4', 'corner-thickness-b': '1' }],
      ['?view=crown&crown=38&angle=90', ['--crown', '38'], { 'crown-by-crown': true, 'crown-crown': '38', 'crown-bevel-left': true }],
      ['?view=crown&projection=2.75&drop=3.5&angle=92&bevel=right', ['--projection', '2.75', '--drop', '3.5', '--angle', '92', '--bevel', 'right'],
        { 'crown-by-projection': true, 'crown-drop': '3.5', 'crown-bevel-right': true }],
    ];
    const { page, context } = await open();
    for (const [query, args, inputs] of links) {
      await page.goto(`${server.origin}/${query}`);
      await page.waitForSelector('td [data-value]');
      for (const [id, value] of Object.entries(inputs))
        assert.equal(await (value === true ? page.isChecked(`#${id}`) : page.inputValue(`#${id}`)), value, `${query} #${id}`);
      await expectCorner(page, args);
    }
    // The choice the page shows leaves the other way's field out of the address, as sawcorner
    // takes one of them.
    assert.equal(await page.isVisible('#crown-crown'), false);
    await page.check('#crown-by-crown');
    await page.waitForURL((url) => url.searchParams.get('crown') === '38' && !url.searchParams.has('drop'));
    assert.equal(await page.isVisible('#crown-drop'), false);
    // Typed, a pair goes into the address as its items; board B left empty, as board A alone.
    await page.goto(`${server.origin}/?view=corner`);
    await page.waitForSelector('td [data-value]');
    await fillView(page, 'corner', { slope: ['22,5', '75'] });
    await page.waitForURL((url) => url.search.includes('slope=22%2C5,75'));
    await fillView(page, 'corner', { slope: ['22,5', ''] });
    await page.waitForURL((url) => /[?&]slope=22%2C5(&|$)/.test(url.search));
    await context.close();
  });

  test('a link restores a plan\'s way and fields, and a ring file; typed, they go into the address', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'sawangles-links-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const { page, context } = await open();
    await page.goto(`${server.origin}/?view=cuts&plan=rectangle&length=400&width=250&slope=75,60&height=200`);
    await page.waitForSelector('[data-board] [data-value]');
    assert.equal(await page.isChecked('#cuts-by-rectangle-plan'), true);
    assert.deepEqual([await page.inputValue('#cuts-rectangle-slope'), await page.inputValue('#cuts-rectangle-slope-b')], ['75', '60']);
    assert.equal(await page.isVisible('#cuts-regular-sides'), false);
    await expectPlan(page, ['--plan', 'rectangle', '--length', '400', '--width', '250', '--slope', '75,60', '--height', '200']);
    const file = '12, 100, 0, 19\n16, 150, 120, 19, walnut/maple\n';
    await page.goto(`${server.origin}/?view=rings&file=${encodeURIComponent(file)}&units=mm`);
    await page.waitForSelector('[data-part="cuts"] [data-value]');
    assert.equal(await page.isChecked('#rings-by-file-file'), true);
    assert.equal(await page.inputValue('#rings-file-file'), file);
    await expectRings(page, { file }, folder);
    // Typed, each way's fields go into the address, and its own entry: a plan's name.
    await fillView(page, 'cuts', { plan: 'sides', 'sides-lengths': '300,600,300', corners: '135,135', open: true });
    await page.waitForURL((url) => url.searchParams.get('plan') === 'sides' && url.searchParams.get('open') === '1'
      && url.searchParams.get('corners') === '135,135' && !url.searchParams.has('length'));
    await fillView(page, 'rings', { segments: '16' });
    await page.waitForURL((url) => url.searchParams.get('segments') === '16' && !url.searchParams.has('file'));
    await context.close();
  });

  test('the address follows the entries; back and forward return to them', async () => {
    const { page, context } = await open('?view=settings&sides=6&slope=80');
    await page.fill('#settings-slope', '22.5');
    await page.locator('#settings-slope').blur();
    assert.match(page.url(), /[?&]slope=22.5(&|$)/);
    await page.click('[data-view-link="chart"]');
    assert.match(page.url(), /[?&]view=chart(&|$)/);
    await page.goBack();
    await page.waitForFunction(() => document.body.dataset.current === 'settings');
    assert.equal(await page.inputValue('#settings-slope'), '22.5');
    await page.goBack();
    await page.waitForFunction(() => document.querySelector('#settings-slope').value === '80');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '80'));
    await page.goForward();
    await page.waitForFunction(() => document.querySelector('#settings-slope').value === '22.5');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '22.5'));
    await context.close();
  });
});

test('the module runs as the host hands it over: as the build gzipped it, or unzipped on the way', async () => {
  // A host that serves a .gz file with its encoding said, which the browser undoes.
  const unzipping = await serve(site, { headers: (path) => (path.endsWith('.gz') ? { 'Content-Encoding': 'gzip' } : {}) });
  const context = await browser.newContext();
  const page = await context.newPage();
  for (const origin of [server.origin, unzipping.origin]) {
    await page.goto(`${origin}/?view=settings&sides=6&slope=80`);
    await page.waitForSelector('[data-value="miter_gauge"]');
    assert.deepEqual(await shownValues(page), sawanglesSettings('6', '80'), origin);
  }
  await context.close();
  await unzipping.close();
});

test('with the network cut, a reload still computes', async () => {
  const { page, context } = await open('?view=settings');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.goto(`${server.origin}/?view=settings&sides=8&slope=45`);
  await page.waitForSelector('[data-value="miter_gauge"]');
  assert.deepEqual(await shownValues(page), sawanglesSettings('8', '45'));
  await page.click('[data-view-link="chart"]');
  await page.waitForSelector('[data-chart]');
  await context.close();
});

test('the keyboard alone reaches every view and field', async () => {
  const { page, context } = await open('?view=settings');
  const focused = () => page.evaluate(() => document.activeElement.dataset.viewLink ?? document.activeElement.id);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'settings');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'cuts');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'chart');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.current === 'chart');
  await page.keyboard.press('Tab');  // from the view's heading, which took the focus
  assert.equal(await focused(), 'chart-sides');
  await page.keyboard.type('6,8');  // over the field's text, which the focus selected
  await page.waitForFunction(() => document.querySelector('#chart-sides').value === '6,8');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
  assert.equal(await focused(), 'chart-from-square');
  await page.keyboard.press('Space');
  await page.waitForURL(/[?&]sides=6,8&.*from-square=1/);
  assert.equal(await chartText(page), run(programs.sawchart, ['--format', 'svg', '--sides', '6,8',
    '--from-square']).stdout);
  await context.close();
});

test('the keyboard alone chooses a corner\'s way, its boards\' slopes and the blade\'s tilt', async () => {
  const { page, context } = await open('?view=corner');
  const focused = () => page.evaluate(() => document.activeElement.id);
  await page.focus('[data-view-link="corner"]');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'corner-by-angle');
  await page.keyboard.press('ArrowDown');  // the radio next in the group, chosen
  assert.equal(await focused(), 'corner-by-sides');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'corner-sides');
  await page.keyboard.type('6');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'corner-slope');
  await page.keyboard.type('80');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'corner-slope-b');
  await page.keyboard.type('75');
  await page.waitForURL(/[?&]sides=6&slope=80,75(&|$)/);
  await expectCorner(page, ['--sides', '6', '--slope', '80,75']);

  await page.focus('[data-view-link="crown"]');
  await page.keyboard.press('Enter');
  await page.focus('#crown-angle');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'crown-bevel-left');
  await page.keyboard.press('ArrowRight');
  await page.waitForURL(/[?&]bevel=right(&|$)/);
  await expectCorner(page, ['--crown', '38', '--bevel', 'right']);
  await context.close();
});

describe('Every view, light and dark, phone and desktop', () => {
  const views = ['?view=settings&sides=6&slope=80', '?view=chart&sides=6,8,12&slopes=60:90:2.5',
    '?view=cuts&units=in&sides=6&slope=90&height=12&width=24&thickness=3/4&kerf=1/8',
    '?view=corner&angle=92&slope=60,75', '?view=crown&crown=38&angle=90', '?view=fix', '?view=saw', '?view=manual',
    '?view=cuts&units=in&plan=rectangle&length=24&width=10&slope=75,80&height=10&thickness=3/4,1&kerf=1/8',
    '?view=cuts&plan=sides&sides-lengths=300,600,300&corners=135,135&open=1&slope=80&height=250',
    '?view=rings&units=in&segments=16&outer=6&inner=4-3/4&thickness=3/4&wood=walnut/maple',
    `?view=rings&units=in&file=${encodeURIComponent(readFileSync(join(examples, 'bowl.rings'), 'utf8'))}`];
  // And with my saw in use: the line that names it, each setting on it, its rows in a table.
  const onMySaw = ['?view=settings&sides=6&slope=22.5', '?view=corner&sides=6&slope=22.5',
    '?view=fix&sides=6&slope=80&joint=butted&tilt=31&gap-top=0.3&gap-bottom=0.6&open=outside&thickness=19&width-along-slope=100'];
  const sizes = [phone, { width: 1280, height: 800 }];
  if (shots) mkdirSync(shots, { recursive: true });
  for (const colorScheme of ['light', 'dark']) {
    for (const viewport of sizes) {
      test(`${colorScheme} at ${viewport.width}x${viewport.height}: no WCAG 2.1 AA violation, fits, 44 px targets`, async () => {
        const { page, context } = await open('', { viewport, colorScheme });
        for (const query of [...views, ...onMySaw]) {
          if (query === onMySaw[0]) await typeSaw(page, mySaw);
          await page.goto(`${server.origin}/${query}`);
          await page.waitForFunction(() => performance.getEntriesByName('first-result').length > 0
            || document.body.dataset.current === 'manual');
          await page.addScriptTag({ content: axeSource });
          const { violations } = await page.evaluate(() => window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
          assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], query);
          assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `${query} fits`);
          // A checkbox's target is its label, which holds it.
          const small = await page.$$eval(`${current} input, nav a, button, .actions a, .saw-line a`,
            (targets) => targets.map((t) => [t.id || t.textContent, (t.closest('label') ?? t).getBoundingClientRect()])
              .filter(([, box]) => box.width > 0 && (box.height < 44 || box.width < 44))
              .map(([name, box]) => `${name} ${box.width}x${box.height}`));
          assert.deepEqual(small, [], query);
          if (viewport === phone) {
            // The views' links in one row that scrolls sideways; the hints out of sight but the
            // focused field's.
            const links = await page.$$eval('nav a', (list) => list.map((a) => a.getBoundingClientRect().top));
            assert.equal(new Set(links).size, 1, `${query}: the links in one row`);
            assert.ok(await page.$eval('nav ul', (ul) => ul.scrollWidth > ul.clientWidth), query);
            const field = page.locator(`${current} .field input:not([type="radio"]):not([type="checkbox"])`).first();
            if (await field.count()) {
              await field.focus();
              const hints = await page.$$eval(`${current} p.hint`, (list) => list.map((hint) =>
                [hint.closest('.field').contains(document.activeElement), hint.getBoundingClientRect().width > 1]));
              assert.deepEqual(hints.map(([focused, shown]) => shown === focused), hints.map(() => true), `${query}: hints`);
              await field.blur();
            }
          }
          if (shots) {
            const params = new URLSearchParams(query);
            const way = params.get('plan') ?? (params.has('file') ? 'file' : '');
            const view = `${params.get('view')}${way ? `-${way}` : ''}${onMySaw.includes(query) ? '-my-saw' : ''}`;
            const name = `${view}-${viewport.width}x${viewport.height}-${colorScheme}.png`;
            await page.screenshot({ path: join(shots, name), fullPage: true });
          }
        }
        await context.close();
      });
    }
  }
});

/// The longest run of dark pixels along the rows `from` to `to` mm from the top of page
/// `number` of `pdf`, printed at 508 dots an inch (20 a millimetre): where it starts and how
/// long it is, in mm.
function darkRun(pdf, number, from, to) {
  const printed = spawnSync('pdftoppm', ['-r', '508', '-gray', '-f', `${number}`, '-l', `${number}`, pdf],
    { maxBuffer: 1 << 27 });
  assert.equal(printed.status, 0, `${printed.stderr}`);
  const image = printed.stdout;
  const [header, width, height] = image.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
  let best = { start: 0, length: 0 };
  for (let row = from * 20; row <= Math.min(to * 20, height - 1); ++row) {
    let start = -1;
    for (let x = 0; x <= width; ++x) {
      const dark = x < width && image[header.length + row * width + x] < 128;
      if (dark && start < 0) start = x;
      if (!dark && start >= 0) {
        if (x - start > best.length) best = { start, length: x - start };
        start = -1;
      }
    }
  }
  return { start: best.start / 20, length: best.length / 20 };
}

test('the rings\' templates print at true size on A4 and on Letter, each page its own, its ruler 100 mm or 4 in', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'sawangles-templates-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  // The bowl in inches, and in millimetres a vessel of wide rings that takes more than a page.
  const wide = Array.from({ length: 6 }, (_, i) => `12, ${300 + 10 * i}, ${220 + 10 * i}, 25`).join('\n');
  const cases = [['in', readFileSync(join(examples, 'bowl.rings'), 'utf8'), 4 * 25.4], ['mm', wide, 100]];
  const { page, context } = await open();
  for (const [units, file, ruler] of cases) {
    await page.goto(`${server.origin}/?view=rings&units=${units}&file=${encodeURIComponent(file)}`);
    await page.waitForSelector('[data-pages] img');
    await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));
    const pages = await page.locator('[data-pages] img').count();
    for (const format of ['A4', 'Letter']) {
      const pdf = join(folder, `templates-${units}-${format}.pdf`);
      await page.pdf({ format, path: pdf });
      if (shots) await page.pdf({ format, path: join(shots, `rings-templates-${units}-${format}.pdf`) });
      const what = `${units} on ${format}`;
      assert.equal(readFileSync(pdf).toString('latin1').match(/\/Type\s*\/Page[^s]/g).length, pages, what);
      // The ruler 10 mm from the page's left, its line 0.2 mm thick on 38 mm from the top, its
      // ticks above: read along the line's lower half, within a pixel and its blur either end.
      for (let number = 1; number <= pages; ++number) {
        const run = darkRun(pdf, number, 38.05, 38.05);
        assert.ok(Math.abs(run.start - 10) <= 0.1, `${what}, page ${number}: the ruler starts at ${run.start} mm`);
        assert.ok(Math.abs(run.length - ruler) <= 0.1, `${what}, page ${number}: the ruler is ${run.length} mm`);
      }
    }
    if (units === 'mm') assert.ok(pages > 1, `${pages} pages`);
  }
  await context.close();
});

test('the chart prints on A4 and on Letter', async () => {
  const { page, context } = await open('?view=chart&sides=6,8,12&slopes=60:90:2.5');
  await page.waitForSelector('[data-chart]');
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));
  for (const format of ['A4', 'Letter']) {
    const pdf = await page.pdf({ format, preferCSSPageSize: false });
    // One page: the chart alone, at its own size.
    assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g).length, 1, format);
    if (shots) await page.pdf({ format, path: join(shots, `chart-${format}.pdf`) });
  }
  await context.close();
});
