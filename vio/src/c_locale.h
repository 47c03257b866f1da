// The "C" locale for the length of one call, whatever locale the program has set: a decimal
// comma would turn "1234.5" into "1234,5" and the separators into nonsense, and would make the
// answer 12.5 read as 12.
#ifndef VIO_SRC_C_LOCALE_H
#define VIO_SRC_C_LOCALE_H

#include <locale.h>

namespace vio::internal {

/// Makes the "C" locale the calling thread's own and returns the one it had.
locale_t enter_c_locale();

/// Gives the thread back the locale that enter_c_locale returned.
inline void leave_c_locale(locale_t previous) { uselocale(previous); }

}  // namespace vio::internal

#endif  // VIO_SRC_C_LOCALE_H
