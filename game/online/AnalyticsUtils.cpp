/*
 * Records game events in memory and forwards them to the analytics service when the player has
 * agreed. Every resource or progression event takes a ring slot, and design events are only
 * counted; all of them are recorded with or without consent. MaySend then decides on the
 * forwarding, and CountSent counts what the service reports as reached. Start loads the stored
 * consent, so until Start or SetConsent has run, nothing is sent.
 */
#include "game/online/AnalyticsUtils.h"

#include "engine/app/Application.h"
#include "game/core/SharedPreferences.h"
#include "platform/AnalyticsService.h"

namespace tovrin {
namespace {

// A ring of kept events: filled once, then the oldest slot is written over.
template <class Event>
struct Ring {
    std::vector<Event> slots;
    std::size_t next = 0;

    // Returns the slot for the next event. With room for 3, events A, B and C fill slots 0 to 2,
    // then D replaces A in slot 0 and next becomes 1. A reused slot still holds its old event, so
    // the caller must assign every field.
    Event& Claim() {
        if (slots.size() < AnalyticsUtils::kKeptEvents) {
            // Reserving the full size once means later events never move the slots.
            if (slots.capacity() == 0) slots.reserve(AnalyticsUtils::kKeptEvents);
            return slots.emplace_back();
        }
        Event& e = slots[next];
        next = (next + 1) % slots.size();
        return e;
    }
    std::vector<Event> InOrder() const {
        std::vector<Event> out;
        out.reserve(slots.size());
        // Starts at the oldest event. While the ring is filling, next is 0 and this is plain slot
        // order; in the example above next is 1, so slots 1, 2, 0 give B, C, D. An empty ring
        // skips the loop, so there is no modulo by zero.
        for (std::size_t i = 0; i < slots.size(); ++i) out.push_back(slots[(next + i) % slots.size()]);
        return out;
    }
};

struct Recorded {
    Ring<AnalyticsUtils::ResourceEvent> resources;
    Ring<AnalyticsUtils::ProgressionEvent> progressions;
    long long count = 0;
    long long sent = 0;
    bool consent = false;  // the stored flag, as last read or written
};

// The single state behind all the static methods, built on first use.
Recorded& recorded() {
    static Recorded r;
    return r;
}

// Asked at every send, so switching consent off stops sending at once.
bool MaySend() { return recorded().consent && platform::AnalyticsService::IsInitialized(); }

void CountSent(bool reached) {
    if (reached) ++recorded().sent;
}

constexpr std::string_view FlowName(AnalyticsUtils::FlowType flow) {
    return flow == AnalyticsUtils::FlowType::Sink ? "sink" : "source";
}

constexpr std::string_view StatusName(AnalyticsUtils::ProgressionStatus status) {
    switch (status) {
        case AnalyticsUtils::ProgressionStatus::Start: return "start";
        case AnalyticsUtils::ProgressionStatus::Complete: return "complete";
        case AnalyticsUtils::ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the three named ones.
    return "start";
}

}  // namespace

void AnalyticsUtils::Start() {
    recorded().consent = SharedPreferences::GetGameAnalyticsPermissionGranted();
    if (recorded().consent) Initialize();
}

// The answer is stored first, so it also holds for the next Start. A no makes no call to the
// service; it only clears the flag that MaySend reads.
void AnalyticsUtils::SetConsent(bool on) {
    SharedPreferences::SetGameAnalyticsPermissionGranted(on);
    recorded().consent = on;
    if (on) Initialize();
}

bool AnalyticsUtils::HasConsent() { return recorded().consent; }

void AnalyticsUtils::Initialize() { platform::AnalyticsService::Initialize(engine::Application::persistentDataPath()); }

void AnalyticsUtils::NewResourceEvent(FlowType flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view item) {
    ResourceEvent& e = recorded().resources.Claim();
    e.flow = flow;
    // assign reuses the memory a recycled slot's strings already have, so a full ring seldom needs
    // the heap.
    e.currency.assign(currency);
    e.amount = amount;
    e.itemType.assign(itemType);
    e.item.assign(item);
    // Counted before the consent check, so EventCount covers unsent events and those the ring has
    // since overwritten.
    ++recorded().count;
    if (MaySend()) CountSent(platform::AnalyticsService::Resource(FlowName(flow), currency, amount, itemType, item));
}

void AnalyticsUtils::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                         std::string_view progression02, std::string_view progression03) {
    ProgressionEvent& e = recorded().progressions.Claim();
    e.status = status;
    e.progression01.assign(progression01);
    e.progression02.assign(progression02);
    e.progression03.assign(progression03);
    ++recorded().count;
    if (MaySend()) {
        CountSent(platform::AnalyticsService::Progression(StatusName(status), progression01, progression02, progression03));
    }
}

void AnalyticsUtils::NewDesignEvent(std::string_view eventName) {
    ++recorded().count;
    // The false flag marks an event without a value, which keeps it distinct from one whose value
    // is 0.
    if (MaySend()) CountSent(platform::AnalyticsService::Design(eventName, false, 0));
}

void AnalyticsUtils::NewDesignEvent(std::string_view eventName, float value) {
    ++recorded().count;
    if (MaySend()) CountSent(platform::AnalyticsService::Design(eventName, true, value));
}

// The player's gender is no event of the record; it only ever reaches the service.
void AnalyticsUtils::SetGender(Gender gender) {
    // Without consent or a running service the call is dropped and not kept for later, so it has
    // to be made again once sending is possible.
    if (!MaySend()) return;
    CountSent(platform::AnalyticsService::SetGender(gender == Gender::Male ? platform::AnalyticsService::Gender::Male
                                                                           : platform::AnalyticsService::Gender::Female));
}

std::vector<AnalyticsUtils::ResourceEvent> AnalyticsUtils::ResourceEvents() { return recorded().resources.InOrder(); }

std::vector<AnalyticsUtils::ProgressionEvent> AnalyticsUtils::ProgressionEvents() {
    return recorded().progressions.InOrder();
}

long long AnalyticsUtils::EventCount() { return recorded().count; }

// Can exceed EventCount, because a gender that reached the service is counted here but not there.
long long AnalyticsUtils::SentCount() { return recorded().sent; }

// Also resets the consent flag to false, so sending stops until Start or SetConsent runs again.
// The stored preference is left as it is.
void AnalyticsUtils::Clear() { recorded() = Recorded{}; }

}  // namespace tovrin
