#pragma once
// How a test server misbehaves on one route, set by tests or by tools/test-servers.
#include <optional>
#include <string>

namespace tovrin_test {

struct WebFault {
    enum class Kind {
        NONE,
        STATUS_CODE,  // answer with this status
        DELAY,      // wait this long, then answer as usual
        HANG,       // take the request and never answer
        DRIP,       // one byte of the usual reply per second
        RESET,      // announce the whole reply, close after half of it
        MALFORMED,  // cut JSON, an object for an array (or the other way), or wrong member types
        HUGE,       // 20 MB
        NO_X_AUTH,  // the usual reply without its "x-auth" header
    };
    enum class Malformed { CUT, SHAPE, TYPES };

    Kind kind = Kind::NONE;
    int status = 0;
    double seconds = 0;
    Malformed malformed = Malformed::CUT;

    // "status 500", "delay 2", "hang", "drip", "reset", "malformed [cut|shape|types]", "huge",
    // "no-x-auth", "none"; null for anything else.
    static std::optional<WebFault> Parse(const std::string& text);
};

}  // namespace tovrin_test
