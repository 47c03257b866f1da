// sawcuts' answers judged whole: each is taken, or refused with a line that names it and says
// what to write instead. Texts in, texts out, so that any front end asks the same questions.
#ifndef SAWCUTS_ANSWERS_H
#define SAWCUTS_ANSWERS_H

#include <cstdint>

#include "saw/lengths.h"
#include "saw/cut_list.h"

/// One answer line as read: its text, or nullptr for an empty answer or the end of the input
/// (which take the default), and whether the line was longer than its buffer and cut short.
struct answer_line {
  const char* text;
  bool cut;
};

/// A question for one of the form's lengths.
struct length_question {
  const char* prompt;           ///< the question, and the label of its echo: "Height"
  const char* what;             ///< in a sentence: "the height"
  double form_lengths::*field;  ///< where its answer goes, and its default in the unit table
  bool zero_taken;              ///< a kerf of 0 (a knife, a laser) is a length; no other is
};

/// The lengths' questions, in the order asked.
extern const length_question length_questions[4];

// Each judge stores the value an answer gives and returns nullptr, or returns the line that
// refuses it, held in `text`, and stores nothing.

/// The units: a unit's spelling (unit_named); an empty answer takes the first unit, and so
/// does the answer of a text prompt that showed it and was kept.
const char* judge_units(answer_line answer, const length_unit*& unit, char (&text)[fault_size]);

/// The number of sides: a whole number from 3 to 32767; an empty answer takes `default_sides`.
const char* judge_sides(answer_line answer, std::int16_t default_sides, std::int16_t& sides,
                        char (&text)[fault_size]);

/// The slope: a decimal number of degrees, above 0 and at most 90; an empty answer takes
/// `default_slope`.
const char* judge_slope(answer_line answer, double default_slope, double& slope,
                        char (&text)[fault_size]);

/// One of the form's lengths in `unit` (read_length): above 0, or 0 for a question that takes
/// it, and at most the unit's longest; an empty answer takes the unit's default.
const char* judge_length(answer_line answer, const length_question& question,
                         const length_unit& unit, double& length, char (&text)[fault_size]);

#endif  // SAWCUTS_ANSWERS_H
