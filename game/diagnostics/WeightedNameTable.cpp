/*
 * Adds up weights by looking each chosen name up in the table, so a name chosen twice counts
 * twice: with a = 2 and b = 3, choosing a, a, b gives 7, and b's relative weight is 3/7.
 */
#include "game/diagnostics/WeightedNameTable.h"

namespace tovrin {

long long WeightedNameTable::ChosenWeight() const {
    long long sum = 0;
    for (const std::string& name : chosen_) {
        if (auto found = weights_.find(name); found != weights_.end()) sum += found->second;
    }
    return sum;
}

double WeightedNameTable::RelativeWeight(const std::string& name) const {
    const auto found = weights_.find(name);
    const long long sum = ChosenWeight();
    if (found == weights_.end() || sum == 0) return 0;
    return static_cast<double>(found->second) / static_cast<double>(sum);
}

}  // namespace tovrin
