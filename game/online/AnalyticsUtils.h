#pragma once
// The analytics wrapper and its fixed names. Every event is kept in memory, the last ones in a
// ring of fixed room, so tests and the run summary can read what the game recorded; it reaches
// the analytics service only while the player's stored consent is on at the moment of sending
// and the service has been started. Recording and sending never allocate once the ring has
// been filled: a pick-up in steady play costs no allocation. As a scene component it starts
// the service at scene start when consent was given.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tovrin {

class AnalyticsUtils : public engine::Component {
public:
    void Start() override;

    // Starts the analytics service (its events file in the data folder).
    static void Initialize();
    // Stores the player's answer (the consent flag is written only here, so the gate can keep
    // it at hand) and starts the service when it is yes; a no stops sending at once.
    static void SetConsent(bool on);
    static bool HasConsent();

    // The fixed names of the resource events.
    static constexpr std::string_view kKolo = "Kolo";
    static constexpr std::string_view kGem = "Gem";
    static constexpr std::string_view kCollection = "Collection";
    static constexpr std::string_view kReward = "Reward";
    static constexpr std::string_view kPurchase = "Purchase";
    static constexpr std::string_view kUpgrade = "Upgrade";
    static constexpr std::string_view kGamePlay = "GamePlay";

    enum class FlowType : int { Source = 1, Sink = 2 };
    enum class ProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };
    enum class Gender : int { Male = 1, Female = 2 };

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
    static void NewDesignEvent(std::string_view eventName);
    static void NewDesignEvent(std::string_view eventName, float value);
    static void SetGender(Gender gender);

    // The kept events, oldest first.
    static std::vector<ResourceEvent> ResourceEvents();
    static std::vector<ProgressionEvent> ProgressionEvents();
    // Every event recorded since the start (or the last Clear), kept or not.
    static long long EventCount();
    // Of those, the ones that passed the consent and reached the service.
    static long long SentCount();
    static void Clear();

    // How many of each kind are kept.
    static constexpr std::size_t kKeptEvents = 512;
};

}  // namespace tovrin
