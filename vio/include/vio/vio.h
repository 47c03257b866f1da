// vio: console value input and output.
//
// vpr prints a variable, vin prompts for one with a default, on standard output and standard
// input through C stdio, so that a caller mixing printf and vpr sees its lines in order. A
// format text names the variable's kind in the manner of a formatted-output conversion, either
// complete ("%8.2lf") or as the letters after the '%' ("d", "lf"), and may carry literal text
// that is printed after the value ("lf mm"). Numbers print and read the same whatever locale
// the program has set.
//
// Which kind a format names is decided by the letters it contains anywhere, its literal text
// included (cf below), and the variable is read or written with that kind's width whatever the
// platform's own types are:
//
//   format letters              kind                     C++ type
//   c anywhere                  one character            char
//   s anywhere (and no c)       a text of 39 characters  char[40]
//   hd, hi                      8-bit signed integer     std::int8_t
//   hu                          8-bit unsigned integer   std::uint8_t
//   d, i                        16-bit signed integer    std::int16_t
//   u                           16-bit unsigned integer  std::uint16_t
//   ld, li                      32-bit signed integer    std::int32_t
//   lu                          32-bit unsigned integer  std::uint32_t
//   e, f, g and their capitals  32-bit real              float
//   le, lf, lg, Lf and the like 64-bit real              double
//
// Traps that the letters rule sets, each with its example:
// - The letters of the literal text count: 'lf cm' and 'lf sec' name a character (their 'c'),
//   'd ft' a 32-bit real (its 'f'), 'd s' a text. A format that does not fit the variable
//   prints "vpr ERROR" instead of the value ("%" makes no difference: '%lf cm' too).
// - Any 'e' or 'E' in the printed text brings the engineering form, literal text included:
//   2.5 with 'lf deg' prints "2.5 E0 deg", 12345.678 with 'le' "12.345678 E3".
// - "d" is 16 bits whatever int is: an int variable needs "ld"; -5 read into an int through
//   "d" would leave 65531 in it.
// - vpr writes a line end only when the format has one ("lf mm\n"); vin's prompt never does.
// - A text variable's prompt shows its current text where other kinds show the default, and an
//   empty answer keeps that text.
//
// The calls by reference take the variable itself and, from C++11 on, check the format against
// its type when they run: a format that names another kind makes the call write its routine's
// error line and touch nothing. From C++20 on, a format written in the call is checked when
// compiling as well: one that names another kind does not compile, and the compiler's message
// names the kind it names and why. A format made when the program runs is said so at the call
// with vio::runtime(text) (a pointer or a char array passes as it is; a const array that is not
// constexpr needs it). A text's format is always checked when the call runs.
#ifndef VIO_VIO_H
#define VIO_VIO_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#define VIO_VERSION_MAJOR 1
#define VIO_VERSION_MINOR 0
#define VIO_VERSION_PATCH 0

// The interface of a shared libvio, which hides everything else.
#if defined(__GNUC__)
#define VIO_EXPORT __attribute__((visibility("default")))
#else
#define VIO_EXPORT
#endif

namespace vio {

/// Conversion codes: the kind and width of the variable that a format text names.
enum conversion : std::int8_t {
  conv_char = 0,    ///< one character, 8 bits ('c')
  conv_text = 1,    ///< a text of at most 39 characters and its end mark ('s')
  conv_int8 = 2,    ///< 8-bit signed integer ('hd', 'hi')
  conv_uint8 = 3,   ///< 8-bit unsigned integer ('hu')
  conv_int16 = 4,   ///< 16-bit signed integer ('d', 'i')
  conv_uint16 = 5,  ///< 16-bit unsigned integer ('u')
  conv_int32 = 6,   ///< 32-bit signed integer ('ld', 'li')
  conv_uint32 = 7,  ///< 32-bit unsigned integer ('lu')
  conv_float = 8,   ///< 32-bit IEEE 754 real ('e', 'f', 'g' and their capitals)
  conv_double = 9,  ///< 64-bit IEEE 754 real ('le', 'lf', 'lg', 'Lf')
};

/// What one answer gave.
enum class answer : unsigned char {
  value,         ///< the answer held a value, now stored
  empty,         ///< the answer was empty or blank: the default was stored
  no_value,      ///< the answer held no value of the kind: the default was stored; for a
                 ///< text or a line, the answer held a NUL byte, up to which it is kept
  end_of_input,  ///< input ended before an answer: the default was stored
  read_error,    ///< reading failed: the default was stored
  too_long,      ///< (vline only) the line did not fit `line`: its first size-1 bytes are there
};

/// Classifies a format text by the letters it contains; a negative result names no kind and
/// writes the line "cf ERROR".
VIO_EXPORT std::int8_t cf(const char* format);

/// Fewest decimals, 0 to 9, at which the real at `value` prints and reads back to within 1e-9
/// with the format's conversion letter; 10 when none does or the format has no such letter.
VIO_EXPORT int vdec(const void* value, const char* format);

/// Writes "name = " (when the name is not empty) and the variable at `value` as the format says,
/// with fewest decimals, engineering form and thousands separators; writes the line "vpr ERROR"
/// instead when the format names no kind or a conversion that does not fit the variable.
VIO_EXPORT void vpr(const char* name, const void* value, const char* format);

/// Prompts "name [default units] ? ", reads one answer line and stores its value, or the default
/// when the line holds none; writes the line "VIN ERROR", reads nothing and leaves the target
/// alone when the format names no kind or one that vpr refuses. A text target (code 1) must
/// have room for 39 characters and its end mark; an empty answer, or a failed read, keeps it.
VIO_EXPORT void vin(const char* name, void* target, const char* format, double def,
                    const char* units);

/// Prompts exactly as vin(name, <variable of format's kind>, format, default_value, units) would
/// (same bytes, default shown by vpr; a text's prompt shows an empty text), then reads one whole
/// answer line into `line` (NUL-ended, without its line end; the rest of a longer line is read
/// and dropped) and returns value for a line holding anything but blanks, empty, end_of_input,
/// read_error or too_long, and no_value for a line holding a NUL byte, which no NUL-ended text
/// hands over whole (`line` keeps what precedes it). It stores nothing. A format that vin refuses ("VIN ERROR") reads
/// nothing, leaves `line` empty and returns no_value.
VIO_EXPORT answer vline(const char* name, const char* format, double default_value,
                        const char* units, char* line, std::size_t size);

/// A format text made when the program runs, for the calls by reference.
struct runtime_format {
  const char* text;
};

/// Marks a format made when the program runs, as {fmt}'s fmt::runtime: checked when the call
/// runs, never when compiling.
inline runtime_format runtime(const char* text) {
  runtime_format format = {text};
  return format;
}

namespace detail {

/// vpr for a variable of kind `kind`: the line "vpr ERROR", and nothing read, when the format
/// names another.
VIO_EXPORT void print_as(std::int8_t kind, const char* name, const void* value, const char* format);

/// vin for a variable of kind `kind`, and what the answer gave: the line "VIN ERROR", nothing
/// read or written and no_value, when the format names another.
VIO_EXPORT answer prompt_as(std::int8_t kind, const char* name, void* target, const char* format,
                            double def, const char* units);

/// vdec for a real of kind `kind`: 10, and nothing read, when the format names another.
VIO_EXPORT int decimals_as(std::int8_t kind, const void* value, const char* format);

/// The kind of each type that the calls by reference take; -100 for any other type.
template <class T>
struct kind_of : std::integral_constant<int, -100> {};
template <>
struct kind_of<char> : std::integral_constant<int, conv_char> {};
template <>
struct kind_of<std::int8_t> : std::integral_constant<int, conv_int8> {};
template <>
struct kind_of<std::uint8_t> : std::integral_constant<int, conv_uint8> {};
template <>
struct kind_of<std::int16_t> : std::integral_constant<int, conv_int16> {};
template <>
struct kind_of<std::uint16_t> : std::integral_constant<int, conv_uint16> {};
template <>
struct kind_of<std::int32_t> : std::integral_constant<int, conv_int32> {};
template <>
struct kind_of<std::uint32_t> : std::integral_constant<int, conv_uint32> {};
template <>
struct kind_of<float> : std::integral_constant<int, conv_float> {};
template <>
struct kind_of<double> : std::integral_constant<int, conv_double> {};

/// T itself, where T must not be deduced: the format's type follows from the variable's.
template <class T>
struct same {
  typedef T type;
};

/// Whether T is one of the kinds that the calls by reference take, texts apart.
template <class T>
struct is_single_value : std::integral_constant<bool, (kind_of<T>::value >= 0)> {};

/// Whether T is one of the two reals.
template <class T>
struct is_real : std::integral_constant<bool, kind_of<T>::value == conv_float ||
                                                  kind_of<T>::value == conv_double> {};

#if __cplusplus >= 202002L
/// cf's rule, for the compiler and for cf itself: a 'c' anywhere makes a character, else an
/// 's' a text; d or i give 16 bits, u unsigned, a real letter a 32-bit real; 'h' takes two
/// away, 'l' or 'L' adds one to a real and two to anything else.
constexpr std::int8_t kind_of_format(const char* format) {
  bool c = false, s = false, d_or_i = false, u = false, real = false, h = false, l = false;
  for (; *format != '\0'; ++format) {
    switch (*format) {
      case 'c': c = true; break;
      case 's': s = true; break;
      case 'd':
      case 'i': d_or_i = true; break;
      case 'u': u = true; break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G': real = true; break;
      case 'h': h = true; break;
      case 'l':
      case 'L': l = true; break;
      default: break;
    }
  }
  if (c) return conv_char;
  if (s) return conv_text;
  int code = -1;
  if (d_or_i) code = conv_int16;
  if (u) code = conv_uint16;
  if (real) code = conv_float;
  if (h) code -= 2;
  if (l) code += code == conv_float ? 1 : 2;
  return static_cast<std::int8_t>(code);
}

// What the compiler says when a format written in a call names another kind than the
// variable's: the name of the function it cannot call tells what the format names and why,
// and the line before it shows the format.
void format_names_a_character_because_a_c_anywhere_in_its_text_counts();
void format_names_a_text_because_an_s_anywhere_in_its_text_counts();
void format_names_an_8_bit_signed_integer_hd_or_hi();
void format_names_an_8_bit_unsigned_integer_hu();
void format_names_a_16_bit_signed_integer_d_is_16_bits_whatever_int_is();
void format_names_a_16_bit_unsigned_integer_u_is_16_bits();
void format_names_a_32_bit_signed_integer_ld_or_li();
void format_names_a_32_bit_unsigned_integer_lu();
void format_names_a_32_bit_real_an_e_f_or_g_anywhere_in_its_text_counts();
void format_names_a_64_bit_real_an_e_f_or_g_anywhere_with_an_l();
void format_names_no_kind_none_of_its_letters_make_one();

/// Stops the compiler with the name of the kind that a format names.
consteval void refuse(std::int8_t named) {
  switch (named) {
    case conv_char: format_names_a_character_because_a_c_anywhere_in_its_text_counts(); break;
    case conv_text: format_names_a_text_because_an_s_anywhere_in_its_text_counts(); break;
    case conv_int8: format_names_an_8_bit_signed_integer_hd_or_hi(); break;
    case conv_uint8: format_names_an_8_bit_unsigned_integer_hu(); break;
    case conv_int16: format_names_a_16_bit_signed_integer_d_is_16_bits_whatever_int_is(); break;
    case conv_uint16: format_names_a_16_bit_unsigned_integer_u_is_16_bits(); break;
    case conv_int32: format_names_a_32_bit_signed_integer_ld_or_li(); break;
    case conv_uint32: format_names_a_32_bit_unsigned_integer_lu(); break;
    case conv_float: format_names_a_32_bit_real_an_e_f_or_g_anywhere_in_its_text_counts(); break;
    case conv_double: format_names_a_64_bit_real_an_e_f_or_g_anywhere_with_an_l(); break;
    default: format_names_no_kind_none_of_its_letters_make_one(); break;
  }
}
#endif  // C++20

}  // namespace detail

/// A format text for a variable of type T: checked when the call runs and, from C++20 on, when
/// compiling too if it is written in the call.
template <class T>
struct format_for {
  const char* text;

  /// A pointer, or any text in C++11 to C++17.
  template <class Pointer,
            class = typename std::enable_if<std::is_convertible<Pointer, const char*>::value>::type>
  format_for(Pointer format) : text(format) {}
  /// A format marked with vio::runtime.
  format_for(runtime_format format) : text(format.text) {}
#if __cplusplus >= 202002L
  /// A format written in the call, which must name T's kind.
  template <std::size_t N>
  consteval format_for(const char (&format)[N]) : text(format) {
    const std::int8_t named = detail::kind_of_format(format);
    if (named != detail::kind_of<T>::value) detail::refuse(named);
  }
  /// A format in a char array, filled when the program runs.
  template <std::size_t N>
  format_for(char (&format)[N]) : text(format) {}
#endif
};

/// vpr for a variable of one of the kinds, taken by reference.
template <class T, typename std::enable_if<detail::is_single_value<T>::value, int>::type = 0>
void vpr(const char* name, const T& value, typename detail::same<format_for<T> >::type format) {
  detail::print_as(detail::kind_of<T>::value, name, &value, format.text);
}

/// vpr for a text.
template <std::size_t N>
void vpr(const char* name, const char (&text)[N], const char* format) {
  detail::print_as(conv_text, name, text, format);
}

/// vpr for a text, with a format made when the program runs.
template <std::size_t N>
void vpr(const char* name, const char (&text)[N], runtime_format format) {
  detail::print_as(conv_text, name, text, format.text);
}

/// vin for a variable of one of the kinds, taken by reference; what the answer gave.
template <class T, typename std::enable_if<detail::is_single_value<T>::value, int>::type = 0>
answer vin(const char* name, T& target, typename detail::same<format_for<T> >::type format,
           double def, const char* units) {
  return detail::prompt_as(detail::kind_of<T>::value, name, &target, format.text, def, units);
}

/// vin for a text, which must have room for 39 characters and its end mark; what the answer
/// gave (empty when it kept the text).
template <std::size_t N>
answer vin(const char* name, char (&text)[N], const char* format, double def, const char* units) {
  static_assert(N >= 40, "a text answer holds 39 characters and its end mark");
  return detail::prompt_as(conv_text, name, text, format, def, units);
}

/// vin for a text, with a format made when the program runs.
template <std::size_t N>
answer vin(const char* name, char (&text)[N], runtime_format format, double def,
           const char* units) {
  return vin(name, text, format.text, def, units);
}

/// vdec for a real taken by reference.
template <class T, typename std::enable_if<detail::is_real<T>::value, int>::type = 0>
int vdec(const T& value, typename detail::same<format_for<T> >::type format) {
  return detail::decimals_as(detail::kind_of<T>::value, &value, format.text);
}

}  // namespace vio

#endif  // VIO_VIO_H
