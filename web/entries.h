// The page's entries as typed: read whole or refused, never cut short or replaced by a default.
#ifndef WEB_ENTRIES_H
#define WEB_ENTRIES_H

/// A whole number from `low` to `high`: the whole text but for spaces around it.
bool read_whole_entry(const char* text, long low, long high, long& value);

/// A finite real: the whole text but for spaces around it, with a decimal point or, as phones
/// in many countries type it, a decimal comma.
bool read_real_entry(const char* text, double& value);

#endif  // WEB_ENTRIES_H
