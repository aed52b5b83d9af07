#pragma once
// The game keeps its numbers as label captions and does its arithmetic by rules of its own, which the
// recorded runs and the rule tables depend on: a number stored in a whole-number variable rounds halves
// to even, a draw floors, a remainder keeps the sign of what was divided, and the string functions count
// characters from 1, not bytes. Captions are held as UTF-8; every character the game uses lies in
// Unicode's Basic Multilingual Plane, one to three bytes each.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace rt {

// Decimal digits, "-" for negatives, no leading space or zeros. A whole floating value is written the
// same way; the game never writes a fraction.
std::string numberText(double value);

// Reads a whole text as a decimal number, the same in every locale and on every standard library:
// false if it is empty or anything is left over. Leading blanks and "+" are refused.
bool parseDecimal(std::string_view text, double& value);

// Reads a whole text as a number of the value's type (a double as parseDecimal reads it): false if it
// is empty, anything is left over, or it does not fit. What the command line and a recording read.
template <class T> bool parseNumber(std::string_view text, T& value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return parseDecimal(text, value);
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
}

// Reads a caption the program wrote itself (or a design value). A caption that holds no number is a
// programming error.
double textNumber(std::string_view text);
// Reading into a 32-bit integer: nearest whole number, halves to even.
std::int32_t textLong(std::string_view text);

std::int16_t CInt(double value);      // nearest, halves to even, into 16 bits
double Int(double value);             // floor
std::int32_t Mod(double a, double b); // operands rounded first; truncating remainder, sign of a

std::int32_t Len(std::string_view text);
std::string Mid(std::string_view text, std::int32_t start, std::int32_t count);
std::string Right(std::string_view text, std::int32_t count);

} // namespace rt
