#pragma once
// Whole numbers with group separators, as .NET's "n0" writes them for a culture:
// FormatN0(1234567) is "1,234,567", FormatN0(-1234) is "-1,234". Doubles are rounded to
// the nearest whole number, halves away from zero (2.5 gives "3", -0.5 gives "-1").
#include <string>

namespace engine {

struct NumberCulture {
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    int groupSize = 3;
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";

    static const NumberCulture& English();
};

std::string FormatN0(long long value, const NumberCulture& culture = NumberCulture::English());
// The same text written into out, reusing its buffer: counters that change every frame
// allocate nothing once their text has had its longest length.
void FormatN0Into(std::string& out, long long value, const NumberCulture& culture = NumberCulture::English());
std::string FormatN0(double value, const NumberCulture& culture = NumberCulture::English());
// Without these, an int or a float argument would be ambiguous between the two above.
inline std::string FormatN0(int value, const NumberCulture& culture = NumberCulture::English()) {
    return FormatN0(static_cast<long long>(value), culture);
}
inline std::string FormatN0(long value, const NumberCulture& culture = NumberCulture::English()) {
    return FormatN0(static_cast<long long>(value), culture);
}
inline std::string FormatN0(float value, const NumberCulture& culture = NumberCulture::English()) {
    return FormatN0(static_cast<double>(value), culture);
}

}  // namespace engine
