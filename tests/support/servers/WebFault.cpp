/*
 * Turns a fault written as one or two words into a WebFault, or into null when a word, number or
 * range does not fit.
 */
#include "tests/support/servers/WebFault.h"

#include <sstream>

namespace tovrin_test {

std::optional<WebFault> WebFault::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string word, arg, extra;
    in >> word >> arg >> extra;
    // A third word refuses the whole text, so "delay 2 3" is not read as "delay 2".
    if (!extra.empty()) return std::nullopt;
    WebFault f;
    try {
        if (word == "none" && arg.empty()) {
            f.kind = Kind::NONE;
        } else if (word == "status" && !arg.empty()) {
            f.kind = Kind::STATUS_CODE;
            f.status = std::stoi(arg);
            if (f.status < 100 || f.status > 599) return std::nullopt;
        } else if (word == "delay" && !arg.empty()) {
            f.kind = Kind::DELAY;
            f.seconds = std::stod(arg);
            // Written as a negation so that NaN, which stod accepts and which fails every
            // comparison, is refused along with negative delays.
            if (!(f.seconds >= 0)) return std::nullopt;
        } else if (word == "malformed") {
            f.kind = Kind::MALFORMED;
            if (arg == "shape") f.malformed = Malformed::SHAPE;
            else if (arg == "types") f.malformed = Malformed::TYPES;
            else if (!arg.empty() && arg != "cut") return std::nullopt;
        } else if (arg.empty()) {
            if (word == "hang") f.kind = Kind::HANG;
            else if (word == "drip") f.kind = Kind::DRIP;
            else if (word == "reset") f.kind = Kind::RESET;
            else if (word == "huge") f.kind = Kind::HUGE;
            else if (word == "no-x-auth") f.kind = Kind::NO_X_AUTH;
            else return std::nullopt;
        } else {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return f;
}

}  // namespace tovrin_test
