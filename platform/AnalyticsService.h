#pragma once
// Our stand-in for the outside analytics service: once started it appends each event it is
// given as one JSON line to analytics-events.jsonl in the data folder. A line is written whole
// with one call or not at all, so the file never holds half an event; a failed write is said
// once and that event is dropped. Sending formats into a fixed buffer and takes no heap.
#include <string>
#include <string_view>

namespace tovrin::platform {

class AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics-events.jsonl";
    enum class Gender { Male, Female };

    // Opens the events file in the folder (made if missing); a second call keeps the first file.
    static void Initialize(const std::string& dataFolder);
    static bool IsInitialized();
    // Closes the file; the next Initialize opens it again. For tests and the end of a session.
    static void Shutdown();

    // Each returns whether the event reached the file.
    static bool Resource(std::string_view flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view item);
    static bool Progression(std::string_view status, std::string_view first, std::string_view second,
                            std::string_view third);
    static bool Design(std::string_view name, bool hasValue, float value);
    static bool SetGender(Gender gender);
};

}  // namespace tovrin::platform
