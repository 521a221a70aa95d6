#include "game/online/AnalyticsUtils.h"

namespace tovrin {
namespace {

// A ring of kept events: filled once, then the oldest slot is written over.
template <class Event>
struct Ring {
    std::vector<Event> slots;
    std::size_t next = 0;

    Event& Claim() {
        if (slots.size() < AnalyticsUtils::kKeptEvents) {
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
        for (std::size_t i = 0; i < slots.size(); ++i) out.push_back(slots[(next + i) % slots.size()]);
        return out;
    }
};

struct Recorded {
    Ring<AnalyticsUtils::ResourceEvent> resources;
    Ring<AnalyticsUtils::ProgressionEvent> progressions;
    long long count = 0;
};

Recorded& recorded() {
    static Recorded r;
    return r;
}

}  // namespace

void AnalyticsUtils::NewResourceEvent(FlowType flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view item) {
    ResourceEvent& e = recorded().resources.Claim();
    e.flow = flow;
    e.currency.assign(currency);
    e.amount = amount;
    e.itemType.assign(itemType);
    e.item.assign(item);
    ++recorded().count;
}

void AnalyticsUtils::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                         std::string_view progression02, std::string_view progression03) {
    ProgressionEvent& e = recorded().progressions.Claim();
    e.status = status;
    e.progression01.assign(progression01);
    e.progression02.assign(progression02);
    e.progression03.assign(progression03);
    ++recorded().count;
}

std::vector<AnalyticsUtils::ResourceEvent> AnalyticsUtils::ResourceEvents() { return recorded().resources.InOrder(); }

std::vector<AnalyticsUtils::ProgressionEvent> AnalyticsUtils::ProgressionEvents() {
    return recorded().progressions.InOrder();
}

long long AnalyticsUtils::EventCount() { return recorded().count; }

void AnalyticsUtils::Clear() { recorded() = Recorded{}; }

}  // namespace tovrin
