// Texts for the page's script, as JSON strings.
#ifndef WEB_JSON_TEXT_H
#define WEB_JSON_TEXT_H

#include <cstdio>

/// Writes `text` to `out` as a JSON string: quoted, with quotes, backslashes and control
/// characters escaped.
void write_json_string(std::FILE* out, const char* text);

/// Writes the `count` texts at `texts` to `out` as a JSON array of strings.
void write_json_array(std::FILE* out, const char* const* texts, int count);

#endif  // WEB_JSON_TEXT_H
