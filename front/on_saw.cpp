#include "front/on_saw.h"

#include <cmath>
#include <cstdio>

#include "saw/degrees.h"
#include "saw/settings_text.h"

namespace {

bool table_saw(const machine& m) { return m.kind == machine_kind::table_saw; }

/// "45 left", "45 left and 47 right", "60 each way", "not at all".
struct reach_text {
  char text[96];
};

reach_text reach_of(const machine_scale& s) {
  // A reach lies within a quarter turn: %g shows it whole ("47.5").
  reach_text shown{};
  if (s.left == s.right && s.left > 0)
    std::snprintf(shown.text, sizeof shown.text, "%g each way", s.left);
  else if (s.left > 0 && s.right > 0)
    std::snprintf(shown.text, sizeof shown.text, "%g left and %g right", s.left, s.right);
  else if (s.left > 0 || s.right > 0)
    std::snprintf(shown.text, sizeof shown.text, "%g %s", s.left > 0 ? s.left : s.right,
                  s.left > 0 ? "left" : "right");
  else
    std::snprintf(shown.text, sizeof shown.text, "not at all");
  return shown;
}

/// A dial's setting to its step's decimals: "5.5", "45", "29.75".
struct set_text {
  char text[32];
};

set_text set_of(const dial_reading& d, const machine_scale& s) {
  set_text shown{};
  const int decimals = fewest_decimals(s.step, 6);
  std::snprintf(shown.text, sizeof shown.text, "%.*f", decimals, shown_setting(d.set, decimals));
  return shown;
}

row dial_row(const char* key, const char* label, const dial_reading& d, const machine_scale& s,
             const char* at_zero) {
  row r = d.side == saw_side::none ? make_row(key, label, "", d.set, everywhere, "%s", "")
                                   : make_row(key, label, "", d.set, everywhere, "%s %s",
                                              set_of(d, s).text, side_word(d.side));
  std::snprintf(r.aside, sizeof r.aside, "%s",
                d.side == saw_side::none ? at_zero
                : d.at_stop              ? "stop"
                                         : "");
  return r;
}

}  // namespace

const field saw_option = {
    .name = "saw",
    .label = "Saw",
    .noun = "a saw",
    .hint = "table-saw, miter-saw, or a saw file",
    .kind = quantity::text,
    .example = "table-saw, miter-saw or the path of a saw file",
};

dial_text dial_words(const dial_reading& d, const machine_scale& s) {
  dial_text shown{};
  std::snprintf(shown.text, sizeof shown.text, "%s%s%s", set_of(d, s).text,
                d.side == saw_side::none ? "" : " ", side_word(d.side));
  return shown;
}

const char* side_word(saw_side side) {
  return side == saw_side::left ? "left" : side == saw_side::right ? "right" : "";
}

const char* method_word(holding how) {
  switch (how) {
    case holding::none: return "none";
    case holding::flat: return "flat";
    case holding::on_edge: return "on edge";
    case holding::sled: return "sled";
    case holding::sled_on_edge: return "sled on edge";
    case holding::standing: return "standing";
    case holding::nested: return "nested";
  }
  return "";
}

saw_line line_for(const named_machine& saw) {
  saw_line line{};
  const machine& m = saw.saw;
  const bool table = table_saw(m);
  std::snprintf(line.text, sizeof line.text, "For %s, a %s: %s %s%s, %s %s%s", saw.name,
                table ? "table saw" : "miter saw", table ? "blade" : "bevel", reach_of(m.tilt).text,
                m.tilt_reads == tilt_zero::table ? " from the table" : "",
                table ? "gauge" : "table", reach_of(m.miter).text,
                m.miter_reads == miter_zero::blade ? " from the blade" : "");
  return line;
}

int add_saw_rows(row* cells, const placed_cut& p, const machine& m, bool board, int decimals) {
  const bool table = table_saw(m);
  int rows = 0;
  cells[rows++] =
      make_row("method", "Held on this saw", "", NAN, everywhere, "%s", method_word(p.how));
  if (board)
    cells[rows++] = make_row("kept_side", "Piece kept, of the blade", "", NAN, in_words, "%s",
                             side_word(p.kept_side));
  const char* miter_label = table ? "Gauge on this saw" : "Miter on this saw";
  if (p.how == holding::sled || p.how == holding::sled_on_edge) {
    // A sled's fence is set to the gauge's angle from the blade, with no scale of the saw's.
    cells[rows++] = make_row("dial_miter", miter_label, "", p.fence, everywhere, "fence at %.*f",
                             decimals, shown_setting(p.fence, decimals));
  } else {
    cells[rows++] = dial_row("dial_miter", miter_label, p.miter, m.miter, "square");
  }
  cells[rows++] = dial_row("dial_tilt", table ? "Blade on this saw" : "Bevel on this saw", p.tilt,
                           m.tilt, "upright");
  cells[rows++] = make_row("within_reach", "Within its reach", "", NAN, everywhere, "%s",
                           p.how == holding::none ? "no" : "yes");
  cells[rows++] = make_row("off_as_set", "As set, each cut off by", "deg", p.cut_off, in_words,
                           "%.2f", p.cut_off);
  return rows;
}

message needs_line(const char* what, const placed_cut& p, const machine& m) {
  const bool table = table_saw(m);
  if (!p.tilt.reached)
    return said(what, "needs a %s of %.2f to the %s; this saw %s to %s", table ? "tilt" : "bevel",
                p.tilt_asked, side_word(p.tilt.side), table ? "tilts" : "bevels",
                reach_of(m.tilt).text);
  return said(what, "needs the %s %.2f from square to each side; this saw's %s turns to %s",
              table ? "gauge" : "miter", upright - p.gauge, table ? "gauge" : "table",
              reach_of(m.miter).text);
}
