// Prints every view's fields as the page's module holds them (saw_field_tables in web/api.cpp), for
// build_page.py to lay the page's form out from: node fields.mjs sawangles.wasm > fields.json
import { readFileSync } from 'node:fs';

const bytes = readFileSync(process.argv[2]);
// The module's C library asks for nothing of its host but to be stopped where it aborts.
const imports = {
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: { proc_exit(status) { throw new Error(`the module stopped: ${status}`); } },
};
const { instance } = await WebAssembly.instantiate(bytes, imports);
const { memory } = instance.exports;
instance.exports._initialize();
const at = instance.exports.saw_field_tables();
const heap = new Uint8Array(memory.buffer);
process.stdout.write(new TextDecoder().decode(heap.subarray(at, heap.indexOf(0, at))));
