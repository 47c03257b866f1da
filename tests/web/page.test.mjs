// The page in Debian's chromium: every figure it shows against what the commands print for the
// same answers, refused entries, links and history, offline, the keyboard, the WCAG 2.1 AA scan,
// phone and desktop sizes; with screenshots and the printed chart to look at.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch, paths, run, serve } from './harness.mjs';

const { site, programs } = paths();
const shots = process.env.SAWANGLES_SCREENSHOTS;  // where screenshots go, when asked for
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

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

/// A fresh page at `query`, its script's core loaded and the first view shown.
async function open(query = '', options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.setDefaultTimeout(5000);
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  await page.goto(`${server.origin}/${query}`);
  await page.waitForFunction(() => document.body.dataset.current && performance.getEntriesByName('first-result').length > 0);
  return { page, context, failures };
}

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
  return page.$$eval('[data-view]:not([hidden]) [data-value]', (elements) =>
    Object.fromEntries(elements.map((e) => [e.dataset.value, e.textContent])));
}

async function chartText(page) {
  return page.$eval('[data-chart]', async (image) => (await fetch(image.src)).text());
}

describe('Settings', () => {
  // Sides and slope as typed, and as sawangles is answered where it reads them otherwise.
  const cases = [
    ['4', '30'], ['6', '80'], ['6', '22.5'], ['8', '45'], ['5', '15'], ['12', '22.5'],
    ['4', '0'], ['4', '90'], ['3', '90'], ['4', '-30'], ['4', '120'],
    ['3', '60'],        // a mitered tilt past 45: the butted corner is laid outside face up
    ['32767', '89.9999'], ['7', '1e-300'],  // many sides; a slope a hair from flat
    ['6', '-0'],        // takes the slope-0 case
    [' 6 ', '22,5', '22.5'],  // spaces around, and a decimal comma as a phone types it
  ];
  test('every setting as sawangles prints it for the same answers', async () => {
    const { page, context, failures } = await open('?view=settings');
    for (const [sides, slope, answer = slope] of cases) {
      await page.fill('#settings-sides', sides);
      await page.fill('#settings-slope', slope);
      assert.deepEqual(await shownValues(page), sawanglesSettings(sides.trim(), answer),
        `${sides} sides at ${slope}`);
    }
    assert.deepEqual(failures, []);
    await context.close();
  });

  test('results follow each key typed', async () => {
    const { page, context } = await open('?view=settings');
    await page.fill('#settings-slope', '');
    await page.locator('#settings-slope').pressSequentially('80');
    assert.deepEqual(await shownValues(page), sawanglesSettings('4', '80'));
    await page.locator('#settings-slope').press('Backspace');
    assert.deepEqual(await shownValues(page), sawanglesSettings('4', '8'));
    await context.close();
  });
});

describe('Cut list', () => {
  const fields = ['units', 'sides', 'slope', 'height', 'width', 'thickness', 'kerf'];
  // The answers, in sawcuts' order.
  const cases = [
    ['mm', '6', '80', '300', '250', '19', '3'],
    ['in', '6', '90', '12', '24', '3/4', '1/8'],
    ['in', '8', '60', '10 1/2', '18', '0.75', '0'],  // a kerf of 0, a mixed fraction
    ['cm', '3', '50', '40', '30', '2', '0.3'],     // a mitered tilt past 45: the ends on edge
    ['mm', '12', '22.5', '200', '600', '25', '3.2'],
  ];
  test('the list is the one sawcuts prints for the same answers', async () => {
    const { page, context } = await open('?view=cuts');
    for (const answers of cases) {
      for (const [i, name] of fields.entries()) await page.fill(`#cuts-${name}`, answers[i]);
      const list = await page.textContent('[data-value="cut_list"]');
      const printed = run(programs.sawcuts, [], answers);
      assert.equal(printed.status, 0, printed.stderr);
      assert.ok(printed.stdout.endsWith(`\n${list}`), `${answers}:\n${list}\n---\n${printed.stdout}`);
      assert.match(list, /^Units = /);
    }
    await context.close();
  });

  test('a refused answer has sawcuts\' message beside its field', async () => {
    const { page, context } = await open('?view=cuts');
    const refusals = [['units', 'furlongs'], ['sides', '2'], ['slope', '95'], ['height', '-3'],
      ['thickness', '1/0'], ['kerf', 'x']];
    for (const [name, text] of refusals) {
      await page.fill(`#cuts-${name}`, text);
      const answers = fields.map((f) => (f === name ? text : undefined));
      const defaults = await page.$$eval('[data-view="cuts"] input', (inputs) => inputs.map((i) => i.defaultValue));
      const printed = run(programs.sawcuts, [], answers.map((a, i) => a ?? defaults[i]));
      assert.equal(printed.status, 1);
      const message = await page.textContent(`[data-view="cuts"] [data-error="${name}"]`);
      assert.equal(`sawcuts: ${message}\n`, printed.stderr, name);
      assert.equal(await page.locator('[data-value="cut_list"]').count(), 0);
      await page.fill(`#cuts-${name}`, defaults[fields.indexOf(name)]);
    }
    await context.close();
  });

  test('the units are remembered for the next visit', async () => {
    const { page, context } = await open('?view=cuts');
    await page.fill('#cuts-units', 'in');
    await page.locator('#cuts-units').blur();
    await page.goto(`${server.origin}/?view=cuts`);
    await page.waitForSelector('[data-value="cut_list"]');
    assert.equal(await page.inputValue('#cuts-units'), 'in');
    await context.close();
  });
});

describe('Chart', () => {
  // The fields, and sawchart's arguments for them.
  const cases = [
    [{ sides: '6,8,12', slopes: '60:90:2.5', decimals: '2' }, []],
    [{ sides: '4-10', slopes: '0:90:5', decimals: '2' }, []],  // the fields' defaults, sawchart's
    [{ sides: '3,5', slopes: '-30:120:15', decimals: '4', 'from-square': true }, ['--from-square']],
    [{ sides: '12', slopes: '45:45:1', decimals: '0' }, []],   // one slope, one side count
  ];
  test('the chart is sawchart\'s SVG for the same options', async () => {
    const { page, context } = await open('?view=chart');
    for (const [fields, extra] of cases) {
      await page.setChecked('#chart-from-square', Boolean(fields['from-square']));
      for (const name of ['sides', 'slopes', 'decimals']) await page.fill(`#chart-${name}`, fields[name]);
      const args = ['--format', 'svg', '--sides', fields.sides, '--slopes', fields.slopes,
        '--decimals', fields.decimals, ...extra];
      assert.equal(await chartText(page), run(programs.sawchart, args).stdout, JSON.stringify(fields));
    }
    // With no fields changed the page shows sawchart's own default chart.
    await page.goto(`${server.origin}/?view=chart`);
    await page.waitForSelector('[data-chart]');
    assert.equal(await chartText(page), run(programs.sawchart, ['--format', 'svg']).stdout);
    await context.close();
  });
});

/// What the page shows in its tables, by table, column and CSV name: "mitered/A/tilt",
/// "flat/left/miter_side".
async function shownCells(page) {
  return page.$$eval('[data-view]:not([hidden]) td [data-value]', (elements) => Object.fromEntries(
    elements.map((e) => {
      const table = e.closest('table').dataset;
      const cell = e.closest('td').dataset;
      return [`${table.joint ?? table.method}/${cell.board ?? cell.piece}/${e.dataset.value}`, e.textContent];
    })));
}

/// What sawcorner prints for `args`, named as the page names it: its CSV's cuts (the measures
/// left out, which the fields hold) and, for boards, its text's words for each board.
function sawcornerCells(args) {
  const csv = run(programs.sawcorner, [...args, '--format', 'csv']);
  assert.equal(csv.status, 0, csv.stderr);
  const [header, ...rows] = csv.stdout.trimEnd().split('\r\n').map((line) => line.split(','));
  const measures = ['joint', 'board', 'method', 'piece', 'slope', 'plan_angle', 'corner', 'spring'];
  const cells = {};
  for (const row of rows) {
    const field = Object.fromEntries(header.map((name, i) => [name, row[i]]));
    for (const name of header.filter((n) => !measures.includes(n)))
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

/// The measures above the tables are those sawcorner's text echoes; every caption, heading,
/// label and note of the tables is its own text, and the note of a joint left out stands where
/// its text has it.
async function expectSawcornerWords(page, args) {
  const printed = run(programs.sawcorner, args).stdout;
  assert.equal(await page.textContent('[data-view]:not([hidden]) [data-value="measures"]'),
    printed.split('\n\n')[1], args.join(' '));
  const text = printed.replace(/\s+/g, ' ');
  const words = await page.$$eval('[data-view]:not([hidden]) :is(caption, th, .note)',
    (elements) => elements.map((e) => e.textContent.replace(/\s+/g, ' ')));
  for (const word of words) assert.ok(text.includes(word), `'${word}' in sawcorner ${args.join(' ')}`);
  assert.equal(await page.locator('[data-view]:not([hidden]) .note').count(),
    text.includes('Butted corner: none') ? 1 : 0, args.join(' '));
}

/// Types the entries into the view, each field the case leaves out at its default, the
/// choices made as the entries ask; sawcorner's arguments for the same.
async function typeCorner(page, view, entries) {
  const choice = { corner: 'sides' in entries ? '#corner-by-sides' : '#corner-by-angle',
    crown: 'projection' in entries ? '#crown-by-measures' : '#crown-by-spring' };
  await page.check(choice[view]);
  if (view === 'crown') await page.check(`#crown-bevel-${entries.bevel ?? 'left'}`);
  for (const name of await page.$$eval(`[data-view="${view}"] input:not([type="radio"]):enabled`, (inputs) => inputs.map((i) => i.name)))
    await page.fill(`#${view}-${name}`, entries[name] ?? await page.$eval(`#${view}-${name}`, (e) => e.defaultValue));
  return Object.entries(entries).flatMap(([name, value]) => [`--${name}`, value]);
}

describe('Any corner and crown molding', () => {
  const cases = [
    ['corner', {}],  // the fields' defaults, which are sawcorner's
    ['corner', { slope: '60,75' }],  // a hopper whose ends are steeper than its sides
    ['corner', { angle: '92', slope: '90' }],
    ['corner', { sides: '6', slope: '80' }],
    ['corner', { angle: '135', slope: '70,85', thickness: '19,25' }],
    ['corner', { angle: '270', slope: '80' }],  // an outside corner
    ['corner', { slope: '100,120' }],  // leaning in
    ['corner', { angle: '89.99', slope: '-30,45', thickness: '1,4' }],
    ['corner', { slope: '22,5' }],  // two slopes, as sawcorner reads it, which the measures show
    ['corner', { slope: '0' }],  // a flat frame: no butted joint, and the line that says why
    ['corner', { angle: '180', slope: '70' }],  // a straight run: a square cut
    ['crown', { crown: '38' }],
    ['crown', { crown: '45', angle: '270' }],
    ['crown', { crown: '38', angle: '92', bevel: 'right' }],
    ['crown', { projection: '2.75', drop: '3.5', angle: '135' }],
    ['crown', { crown: '52', angle: '180' }],  // a straight wall: square cuts, no sides
    ['crown', { crown: '30', angle: '300', bevel: 'right' }],
  ];
  test('every setting as sawcorner prints it for the same options', async () => {
    const pages = { corner: await open('?view=corner'), crown: await open('?view=crown') };
    for (const [view, entries] of cases) {
      const { page } = pages[view];
      const args = await typeCorner(page, view, entries);
      assert.deepEqual(await shownCells(page), sawcornerCells(args), `${view} ${args.join(' ')}`);
      await expectSawcornerWords(page, args);
    }
    for (const { context, failures } of Object.values(pages)) {
      assert.deepEqual(failures, []);
      await context.close();
    }
  });

  // view, field, text, and the other entries that sawcorner needs beside it.
  const refusals = [
    ['corner', 'angle', 'x'], ['corner', 'angle', ''], ['corner', 'angle', 'inf'],
    ['corner', 'sides', '2'], ['corner', 'sides', '6.5'], ['corner', 'sides', ''],
    ['corner', 'slope', 'abc'], ['corner', 'slope', ''], ['corner', 'slope', '60,'],
    ['corner', 'slope', '1,2,3'], ['corner', 'slope', ' 30'], ['corner', 'slope', 'nan'],
    ['corner', 'thickness', '0'], ['corner', 'thickness', '19,-1'], ['corner', 'thickness', '1,1001'],
    ['crown', 'crown', '0'], ['crown', 'crown', '90'], ['crown', 'crown', 'abc'], ['crown', 'crown', ''],
    ['crown', 'projection', '0', { drop: '3' }], ['crown', 'projection', '', { drop: '3' }],
    ['crown', 'drop', '-1', { projection: '3' }], ['crown', 'drop', 'x', { projection: '3' }],
    ['crown', 'angle', '90 deg'],
  ];
  test('a refused entry has sawcorner\'s message beside its field, and no result', async () => {
    const pages = { corner: await open('?view=corner'), crown: await open('?view=crown') };
    for (const [view, field, text, others = {}] of refusals) {
      const { page } = pages[view];
      const refused = run(programs.sawcorner, await typeCorner(page, view, { [field]: text, ...others }));
      assert.equal(refused.status, 2, `${field} '${text}'`);
      const message = await page.textContent(`[data-view="${view}"] [data-error="${field}"]`);
      assert.equal(`sawcorner: ${message}\n`, refused.stderr);
      assert.equal(await page.getAttribute(`#${view}-${field}`, 'aria-invalid'), 'true');
      assert.equal(await page.locator(`[data-view="${view}"] [data-value]`).count(), 0);
      assert.doesNotMatch(await page.textContent(`[data-view="${view}"]`), /NaN/);
    }
    for (const { context } of Object.values(pages)) await context.close();
  });

  // A corner that sawcorner refuses as having no joint (status 1), or options each right alone
  // that it refuses together (status 2): its message beside the corner.
  const corners = [
    ['corner', { angle: '0' }], ['corner', { angle: '360' }], ['corner', { angle: '-90' }],
    ['corner', { slope: '0,180' }], ['corner', { slope: '0,60' }],
    ['corner', { angle: '180', slope: '60,75' }],
    ['crown', { crown: '38', angle: '360' }],
    ['crown', { projection: '1e-300', drop: '1e300' }],
  ];
  test('a corner with no joint has sawcorner\'s message, and no result', async () => {
    const pages = { corner: await open('?view=corner'), crown: await open('?view=crown') };
    for (const [view, entries] of corners) {
      const { page } = pages[view];
      const args = await typeCorner(page, view, entries);
      const refused = run(programs.sawcorner, args);
      assert.notEqual(refused.status, 0, args.join(' '));
      assert.equal(`sawcorner: ${await page.textContent(`[data-view="${view}"] [data-error="corner"]`)}\n`, refused.stderr);
      assert.equal(await page.locator(`[data-view="${view}"] [data-value]`).count(), 0);
      assert.match(await page.textContent('#status'), /^No result: /);
    }
    for (const { context } of Object.values(pages)) await context.close();
  });
});

describe('Refused entries', () => {
  // view, field, text; for the chart the message is sawchart's own for that option.
  const cases = [
    ['settings', 'sides', '2'], ['settings', 'sides', '0'], ['settings', 'sides', '-6'],
    ['settings', 'sides', '6.5'], ['settings', 'sides', '32768'], ['settings', 'sides', ''],
    ['settings', 'sides', '6x'],
    ['settings', 'slope', 'abc'], ['settings', 'slope', ''], ['settings', 'slope', 'nan'],
    ['settings', 'slope', '1e999'], ['settings', 'slope', '2,5.1'], ['settings', 'slope', '80 deg'],
    ['chart', 'sides', '2'], ['chart', 'sides', '4-'], ['chart', 'sides', '1-100'],
    ['chart', 'slopes', '90:0:5'], ['chart', 'slopes', '0:90'], ['chart', 'slopes', '0:90:0'],
    ['chart', 'decimals', '7'], ['chart', 'decimals', ''],
    ['chart', 'slopes', '0:90:1'],  // each field right, but a page too full to read
  ];
  test('a message beside the field and no result, never a NaN or a default', async () => {
    const pages = {};
    for (const view of ['settings', 'chart']) pages[view] = await open(`?view=${view}`);
    for (const [view, field, text] of cases) {
      const { page } = pages[view];
      await page.fill(`#${view}-${field}`, text);
      const message = await page.textContent(`[data-view="${view}"] [data-error="${field}"]`);
      assert.notEqual(message, '', `${view} ${field} '${text}'`);
      assert.equal(await page.getAttribute(`#${view}-${field}`, 'aria-invalid'), 'true');
      assert.equal(await page.locator(`[data-view="${view}"] [data-value], [data-chart]`).count(), 0);
      assert.doesNotMatch(await page.textContent(`[data-view="${view}"]`), /NaN|nan\b/);
      if (view === 'chart') {
        const args = { sides: ['--sides', text], slopes: ['--slopes', text], decimals: ['--decimals', text] };
        const refused = run(programs.sawchart, [...args[field], '--format', 'svg']);
        assert.equal(refused.status, 2);
        assert.equal(`sawchart: ${message}\n`, refused.stderr);
      }
      await page.fill(`#${view}-${field}`, await page.$eval(`#${view}-${field}`, (e) => e.defaultValue));
      assert.equal(await page.textContent(`[data-view="${view}"] [data-error="${field}"]`), '');
    }
    for (const { context } of Object.values(pages)) await context.close();
  });
});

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

  test('a link restores a corner\'s inputs and choices', async () => {
    const links = [
      ['?view=corner&angle=92&slope=60,75', ['--angle', '92', '--slope', '60,75'], { 'corner-by-angle': true, 'corner-angle': '92', 'corner-slope': '60,75' }],
      ['?view=corner&sides=6&slope=80', ['--sides', '6', '--slope', '80'], { 'corner-by-sides': true, 'corner-sides': '6' }],
      ['?view=crown&crown=38&angle=90', ['--crown', '38'], { 'crown-by-spring': true, 'crown-crown': '38', 'crown-bevel-left': true }],
      ['?view=crown&projection=2.75&drop=3.5&angle=92&bevel=right', ['--projection', '2.75', '--drop', '3.5', '--angle', '92', '--bevel', 'right'],
        { 'crown-by-measures': true, 'crown-drop': '3.5', 'crown-bevel-right': true }],
    ];
    const { page, context } = await open();
    for (const [query, args, inputs] of links) {
      await page.goto(`${server.origin}/${query}`);
      await page.waitForSelector('td [data-value]');
      for (const [id, value] of Object.entries(inputs))
        assert.equal(await (value === true ? page.isChecked(`#${id}`) : page.inputValue(`#${id}`)), value, `${query} #${id}`);
      assert.deepEqual(await shownCells(page), sawcornerCells(args), query);
    }
    // The choice the page shows leaves the other way's field out of the address, as sawcorner
    // takes one of them.
    assert.equal(await page.isVisible('#crown-crown'), false);
    await page.check('#crown-by-spring');
    await page.waitForURL((url) => url.searchParams.get('crown') === '38' && !url.searchParams.has('drop'));
    assert.equal(await page.isVisible('#crown-drop'), false);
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

test('the keyboard alone chooses a corner\'s way and the blade\'s tilt', async () => {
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
  await page.keyboard.type('80');
  await page.waitForURL(/[?&]sides=6&slope=80(&|$)/);
  assert.deepEqual(await shownCells(page), sawcornerCells(['--sides', '6', '--slope', '80']));

  await page.focus('[data-view-link="crown"]');
  await page.keyboard.press('Enter');
  await page.focus('#crown-angle');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'crown-bevel-left');
  await page.keyboard.press('ArrowRight');
  await page.waitForURL(/[?&]bevel=right(&|$)/);
  assert.deepEqual(await shownCells(page), sawcornerCells(['--crown', '38', '--bevel', 'right']));
  await context.close();
});

describe('Every view, light and dark, phone and desktop', () => {
  const views = ['?view=settings&sides=6&slope=80', '?view=chart&sides=6,8,12&slopes=60:90:2.5',
    '?view=cuts&units=in&sides=6&slope=90&height=12&width=24&thickness=3/4&kerf=1/8',
    '?view=corner&angle=92&slope=60,75', '?view=crown&crown=38&angle=90', '?view=manual'];
  const sizes = [{ width: 360, height: 740 }, { width: 1280, height: 800 }];
  if (shots) mkdirSync(shots, { recursive: true });
  for (const colorScheme of ['light', 'dark']) {
    for (const viewport of sizes) {
      test(`${colorScheme} at ${viewport.width}x${viewport.height}: no WCAG 2.1 AA violation, fits, 44 px targets`, async () => {
        const { page, context } = await open('', { viewport, colorScheme });
        for (const query of views) {
          await page.goto(`${server.origin}/${query}`);
          await page.waitForFunction(() => performance.getEntriesByName('first-result').length > 0
            || document.body.dataset.current === 'manual');
          await page.addScriptTag({ content: axeSource });
          const { violations } = await page.evaluate(() => window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
          assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], query);
          assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `${query} fits`);
          // A checkbox's target is its label, which holds it.
          const small = await page.$$eval('[data-view]:not([hidden]) input, nav a, button, .actions a',
            (targets) => targets.map((t) => [t.id || t.textContent, (t.closest('label') ?? t).getBoundingClientRect()])
              .filter(([, box]) => box.width > 0 && (box.height < 44 || box.width < 44))
              .map(([name, box]) => `${name} ${box.width}x${box.height}`));
          assert.deepEqual(small, [], query);
          if (shots) {
            const name = `${new URLSearchParams(query).get('view')}-${viewport.width}x${viewport.height}-${colorScheme}.png`;
            await page.screenshot({ path: join(shots, name), fullPage: true });
          }
        }
        await context.close();
      });
    }
  }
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
