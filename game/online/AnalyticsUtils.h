#pragma once
// The analytics wrapper and its fixed names. Until the analytics service is wired (with the
// player's consent) the events are kept in memory, the last ones in a ring of fixed room,
// so tests and the run summary can read what the game would have sent. Recording never
// allocates once the ring has been filled: a pick-up in steady play costs no allocation.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class AnalyticsUtils {
public:
    // The fixed names of the resource events.
    static constexpr std::string_view kKolo = "Kolo";
    static constexpr std::string_view kGem = "Gem";
    static constexpr std::string_view kCollection = "Collection";
    static constexpr std::string_view kPurchase = "Purchase";
    static constexpr std::string_view kReward = "Reward";
    static constexpr std::string_view kGamePlay = "GamePlay";

    enum class FlowType : int { Source = 1, Sink = 2 };
    enum class ProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };

    struct ResourceEvent {
        FlowType flow = FlowType::Source;
        std::string currency;
        float amount = 0;
        std::string itemType;
        std::string item;
    };
    struct ProgressionEvent {
        ProgressionStatus status = ProgressionStatus::Start;
        std::string progression01;
        std::string progression02;
        std::string progression03;
    };

    static void NewResourceEvent(FlowType flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view item);
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02 = {}, std::string_view progression03 = {});

    // The kept events, oldest first.
    static std::vector<ResourceEvent> ResourceEvents();
    static std::vector<ProgressionEvent> ProgressionEvents();
    // Every event recorded since the start (or the last Clear), kept or not.
    static long long EventCount();
    static void Clear();

    // How many of each kind are kept.
    static constexpr std::size_t kKeptEvents = 512;
};

}  // namespace tovrin
