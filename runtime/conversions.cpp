#include "runtime/conversions.h"

#include "runtime/check.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace rt {
namespace {

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default floating-point rounding mode rounds halves to even
}

// Byte offsets of each character of a UTF-8 string, plus the end.
std::vector<std::size_t> characterOffsets(std::string_view text)
{
    std::vector<std::size_t> offsets;
    std::size_t i = 0;
    while (i < text.size()) {
        offsets.push_back(i);
        const auto lead = static_cast<unsigned char>(text[i]);
        RT_CHECK(lead < 0xF0, "text outside the Basic Multilingual Plane");
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    }
    RT_CHECK(i == text.size(), "truncated UTF-8 text");
    offsets.push_back(text.size());
    return offsets;
}

} // namespace

std::string numberText(double value)
{
    RT_CHECK(std::isfinite(value) && value == std::trunc(value), "only whole numbers are written as captions");
    RT_CHECK(std::fabs(value) < 1e15, "number too large for a caption");
    return std::to_string(static_cast<long long>(value));
}

bool parseDecimal(std::string_view text, double& value)
{
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
#else
    // The browser build's standard library reads no floating value with from_chars. C's strtod reads the
    // same texts there (its locale is always C) but for a hexadecimal one, which from_chars leaves at
    // its "0"; out of range is no number for either. Not a stream: C++ streams bring every facet of
    // every locale along, a seventh of the browser's program.
    const std::string whole(text);
    const std::size_t digits = whole.front() == '-' ? 1 : 0;
    if (whole.size() > digits + 1 && whole[digits] == '0' && (whole[digits + 1] == 'x' || whole[digits + 1] == 'X'))
        return false;
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE)
        return false;
    value = read;
    return true;
#endif
}

double textNumber(std::string_view text)
{
    double value = 0;
    RT_CHECK(parseDecimal(text, value), "caption holds no number");
    return value;
}

std::int32_t textLong(std::string_view text)
{
    const double rounded = roundHalfEven(textNumber(text));
    RT_CHECK(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max(),
             "caption out of 32-bit range");
    return static_cast<std::int32_t>(rounded);
}

std::int16_t CInt(double value)
{
    const double rounded = roundHalfEven(value);
    RT_CHECK(rounded >= -32768 && rounded <= 32767, "CInt overflow");
    return static_cast<std::int16_t>(rounded);
}

double Int(double value)
{
    return std::floor(value);
}

std::int32_t Mod(double a, double b)
{
    const auto left = static_cast<std::int64_t>(roundHalfEven(a));
    const auto right = static_cast<std::int64_t>(roundHalfEven(b));
    RT_CHECK(right != 0, "division by zero in Mod");
    return static_cast<std::int32_t>(left % right); // truncates toward zero: the sign of a
}

std::int32_t Len(std::string_view text)
{
    return static_cast<std::int32_t>(characterOffsets(text).size() - 1);
}

std::string Mid(std::string_view text, std::int32_t start, std::int32_t count)
{
    RT_CHECK(start >= 1 && count >= 0, "Mid takes a 1-based start and a non-negative count");
    const auto offsets = characterOffsets(text);
    const auto characters = static_cast<std::int32_t>(offsets.size() - 1);
    if (start > characters)
        return {};
    const std::int32_t last = std::min(characters, start - 1 + count);
    return std::string(text.substr(offsets[start - 1], offsets[last] - offsets[start - 1]));
}

std::string Right(std::string_view text, std::int32_t count)
{
    RT_CHECK(count >= 0, "Right takes a non-negative count");
    const auto offsets = characterOffsets(text);
    const auto characters = static_cast<std::int32_t>(offsets.size() - 1);
    const std::int32_t first = std::max(0, characters - count);
    return std::string(text.substr(offsets[first]));
}

} // namespace rt
