// The page's script: it reads the fields, hands them to the C++ core compiled to WebAssembly,
// and shows what it gives back. It computes and formats no number itself: every result, every
// message and every picture is the core's text.

const views = [...document.querySelectorAll('[data-view]')].map((section) => section.dataset.view);
const status = document.getElementById('status');
let core = null;
let committed = '';  // the query of the history entry that the page stands on
let firstResult = true;

/// The core: a WebAssembly module with a C API (web/api.cpp), built without Emscripten's own
/// script. Its C library asks for an empty environment and writes the cut list to standard
/// output, which comes back beside the results as `output`; it opens and seeks no file.
async function loadCore() {
  let memory = null;
  let written = [];
  const imports = {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      environ_sizes_get(count, size) {
        const view = new DataView(memory.buffer);
        view.setUint32(count, 0, true);
        view.setUint32(size, 0, true);
        return 0;
      },
      environ_get() { return 0; },
      fd_write(fd, iovs, count, done) {
        const view = new DataView(memory.buffer);
        let bytes = 0;
        for (let i = 0; i < count; ++i) {
          const at = view.getUint32(iovs + 8 * i, true);
          const size = view.getUint32(iovs + 8 * i + 4, true);
          if (fd === 1) written.push(new Uint8Array(memory.buffer, at, size).slice());
          bytes += size;
        }
        view.setUint32(done, bytes, true);
        return 0;
      },
      fd_close() { return 0; },
      fd_seek() { return 70; },  // ESPIPE: standard output is no file to seek in
    },
  };
  const { instance } = await WebAssembly.instantiateStreaming(fetch('sawangles.wasm'), imports);
  memory = instance.exports.memory;
  instance.exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  return (entries) => {
    written = [];
    const bytes = encoder.encode(entries);
    const at = instance.exports.saw_entries(bytes.length + 1);
    new Uint8Array(memory.buffer, at, bytes.length).set(bytes);
    const result = instance.exports.saw_results();
    const heap = new Uint8Array(memory.buffer);
    const end = heap.indexOf(0, result);
    const answer = JSON.parse(decoder.decode(heap.subarray(result, end)));
    answer.output = written.map((chunk) => decoder.decode(chunk, { stream: true })).join('');
    return answer;
  };
}

function section(view) { return document.querySelector(`[data-view="${view}"]`); }

/// The fields that the view sends: those its choices leave.
function fields(view) {
  return [...section(view).querySelectorAll('input[name]:not([data-choice]):not(:disabled)')];
}

/// Of fields that give one measure two ways (a plan angle or a number of sides), as the command
/// takes one of them: the chosen way's fields are shown and sent, the other's hidden.
function choose(view) {
  for (const choice of section(view).querySelectorAll('[data-choice]')) {
    for (const name of choice.value.split(' ')) {
      const field = section(view).querySelector(`[name="${name}"]`);
      field.disabled = !choice.checked;
      field.closest('.field').hidden = !choice.checked;
    }
  }
}

/// Checks the radio that the query picks, by its value (a bevel) or for a choice by its fields'
/// names, and the default of a group that it picks none of.
function pickRadios(view, params) {
  const radios = [...section(view).querySelectorAll('input[type="radio"]')];
  const picked = (radio) => ('choice' in radio.dataset
    ? radio.value.split(' ').some((name) => params.has(name))
    : params.get(radio.name) === radio.value);
  for (const radio of radios) radio.checked = radio.defaultChecked;
  for (const radio of radios) if (picked(radio)) radio.checked = true;
}

/// The view the query names, else the first.
function currentView(params) {
  return views.includes(params.get('view')) ? params.get('view') : views[0];
}

/// The query of a view with its fields as they stand: the commands' option names.
function queryOf(view) {
  const params = new URLSearchParams({ view });
  for (const field of fields(view)) {
    if (field.type === 'checkbox' || field.type === 'radio') {
      if (field.checked) params.set(field.name, field.value);
    } else {
      params.set(field.name, field.value);
    }
  }
  // Commas, colons and slashes need no escape in a query: the address reads as typed.
  return `?${params}`.replace(/%2C/g, ',').replace(/%3A/g, ':').replace(/%2F/g, '/');
}

/// Puts the query's values into the view's fields; a field the query leaves out keeps its
/// default.
function fillFields(view, params) {
  pickRadios(view, params);
  choose(view);
  for (const field of fields(view)) {
    if (field.type === 'radio') continue;
    if (field.type === 'checkbox') field.checked = params.has(field.name);
    else if (params.has(field.name)) field.value = params.get(field.name);
    else field.value = (field.dataset.remembered && localStorage.getItem(field.name)) || field.defaultValue;
  }
}

/// The fields marked data-remembered (the units) keep their last entry for the next visit.
function remember(event) {
  if (event.target.dataset.remembered) localStorage.setItem(event.target.name, event.target.value);
}

function showView(view) {
  for (const name of views) section(name).hidden = name !== view;
  for (const link of document.querySelectorAll('[data-view-link]')) {
    if (link.dataset.viewLink === view) link.setAttribute('aria-current', 'page');
    else link.removeAttribute('aria-current');
  }
  document.body.dataset.current = view;
}

function showErrors(view, errors) {
  for (const message of section(view).querySelectorAll('[data-error]')) {
    const field = message.dataset.error;
    message.textContent = errors[field] ?? '';
    const input = section(view).querySelector(`[name="${field}"]`);
    if (input) input.setAttribute('aria-invalid', field in errors ? 'true' : 'false');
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
  card.insertAdjacentHTML('beforeend', value.figure);
  return card;
}

/// A table of results as the command's text lays them out, a column for each board or piece:
/// each text in a cell is marked with its CSV column (data-value), the cell with its board or
/// piece (data-board, data-piece) and the table with its joint or method (data-joint,
/// data-method).
function resultTable(table) {
  const element = document.createElement('table');
  element.dataset[table.key] = table.name;
  element.createCaption().textContent = table.caption;
  const heading = (scope, text) => Object.assign(document.createElement('th'), { scope, textContent: text });
  const head = element.createTHead().insertRow();
  head.append(document.createElement('td'), ...table.columns.map(([, label]) => heading('col', label)));
  const body = element.createTBody();
  for (const row of table.rows) {
    const line = body.insertRow();
    line.append(heading('row', row.label));
    row.cells.forEach((texts, column) => {
      const cell = line.insertCell();
      cell.dataset[table.column_key] = table.columns[column][0];
      texts.forEach((text, i) => {
        const value = document.createElement('output');
        value.dataset.value = row.names[i];
        value.textContent = text;
        cell.append(i > 0 ? ' ' : '', value);
        if (i === 0 && row.unit) {
          cell.append(Object.assign(document.createElement('span'), { className: 'unit', textContent: ` ${row.unit}` }));
        }
      });
    });
  }
  const card = document.createElement('div');
  card.className = 'result';
  card.append(element);
  return card;
}

let chartUrl = null;

function chartFigure(svg) {
  if (chartUrl) URL.revokeObjectURL(chartUrl);
  chartUrl = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  const figure = document.createElement('figure');
  const image = document.createElement('img');
  image.src = chartUrl;
  image.alt = 'The chart: the miter gauge angle and the blade tilts over the slope, one curve '
    + 'for each number of sides, and their tables beneath.';
  image.dataset.chart = '';
  const actions = document.createElement('p');
  actions.className = 'actions';
  const download = document.createElement('a');
  download.href = chartUrl;
  download.download = 'sawchart.svg';
  download.textContent = 'Download the SVG';
  const print = document.createElement('button');
  print.type = 'button';
  print.textContent = 'Print the chart';
  print.addEventListener('click', () => window.print());
  actions.append(download, print);
  figure.append(image);
  return [actions, figure];
}

/// Works out the view from its fields and shows the results, or the messages and none.
function compute(view) {
  const results = section(view).querySelector('[data-results]');
  if (!results || !core) return;
  choose(view);
  const entries = [`view=${view}`];
  for (const field of fields(view)) {
    if (field.type === 'radio' && !field.checked) continue;
    const value = field.type === 'checkbox' ? (field.checked ? field.value : '') : field.value;
    entries.push(`${field.name}=${value.replace(/[\r\n]/g, ' ')}`);
  }
  const answer = core(entries.join('\n'));
  showErrors(view, answer.errors);
  const refused = Object.keys(answer.errors).length > 0;
  if (refused) {
    results.replaceChildren();
    status.textContent = `No result: ${Object.values(answer.errors).join(' ')}`;
    return;
  }
  results.replaceChildren(...answer.values.map(settingCard), ...answer.tables.map(resultTable));
  if (answer.measures) {
    // What the command took, as its text echoes it.
    const measures = Object.assign(document.createElement('p'), { className: 'measures', textContent: answer.measures });
    measures.dataset.value = 'measures';
    results.prepend(measures);
  }
  for (const note of answer.notes) {
    results.append(Object.assign(document.createElement('p'), { className: 'note', textContent: note }));
  }
  if (answer.figure) results.append(...chartFigure(answer.figure));
  if (answer.output) {
    const list = document.createElement('pre');
    list.className = 'cut-list';
    list.dataset.value = 'cut_list';
    list.tabIndex = 0;  // a wide list scrolls from the keyboard too
    list.setAttribute('aria-label', 'The cut list');
    list.textContent = answer.output.replace(/^\n/, '');
    results.append(list);
  }
  status.textContent = answer.values.length > 0
    ? answer.values.map((value) => `${value.label} ${value.text} ${value.unit}`).join('; ')
    : answer.tables.length > 0 ? `The settings are worked out. ${answer.notes.join(' ')}`
      : answer.output ? 'The cut list is made.' : 'The chart is drawn.';
  // The first result in the page, and then on the screen: a task queued from the frame that
  // draws it runs once the frame is painted (bench/web_budget.mjs).
  if (firstResult) {
    firstResult = false;
    performance.mark('first-result');
    requestAnimationFrame(() => setTimeout(() => performance.mark('first-result-shown')));
  }
}

/// Shows the page as the address says: the view, its fields, its results.
function showAddress() {
  const params = new URLSearchParams(location.search);
  const view = currentView(params);
  fillFields(view, params);
  showView(view);
  compute(view);
}

function currentQuery() { return queryOf(document.body.dataset.current); }

function onInput() {
  compute(document.body.dataset.current);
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

showAddress();
core = await loadCore();
showAddress();
committed = currentQuery();
history.replaceState(null, '', committed);

// The service worker (sw.js): the page offline, and a new version on the visit after it is
// put on the host. The browser asks the host for sw.js on every visit, past its HTTP cache; a
// new one installs and takes over this page, which then reloads once to show the new version.
// A page that no worker served (the first visit) came from the host and reloads for none.
if ('serviceWorker' in navigator) {
  const served = navigator.serviceWorker.controller !== null;
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!served || reloading) return;
    reloading = true;
    location.reload();
  });
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
    .then((registration) => registration.update())
    .catch(() => {});  // offline, or no worker to be had: the page works as it is
}
