// The page's script: it reads the fields, hands them to the C++ core compiled to WebAssembly,
// and shows what it gives back. It computes and formats no number itself: every result, every
// message and every picture is the core's text, and the form's fields are laid out from the
// core's own tables of them when the page is built.

const views = [...document.querySelectorAll('[data-view]')].map((section) => section.dataset.view);
const status = document.getElementById('status');
const useSaw = document.getElementById('use-saw');
let core = null;
let committed = '';  // the query of the history entry that the page stands on
let firstResult = true;

/// The core: a WebAssembly module with a C API (web/api.cpp), built without Emscripten's own
/// script, gzipped by the build; a host that unzips it on the way hands it over unzipped,
/// which its first bytes say. Its C library asks nothing of the page but to be stopped where it
/// aborts.
async function loadCore() {
  const imports = {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: { proc_exit(code) { throw new Error(`the core stopped (${code})`); } },
  };
  // Compiled as it is unzipped: its first bytes read, and handed on with the rest.
  const reader = (await fetch('sawangles.wasm.gz')).body.getReader();
  const first = await reader.read();
  const zipped = first.value?.[0] === 0x1f && first.value?.[1] === 0x8b;
  const whole = new ReadableStream({
    start(stream) { if (first.value) stream.enqueue(first.value); },
    async pull(stream) {
      const { done, value } = await reader.read();
      if (done) stream.close(); else stream.enqueue(value);
    },
  });
  const module = new Response(zipped ? whole.pipeThrough(new DecompressionStream('gzip')) : whole,
    { headers: { 'Content-Type': 'application/wasm' } });
  const { instance } = await WebAssembly.instantiateStreaming(module, imports);
  const { memory } = instance.exports;
  instance.exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  return (entries) => {
    // "NAME:LENGTH=VALUE\n" each, the value's bytes counted, so that any text goes through
    // whole: a line end or a NUL in a field is the core's to refuse.
    const parts = entries.map(([name, value]) => {
      const bytes = encoder.encode(value);
      return [encoder.encode(`${name}:${bytes.length}=`), bytes, encoder.encode('\n')];
    }).flat();
    const size = parts.reduce((sum, part) => sum + part.length, 0);
    const at = instance.exports.saw_entries(size);
    let offset = at;
    for (const part of parts) {
      new Uint8Array(memory.buffer, offset, part.length).set(part);
      offset += part.length;
    }
    const result = instance.exports.saw_results();
    const heap = new Uint8Array(memory.buffer);
    return JSON.parse(decoder.decode(heap.subarray(result, heap.indexOf(0, result))));
  };
}

function section(view) { return document.querySelector(`[data-view="${view}"]`); }

/// The fields that the view sends: those its choices and its ways leave.
function fields(view) {
  return [...section(view).querySelectorAll(':is(input, textarea)[name]:not([data-choice], :disabled)')];
}

/// The named inputs of a part of a view, or the part itself where it is one.
function inputsOf(part) {
  return part.matches('[name]') ? [part] : [...part.querySelectorAll('[name]')];
}

/// Of fields that give one measure two ways (a plan angle or a number of sides), as the command
/// takes one of them: the chosen way's fields are shown and sent, the other's hidden. A way names
/// its fields by their ids within the view, and ways may share fields (a test ring's, for each
/// of its measurements; the cut list's units for every plan): a field is shown where a chosen way
/// has it. Of a view's ways (a cut list's plans, one ring or a ring file), likewise.
function choose(view) {
  const choices = [...section(view).querySelectorAll('[data-choice]')];
  const keys = (choice) => choice.value.split(' ');
  const chosen = new Set(choices.filter((choice) => choice.checked).flatMap(keys));
  for (const key of new Set(choices.flatMap(keys))) {
    const input = document.getElementById(`${view}-${key}`);
    const part = input.closest('.field') ?? input;
    part.hidden = !chosen.has(key);
    for (const named of inputsOf(part)) named.disabled = part.hidden;
  }
}

/// The entries of a query: its values as typed, a list's items apart. A list keeps the comma
/// as its separator in the query (slope=60,75), so that an item's own comma (a decimal comma
/// typed in board A's field) stands escaped there, %2C.
function queryEntries(search) {
  const entries = new Map();
  for (const pair of search.replace(/^\?/, '').split('&').filter(Boolean)) {
    const [name, raw = ''] = pair.split('=');
    const decode = (text) => decodeURIComponent(text.replace(/\+/g, ' '));
    entries.set(decode(name), { text: decode(raw), items: raw.split(',').map(decode) });
  }
  return entries;
}

/// Checks the radio that the query picks, by its value (a bevel) or for a choice by its
/// fields: the way of which the query names the most fields of its own, that no other way of
/// its choice has or, hidden, whose value it gives (plan=rectangle); and the default of a group
/// that it picks none of.
function pickRadios(view, params) {
  const radios = [...section(view).querySelectorAll('input[type="radio"]')];
  for (const radio of radios) radio.checked = radio.defaultChecked;
  for (const radio of radios) if (!('choice' in radio.dataset) && params.get(radio.name)?.text === radio.value) radio.checked = true;
  for (const name of new Set(radios.filter((radio) => 'choice' in radio.dataset).map((radio) => radio.name))) {
    const ways = radios.filter((radio) => radio.name === name);
    const inputs = ways.map((way) => way.value.split(' ').map((key) => document.getElementById(`${view}-${key}`)));
    // A field's name: its input's, a choice's radios' or a pair's.
    const nameOf = (part) => inputsOf(part)[0].name;
    const own = (part, i) => (part.type === 'hidden' ? params.get(part.name)?.text === part.value
      : params.has(nameOf(part)) && !inputs.some((other, k) => k !== i && other.some((o) => nameOf(o) === nameOf(part))));
    const named = inputs.map((list, i) => list.filter((input) => own(input, i)).length);
    const most = Math.max(...named);
    if (most > 0) ways[named.indexOf(most)].checked = true;
  }
}

/// The view the query names, else the first.
function currentView(params) {
  const named = params.get('view')?.text;
  return views.includes(named) ? named : views[0];
}

/// The units a view's lengths are in, as its units field stands: its default's key.
function unitsOf(view) {
  const units = section(view).querySelector('[name="units"]');
  if (!units) return null;
  const typed = units.value.trim().toLowerCase().replace(/\.$/, '');
  const spellings = { inch: 'in', inches: 'in', '"': 'in' };
  return spellings[typed] ?? typed;
}

/// A length's default in the view's units; the first unit's where the units name none.
function lengthDefault(field, units) {
  const defaults = JSON.parse(field.dataset.defaults);
  return defaults[units] ?? Object.values(defaults)[0];
}

/// The query of a view with its fields as they stand: the commands' option names.
function queryOf(view) {
  const parts = [`view=${view}`];
  const escape = (text) => encodeURIComponent(text).replace(/%3A/g, ':').replace(/%2F/g, '/');
  const items = new Map();
  for (const field of fields(view)) {
    if (field.type === 'checkbox' || field.type === 'radio') {
      if (field.checked) parts.push(`${field.name}=${escape(field.value)}`);
    } else if ('item' in field.dataset) {
      if (!items.has(field.name)) items.set(field.name, []);
      items.get(field.name).push(field.value);
    } else if (!('optional' in field.dataset && field.value === '')) {
      // Commas need no escape in a single value: the address reads as typed.
      parts.push(`${field.name}=${escape(field.value).replace(/%2C/g, ',')}`);
    }
  }
  for (const [name, values] of items) {
    const given = values[1] === '' ? values.slice(0, 1) : values;
    parts.push(`${name}=${given.map(escape).join(',')}`);
  }
  return `?${parts.join('&')}`;
}

/// Whether a query names any of the saw's fields: a link that carries a saw.
function namesSaw(params) {
  return fields('saw').some((field) => params.has(field.name));
}

/// The entries of built-in saw `name` ("table-saw"), as a query gives them: each saw field's
/// own entry for it, which the page was laid out with.
function builtInSaw(name) {
  const params = new Map();
  for (const field of section('saw').querySelectorAll('[data-built-in]')) {
    const text = JSON.parse(field.dataset.builtIn)[name];
    params.set(field.name, { text, items: [text] });
  }
  return params;
}

/// The saw's fields are the user's saw, kept in this browser as the query of its view: a query
/// that names none of them shows the saw kept, or where none is, the first built-in saw.
function sawParams(params) {
  if (namesSaw(params)) return params;
  const kept = localStorage.getItem('saw');
  if (kept !== null) return queryEntries(kept);
  return builtInSaw(section('saw').querySelector('[data-start-from]').dataset.startFrom);
}

/// Puts the query's values into the view's fields; a field the query leaves out takes its
/// default, a length its default in the units.
function fillFields(view, params) {
  if (view === 'saw') params = sawParams(params);
  pickRadios(view, params);
  choose(view);
  const units = section(view).querySelector('[name="units"]');
  if (units) units.value = params.get('units')?.text ?? localStorage.getItem('units') ?? units.defaultValue;
  for (const field of section(view).querySelectorAll(':is(input, textarea)[name]:not([type="radio"], [type="hidden"])')) {
    if (field === units) continue;
    // The fields of a way not chosen take their defaults, as they stand when it is chosen.
    const given = field.disabled ? undefined : params.get(field.name);
    if (field.type === 'checkbox') field.checked = given !== undefined;
    // A pair takes two items; a query with more keeps them in board A's field, which refuses
    // them, rather than drop what it cannot show.
    else if ('item' in field.dataset && given?.items.length > 2) field.value = field.dataset.item === '0' ? given.text : '';
    else if ('item' in field.dataset) {
      field.value = given?.items[field.dataset.item]
        ?? (field.dataset.defaults ? lengthDefault(field, unitsOf(view)) : field.defaultValue);
    }
    else if (given) field.value = given.text;
    else if (field.dataset.defaults) field.value = lengthDefault(field, unitsOf(view));
    else field.value = field.defaultValue;
  }
  for (const field of section(view).querySelectorAll('[data-defaults]')) {
    field.dataset.units = unitsOf(view);
  }
}

/// A length left at its default follows the units to theirs, as sawcuts offers each unit's
/// own; one that was typed stays as typed.
function followUnits(view) {
  const units = unitsOf(view);
  for (const field of section(view).querySelectorAll('[data-defaults]')) {
    if (field.value === lengthDefault(field, field.dataset.units)) field.value = lengthDefault(field, units);
    field.dataset.units = units;
  }
}

/// The units keep their last entry for the next visit.
function remember(event) {
  if (event.target.dataset.remembered) localStorage.setItem(event.target.name, event.target.value);
}

function showView(view) {
  for (const name of views) section(name).hidden = name !== view;
  for (const link of document.querySelectorAll('nav [data-view-link]')) {
    if (link.dataset.viewLink === view) {
      link.setAttribute('aria-current', 'page');
      link.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    } else {
      link.removeAttribute('aria-current');
    }
  }
  document.body.dataset.current = view;
}

function showErrors(view, errors) {
  for (const message of section(view).querySelectorAll('[data-error]')) {
    const field = message.dataset.error;
    message.textContent = errors[field] ?? '';
    for (const input of section(view).querySelectorAll(`[name="${field}"]`)) {
      input.setAttribute('aria-invalid', field in errors ? 'true' : 'false');
    }
  }
}

function settingCard(value) {
  const card = document.createElement('div');
  card.className = 'result';
  const label = document.createElement('h3');
  label.textContent = value.label;
  const reading = document.createElement('p');
  reading.className = 'reading';
  const number = document.createElement('output');
  number.dataset.value = value.name;
  number.textContent = value.text;
  const unit = document.createElement('span');
  unit.className = 'unit';
  unit.textContent = ` ${value.unit}`;
  reading.append(number, unit);
  card.append(label, reading);
  if (value.on_saw) {
    // The setting as the user's saw sets it, under its reading.
    const onSaw = Object.assign(document.createElement('p'), { className: 'on-saw', textContent: value.on_saw });
    onSaw.dataset.onSaw = value.name;
    card.append(onSaw);
  }
  card.insertAdjacentHTML('beforeend', value.figure);
  return card;
}

/// A table of results as the command's text lays them out: a column for each board or piece,
/// or one; each text in a cell marked with its name (data-value), the cell with its board or
/// piece (data-board, data-piece, data-joint, data-end) and the table with what it is
/// (data-joint, data-method, data-part, data-board, data-plank). A row that is a sentence spans
/// the table; a table with no rows says why, under its caption and no column heads. The table,
/// and the note that says why.
function tableParts(table) {
  const element = document.createElement('table');
  element.dataset[table.key] = table.name;
  if (!table.column_key) element.className = 'list';
  if (table.caption) element.createCaption().textContent = table.caption.replace(/\n/g, ' ');
  const heading = (scope, text) => Object.assign(document.createElement('th'), { scope, textContent: text });
  if (table.column_key && table.rows.length > 0) {
    const head = element.createTHead().insertRow();
    head.append(document.createElement('td'), ...table.columns.map(([, label]) => heading('col', label)));
  }
  const body = element.createTBody();
  for (const row of table.rows) {
    const line = body.insertRow();
    if (row.prose) {
      const cell = Object.assign(line.insertCell(), { colSpan: table.columns.length + 1, className: 'prose' });
      cell.textContent = row.label.replace(/\n/g, ' ');
      if (row.names[0] !== 'note') cell.dataset.value = row.names[0];  // a ring's woods
      continue;
    }
    line.append(heading('row', row.label));
    row.cells.forEach((texts, column) => {
      const cell = line.insertCell();
      if (table.column_key) cell.dataset[table.column_key] = table.columns[column][0];
      texts.forEach((text, i) => {
        if (i > 0 && text === '') return;
        const value = document.createElement('output');
        value.dataset.value = row.names[i];
        value.textContent = text;
        if (i > 0 && ['sixty_fourths', 'dial_mark'].includes(row.names[i])) {
          // The fraction, or a dial's mark (at a stop, or set to none: square, upright), in its
          // parentheses, all in the aside's type.
          const aside = Object.assign(document.createElement('span'), { className: 'aside' });
          aside.append('(', value, ')');
          cell.append(texts[0] === '' ? '' : ' ', aside);
          return;
        }
        cell.append(i > 0 ? ' ' : '', value);
        if (i === 0 && row.unit) {
          cell.append(Object.assign(document.createElement('span'), { className: 'unit', textContent: ` ${row.unit}` }));
        }
      });
    });
  }
  const note = table.note ? [Object.assign(document.createElement('p'), { className: 'note', textContent: table.note.replace(/\n/g, ' ') })] : [];
  return [element, ...note];
}

function resultTable(table) {
  const card = Object.assign(document.createElement('div'), { className: 'result' });
  card.append(...tableParts(table));
  return card;
}

/// Tables shown together, a ring's or a board's, under their caption.
function groupCard(group) {
  const card = Object.assign(document.createElement('div'), { className: 'result group' });
  if (group.caption) card.append(Object.assign(document.createElement('h3'), { textContent: group.caption }));
  card.append(...group.tables.flatMap(tableParts));
  return card;
}

const drawn = {};  // each view's pictures' object addresses, let go when it draws anew

/// An object address of SVG `svg` for view `view`.
function pictureUrl(view, svg) {
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  (drawn[view] ??= []).push(url);
  return url;
}

/// What a view's page says of it: the picture's words, the name it downloads by, the link's
/// words, and whether a print gives it.
const pictures = {
  chart: { alt: 'The chart: the miter gauge angle and the blade tilts over the slope, one curve '
    + 'for each number of sides, and their tables beneath.', file: 'sawchart.svg', link: 'Download the SVG', print: 'Print the chart' },
  rings: { alt: 'The rings over the turned outline, side on, and each ring\'s plan.', file: 'sawrings.svg', link: 'Download the drawing (SVG)' },
};

/// A view's SVG page, to look at, download, and where it is what a print gives, print.
function figureOf(view, svg) {
  const url = pictureUrl(view, svg);
  const figure = document.createElement('figure');
  figure.append(Object.assign(document.createElement('img'), { src: url, alt: pictures[view].alt }));
  figure.firstChild.dataset[view] = '';
  const actions = Object.assign(document.createElement('p'), { className: 'actions' });
  actions.append(Object.assign(document.createElement('a'), { href: url, download: pictures[view].file, textContent: pictures[view].link }));
  if (pictures[view].print) {
    const print = Object.assign(document.createElement('button'), { type: 'button', textContent: pictures[view].print });
    print.addEventListener('click', () => window.print());
    actions.append(print);
  }
  return [actions, figure];
}

/// The pages of templates at true size, each to download, shown where the view's words on
/// printing them stand; a print gives them alone.
function showTemplates(view, pages) {
  const place = section(view).querySelector('[data-templates]');
  if (!place) return;
  place.hidden = pages.length === 0;
  place.querySelector('[data-pages]').replaceChildren(...pages.map((svg, i) => {
    const url = pictureUrl(view, svg);
    const link = Object.assign(document.createElement('a'), { href: url, download: `sawrings-templates-${i + 1}.svg` });
    link.append(Object.assign(document.createElement('img'), { src: url, alt: '' }),
      Object.assign(document.createElement('span'), { textContent: `Page ${i + 1} of ${pages.length}, to download (SVG)` }));
    return link;
  }));
}

/// The entries a view sends: each field as it stands, a list's items apart, a flag only on.
function entriesOf(view) {
  const entries = [['view', view]];
  const items = {};
  for (const field of fields(view)) {
    if (field.type === 'radio' || field.type === 'checkbox') {
      if (field.checked) entries.push([field.name, field.value]);
    } else if ('item' in field.dataset) {
      (items[field.name] ??= []).push(field.value);
    } else if (!('optional' in field.dataset && field.value === '')) {
      // A field that may be left out is not given where it is empty.
      entries.push([field.name, field.value]);
    }
  }
  // Board B's field left empty takes board A's measure.
  for (const [name, values] of Object.entries(items)) {
    for (const value of values[1] === '' ? values.slice(0, 1) : values) entries.push([`${name}[]`, value]);
  }
  return entries;
}

/// The first result in the page, and then on the screen: a task queued from the frame that
/// draws it runs once the frame is painted (bench/web_budget.mjs).
function markFirstResult() {
  if (!firstResult) return;
  firstResult = false;
  performance.mark('first-result');
  requestAnimationFrame(() => setTimeout(() => performance.mark('first-result-shown')));
}

/// The user's saw's entries, which every other view sends with its own while the saw is in
/// use and its fields read; none while it is not, or with the line that says why it is left
/// out.
function sawOf(view) {
  if (view === 'saw' || !useSaw.checked) return { entries: [] };
  const entries = entriesOf('saw').slice(1);
  const refused = Object.values(core([['view', 'saw'], ...entries]).errors);
  return refused.length > 0 ? { entries: [], left: `My saw is left out: ${refused[0]}` } : { entries };
}

/// The line that says which saw a view's results are for, a link to the saw's view.
function sawLine(text) {
  const link = Object.assign(document.createElement('a'), { href: '?view=saw', textContent: text });
  link.dataset.viewLink = 'saw';
  link.addEventListener('click', openView);
  const line = Object.assign(document.createElement('p'), { className: 'saw-line' });
  line.append(link);
  return line;
}

/// The saw's view: its line, and a link that carries it to another browser. Its fields, as
/// they stand, are kept as the user's saw.
function showSaw(answer) {
  const results = section('saw').querySelector('[data-results]');
  localStorage.setItem('saw', queryOf('saw'));
  showErrors('saw', answer.errors);
  if (Object.keys(answer.errors).length > 0) {
    results.replaceChildren();
    status.textContent = `No result: ${[...new Set(Object.values(answer.errors))].join(' ')}`;
    return;
  }
  const line = Object.assign(document.createElement('p'), { className: 'saw-line', textContent: answer.saw });
  line.dataset.saw = '';
  const link = Object.assign(document.createElement('a'), { href: queryOf('saw'), textContent: 'A link to this saw' });
  link.dataset.sawLink = '';
  results.replaceChildren(line, Object.assign(document.createElement('p'), { className: 'actions' }));
  results.lastChild.append(link);
  status.textContent = answer.saw;
  markFirstResult();
}

/// The test cut's results (sawfix) as its text lays them out: what the test shows first, then a
/// row for each setting with what it was cut at, what to set now and the saw's error, the other
/// notes, and the measures it took, which the fields show, last.
function showTestCut(results, answer, saw) {
  const [finding, ...notes] = answer.notes;
  const paragraph = (className, text) => Object.assign(document.createElement('p'), { className, textContent: text });
  const found = paragraph('finding', finding);
  found.dataset.value = 'finding';
  const table = document.createElement('table');
  table.className = 'settings-fix';
  const heading = (scope, text) => Object.assign(document.createElement('th'), { scope, textContent: text });
  table.createTHead().insertRow().append(document.createElement('td'),
    ...answer.tables[0].rows.map((row) => heading('col', row.label)));
  const body = table.createTBody();
  for (const setting of answer.tables) {
    const line = body.insertRow();
    line.append(heading('row', setting.caption));
    for (const row of setting.rows) {
      const cell = line.insertCell();
      cell.dataset.setting = setting.name;
      const value = Object.assign(document.createElement('output'), { textContent: row.cells[0][0] });
      value.dataset.value = row.names[0];
      cell.append(value);
      if (row.unit) cell.append(Object.assign(document.createElement('span'), { className: 'unit', textContent: ` ${row.unit}` }));
    }
  }
  const card = Object.assign(document.createElement('div'), { className: 'result' });
  card.append(table);
  const measures = paragraph('measures', answer.measures.trimEnd());
  measures.dataset.value = 'measures';
  results.replaceChildren(found, card, ...notes.map((note) => paragraph('note', note)), measures);
  if (answer.saw || saw.left) results.prepend(sawLine(answer.saw || saw.left));
  const setNow = answer.tables.map((setting) => `${setting.caption} ${setting.rows.find((row) => row.names[0] === 'set_now').cells[0][0]}`);
  status.textContent = `${finding} Set now: ${setNow.join('; ')}.`;
  markFirstResult();
}

/// Works out the view from its fields and shows the results, or the messages and none.
function compute(view) {
  const results = section(view).querySelector('[data-results]');
  if (!results || !core) return;
  choose(view);
  const saw = sawOf(view);
  const answer = core([...entriesOf(view), ...saw.entries]);
  if (view === 'saw') return showSaw(answer);
  showErrors(view, answer.errors);
  for (const url of drawn[view]?.splice(0) ?? []) URL.revokeObjectURL(url);
  showTemplates(view, answer.templates);
  if (Object.keys(answer.errors).length > 0) {
    results.replaceChildren();
    status.textContent = `No result: ${[...new Set(Object.values(answer.errors))].join(' ')}`;
    return;
  }
  if (view === 'fix') return showTestCut(results, answer, saw);
  // The settings first; the measures they were worked out from, which the fields show, last.
  const tables = [...answer.tables.filter((t) => t.name !== 'measures'), ...answer.tables.filter((t) => t.name === 'measures')];
  results.replaceChildren(...answer.values.map(settingCard), ...answer.groups.map(groupCard), ...tables.map(resultTable));
  if (view === 'cuts') results.dataset.value = 'cut_list';
  if (answer.measures) {
    // What the command took, as its text echoes it.
    const measures = Object.assign(document.createElement('p'), { className: 'measures', textContent: answer.measures.trimEnd() });
    measures.dataset.value = 'measures';
    results.prepend(measures);
  }
  for (const note of answer.notes) {
    results.append(Object.assign(document.createElement('p'), { className: 'note', textContent: note.replace(/\n/g, ' ') }));
  }
  if (answer.figure) results.append(...figureOf(view, answer.figure));
  if (answer.saw || saw.left) results.prepend(sawLine(answer.saw || saw.left));
  const first = answer.values[0] ?? (answer.groups[0]?.tables[0] ?? tables[0])?.rows[0];
  status.textContent = answer.values.length > 0
    ? answer.values.map((value) => `${value.label} ${value.text} ${value.unit}`).join('; ')
    : first ? `The settings are worked out: ${[first.label, first.cells[0][0], first.unit].filter(Boolean).join(' ')}.`
      : 'The chart is drawn.';
  markFirstResult();
}

/// Shows the page as the address says: the view, its fields, its results.
function showAddress() {
  const params = queryEntries(location.search);
  const view = currentView(params);
  fillFields(view, params);
  showView(view);
  compute(view);
}

function currentQuery() { return queryOf(document.body.dataset.current); }

function onInput(event) {
  const view = document.body.dataset.current;
  if (event.target.name === 'units') followUnits(view);
  compute(view);
  history.replaceState(null, '', currentQuery());
}

/// A finished entry becomes a step that back and forward return to.
function onChange() {
  const query = currentQuery();
  if (query === committed) return;
  history.replaceState(null, '', committed);
  history.pushState(null, '', query);
  committed = query;
}

function openView(event) {
  event.preventDefault();
  const view = event.currentTarget.dataset.viewLink;
  showView(view);
  compute(view);
  const query = queryOf(view);
  if (query !== location.search) history.pushState(null, '', query);
  committed = query;
  section(view).querySelector('h2').focus({ preventScroll: true });
}

for (const link of document.querySelectorAll('[data-view-link]')) link.addEventListener('click', openView);
useSaw.checked = localStorage.getItem('use-saw') === 'on';
useSaw.addEventListener('change', () => localStorage.setItem('use-saw', useSaw.checked ? 'on' : 'off'));
for (const button of document.querySelectorAll('[data-start-from]')) {
  button.addEventListener('click', () => {
    fillFields('saw', builtInSaw(button.dataset.startFrom));
    compute('saw');
    onChange();
  });
}
for (const button of document.querySelectorAll('[data-print]')) button.addEventListener('click', () => window.print());
for (const heading of document.querySelectorAll('[data-view] h2')) heading.tabIndex = -1;
for (const form of document.querySelectorAll('form.fields')) {
  form.addEventListener('input', onInput);
  form.addEventListener('change', onChange);
  form.addEventListener('change', remember);
  form.addEventListener('submit', (event) => event.preventDefault());
}
window.addEventListener('popstate', () => {
  showAddress();
  committed = location.search;
});

// The service worker (sw.js): the page offline, and a new version on the visit after it is
// put on the host. The browser asks the host for sw.js on every visit, past its HTTP cache; a
// new one installs and takes over this page, which then reloads once to show the new version.
// A page that no worker served (the first visit) came from the host and reloads for none. The
// listener is there before the core loads, so that a worker quick to take over is not missed.
if ('serviceWorker' in navigator) {
  const served = navigator.serviceWorker.controller !== null;
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!served || reloading) return;
    reloading = true;
    location.reload();
  });
}

// The user's saw, which every view reads, before the view the address names takes its entries.
fillFields('saw', new Map());
showAddress();
core = await loadCore();
// A link to the saw's view that carries a saw other than the one kept makes it the user's saw,
// in use.
const keptSaw = localStorage.getItem('saw');
showAddress();
const linked = queryEntries(location.search);
if (currentView(linked) === 'saw' && namesSaw(linked) && queryOf('saw') !== keptSaw) {
  useSaw.checked = true;
  localStorage.setItem('use-saw', 'on');
}
committed = currentQuery();
history.replaceState(null, '', committed);
// Once the first result is on the screen, every other view's fields at their defaults, the
// lengths in the remembered units: a view opened later by its link starts so.
requestAnimationFrame(() => setTimeout(() => {
  for (const view of views) {
    if (view !== document.body.dataset.current && view !== 'saw' && section(view).querySelector('form')) fillFields(view, new Map());
  }
}));

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
    .then((registration) => registration.update())
    .catch(() => {});  // offline, or no worker to be had: the page works as it is
}
