#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Digits of a whole, non-negative magnitude, grouped from the right.
std::string Group(const std::string& digits, const NumberCulture& culture) {
    int size = culture.groupSize > 0 ? culture.groupSize : 3;
    std::string out;
    out.reserve(digits.size() + digits.size() / static_cast<std::size_t>(size) * culture.groupSeparator.size());
    std::size_t lead = digits.size() % static_cast<std::size_t>(size);
    if (lead == 0) lead = static_cast<std::size_t>(size);
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += static_cast<std::size_t>(size)) {
        out += culture.groupSeparator;
        out.append(digits, i, static_cast<std::size_t>(size));
    }
    return out;
}

}  // namespace

const NumberCulture& NumberCulture::English() {
    static const NumberCulture english{};
    return english;
}

std::string FormatN0(long long value, const NumberCulture& culture) {
    std::string out;
    FormatN0Into(out, value, culture);
    return out;
}

void FormatN0Into(std::string& out, long long value, const NumberCulture& culture) {
    // Through the unsigned magnitude, so the most negative value has one too.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const int size = culture.groupSize > 0 ? culture.groupSize : 3;
    out.clear();
    if (value < 0) out.append(culture.negativeSign);
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        if (i > 0 && i % size == 0) out.append(culture.groupSeparator);
    }
}

std::string FormatN0(double value, const NumberCulture& culture) {
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinity : culture.negativeInfinity;
    // std::round takes halves away from zero on the exact binary value; the result is whole,
    // so printing it with no decimals is exact at any size.
    double whole = std::round(value);
    if (whole == 0) return "0";  // -0.4 reads as 0, not -0
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    std::string grouped = Group(buffer, culture);
    return whole < 0 ? culture.negativeSign + grouped : grouped;
}

}  // namespace engine
