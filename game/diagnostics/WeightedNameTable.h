#pragma once
// Names with integer weights and a list of chosen names; gives a name's weight relative to
// the sum of the chosen names' weights. A developer's tool: nothing in the game makes one.
#include <map>
#include <string>
#include <vector>

namespace tovrin {

class WeightedNameTable {
public:
    explicit WeightedNameTable(std::map<std::string, int> weights) : weights_(std::move(weights)) {}

    void AddChosen(const std::string& name) { chosen_.push_back(name); }
    const std::vector<std::string>& chosen() const { return chosen_; }
    void SetChosen(std::vector<std::string> names) { chosen_ = std::move(names); }

    // The chosen names' weights added up (a name not in the table weighs 0).
    long long ChosenWeight() const;
    // weight(name) / ChosenWeight(); 0 for a name not in the table or when nothing weighs.
    double RelativeWeight(const std::string& name) const;

private:
    std::map<std::string, int> weights_;
    std::vector<std::string> chosen_;
};

}  // namespace tovrin
