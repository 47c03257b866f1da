// The page's calls into the one front, a C API for its WebAssembly module; built natively too,
// so that the tests and a fuzzer run it under the sanitizers.
#ifndef WEB_API_H
#define WEB_API_H

#include <cstddef>

extern "C" {

/// Room for the entries of one view, `size` bytes, which last until the next call. The entries
/// are "NAME:LENGTH=VALUE\n" each, VALUE LENGTH bytes long (any bytes: a NUL or a line end in
/// it is read, and refused, as the field's reader refuses it); the first names the view,
/// "view:5=chart". A NAME ended by "[]" is one item of a list field, given in a field of its
/// own (the page's slope of board A). Nullptr when no room could be had.
char* saw_entries(std::size_t size);

/// The results of the view that the entries name, as a JSON text that lasts until the next
/// call: {"errors": {field: message}} when an entry is refused, else {"values": [{"name",
/// "label", "text", "unit", "figure", "on_saw"}], "tables": [...] (front/rows.h), "notes":
/// [text], "figure": svg, "measures": text, "saw": the user's saw in one line} as the view has
/// them. Every view reads the user's saw from the saw's fields (front/saw.h) among its entries,
/// where they name its kind; then each setting's "on_saw" says it on that saw, and a dial's
/// mark in a table (at a stop, at square) is its cell's second text, "dial_mark". The view
/// "saw" reads the saw alone and gives its line.
const char* saw_results();

/// Every view's fields, as the page's form is laid out from them when it is built: {view:
/// [{"name", "label", "hint", "kind", "items", "default", "defaults": {unit: text}, "choices":
/// [word], "built_in": {saw: text}}]}, a saw field's "built_in" its entry for each built-in
/// saw by name ("table-saw").
const char* saw_field_tables();

}  // extern "C"

#endif  // WEB_API_H
