// An answer converted as the standard formatted input converts it with a code's scan format.
#ifndef VIO_SRC_ANSWER_SCAN_H
#define VIO_SRC_ANSWER_SCAN_H

#include <cstdint>

#include "variable.h"

namespace vio::internal {

/// Converts `answer` as sscanf with the code's scan format would ("%c", "%hd", "%d", "%ld",
/// their unsigned forms, "%f" and "%lf"): leading blanks skipped except for a character, the
/// number ending at the first character that cannot belong to it, the rest ignored. False when
/// the scan would convert nothing. Integers beyond the 64-bit range saturate, where sscanf
/// leaves the result undefined. `answer` is borrowed for the call and given back unchanged.
/// Requires is_kind(code) and a code other than text.
bool scan_answer(std::int8_t code, char* answer, contents& v);

}  // namespace vio::internal

#endif  // VIO_SRC_ANSWER_SCAN_H
