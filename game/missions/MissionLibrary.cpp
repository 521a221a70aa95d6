/*
 * Turns a JSON mission file into mission sets that are not armed yet. Read checks the file's type
 * and size and loads it whole, Parse checks the top level, and SetFrom and MissionFrom build the
 * sets and missions below it. A bad mission or set costs only that entry, while a bad file or top
 * level gives a single empty set. Game runs this chain once and keeps the result, so UseFile has
 * to be called before the first Game call to have an effect there.
 */
#include "game/missions/MissionLibrary.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/missions/CollectMagnetMissionObjective.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSet.h"
#include "game/missions/MissionTally.h"
#include "platform/DataFolder.h"

namespace tovrin {
namespace {

struct LibraryTuning {
    std::uintmax_t largestFile = 1024 * 1024;  // a bigger mission file is not ours
};
constexpr LibraryTuning kTuning{};

// The power-up kinds by their stored names, in PowerUp::Type order.
constexpr std::array<std::string_view, PowerUp::kTypeCount> kKindNames = {
    "ENERGY_BAR", "LIFE", "SHIELD", "KOLO_STACK", "KOLO_MAGNET", "LIGHTNING",
    "FIRE",       "STEAM", "BONE",  "FEATHER",    "EGG",         "DASH_POTION"};

// An empty path means that no file was chosen and the default applies. As a local static it is
// built on first use, whatever the order in which other statics are set up.
std::filesystem::path& ChosenFile() {
    static std::filesystem::path file;
    return file;
}

std::filesystem::path DefaultFile() { return platform::DataFolder::Path() / "missions.json"; }

std::optional<int32_t> Int32(const nlohmann::json& value) {
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    if (!value.is_number_integer()) return std::nullopt;
    // The value is read wide so that the range check comes before the narrowing: 3000000000 is
    // turned down here instead of wrapping to a negative int32_t.
    const auto n = value.get<long long>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(n);
}

// Accepts a kind by name or by number: "BONE" sits at index 8 of kKindNames, so it gives the same
// kind as the number 8. Names must match exactly, including case.
std::optional<PowerUp::Type> KindOf(const nlohmann::json& value) {
    if (value.is_string()) {
        for (std::size_t i = 0; i < kKindNames.size(); ++i) {
            if (kKindNames[i] == value.get_ref<const std::string&>()) return static_cast<PowerUp::Type>(i);
        }
        // Text is never tried as a number, so "8" in quotes names no kind.
        return std::nullopt;
    }
    const std::optional<int32_t> n = Int32(value);
    if (!n || *n < 0 || *n >= PowerUp::kTypeCount) return std::nullopt;
    return static_cast<PowerUp::Type>(*n);
}

// A value of the wrong type is treated like a missing key, so an id given as a number reads as no
// id at all.
std::string StringOr(const nlohmann::json& entry, const char* key, std::string fallback) {
    const auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

// A mission from its entry, or nothing with the reason in `why`.
std::shared_ptr<Mission> MissionFrom(const nlohmann::json& entry, std::string& why) {
    if (!entry.is_object()) {
        why = "is not an object";
        return nullptr;
    }
    auto mission = std::shared_ptr<Mission>(new Mission);
    mission->id = StringOr(entry, "id", "");
    // The tally counts completions by id, so a mission without one could not be told apart there.
    if (mission->id.empty()) {
        why = "has no id";
        return nullptr;
    }
    mission->description = StringOr(entry, "description", "");
    // The magnet key alone decides the form of the entry. Once it is present, target, anyKind and
    // kind are not looked at, and a malformed magnet object rejects the mission instead of falling
    // back to them.
    if (const auto magnet = entry.find("magnet"); magnet != entry.end()) {
        const std::optional<int32_t> amount = magnet->is_object() && magnet->contains("amount")
                                                  ? Int32(magnet->at("amount"))
                                                  : std::nullopt;
        if (!amount) {
            why = "has a magnet objective without a whole-number amount";
            return nullptr;
        }
        auto objective = std::make_shared<CollectMagnetMissionObjective>();
        objective->amount = *amount;
        mission->missionObjectiveType = MissionObjectiveType::COLLECT_MAGNETS;
        mission->objective = std::move(objective);
        return mission;
    }
    const auto target = entry.find("target");
    const std::optional<int32_t> count = target != entry.end() ? Int32(*target) : std::nullopt;
    if (!count) {
        why = "has no whole-number target";
        return nullptr;
    }
    // Only the fields are filled in here and objective stays empty, because BuildPowerUpObjective
    // makes the pick-up objective from them.
    mission->missionObjectiveType = MissionObjectiveType::PICK_UP_POWER_UPS;
    mission->numberOfPowerUpsToPickUp = *count;
    const auto any = entry.find("anyKind");
    mission->pickUpAnyPowerUp = any != entry.end() && any->is_boolean() && any->get<bool>();
    // An any-kind mission needs no kind entry, and a wrong one does no harm. An anyKind that is
    // not a boolean counts as false, so kind is then required.
    if (mission->pickUpAnyPowerUp) return mission;
    const auto kindEntry = entry.find("kind");
    const std::optional<PowerUp::Type> kind = kindEntry != entry.end() ? KindOf(*kindEntry) : std::nullopt;
    if (!kind) {
        why = "names no known power-up kind";
        return nullptr;
    }
    mission->specificPowerUpToPickUp = *kind;
    return mission;
}

std::shared_ptr<MissionSet> SetFrom(const nlohmann::json& entry, std::size_t index, const std::string& source) {
    auto set = std::shared_ptr<MissionSet>(new MissionSet);
    // The fallback name uses the position in the file, counting entries that were passed over: if
    // the first set is bad and the second has no name, the second is still "set 1".
    set->name = entry.is_object() ? StringOr(entry, "name", "set " + std::to_string(index)) : "";
    const auto missions = entry.is_object() ? entry.find("missions") : entry.end();
    if (!entry.is_object() || missions == entry.end() || !missions->is_array()) {
        engine::Debug::LogWarning("MissionLibrary: set " + std::to_string(index) + " of " + source +
                                  " has no list of missions; passed over");
        return nullptr;
    }
    // The remaining missions keep their file order, which is the order they are armed in. If all
    // of them are bad, the set is still returned, with an empty list.
    for (std::size_t i = 0; i < missions->size(); ++i) {
        std::string why;
        if (auto mission = MissionFrom((*missions)[i], why)) {
            set->missions.push_back(std::move(mission));
        } else {
            engine::Debug::LogWarning("MissionLibrary: mission " + std::to_string(i) + " of set \"" + set->name +
                                      "\" in " + source + " " + why + "; passed over");
        }
    }
    return set;
}

// Gives current a real, empty set, so callers can use it without a null check even when nothing
// was loaded.
MissionLibrary::Sets NoMissions() {
    MissionLibrary::Sets sets;
    sets.current = std::shared_ptr<MissionSet>(new MissionSet);
    return sets;
}

}  // namespace

MissionLibrary::Sets MissionLibrary::Parse(std::string_view text, const std::string& source) {
    // With exceptions turned off, broken JSON comes back as a discarded value. That value is not
    // an object, so it ends in the warning below, as does a valid document whose top level is an
    // array.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto setList = document.is_object() ? document.find("sets") : document.end();
    if (document.is_discarded() || setList == document.end() || !setList->is_array()) {
        engine::Debug::LogWarning("MissionLibrary: " + source + " is not a list of mission sets; no mission is armed");
        return NoMissions();
    }
    Sets sets = NoMissions();
    for (std::size_t i = 0; i < setList->size(); ++i) {
        if (auto set = SetFrom((*setList)[i], i, source)) sets.all.push_back(std::move(set));
    }
    if (sets.all.empty()) return sets;
    sets.current = sets.all.front();
    // The first set's own name is the fallback, so a file without currentSet picks that set in the
    // loop below and logs nothing. If two sets share the wanted name, the earlier one wins.
    const std::string wanted = StringOr(document, "currentSet", sets.current->name);
    for (const auto& set : sets.all) {
        if (set->name == wanted) {
            sets.current = set;
            return sets;
        }
    }
    engine::Debug::LogWarning("MissionLibrary: " + source + " has no set named \"" + wanted + "\"; the first set is armed");
    return sets;
}

MissionLibrary::Sets MissionLibrary::Read(const std::filesystem::path& file) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(file, error) : 0;
    // A failed file_size returns the largest uintmax_t, which is also over the limit, so the
    // message has to test error before it blames the size. A file of exactly 1048576 bytes is
    // still accepted.
    if (!regular || error || size > kTuning.largestFile) {
        engine::Debug::LogWarning("MissionLibrary: " + file.string() +
                                  (regular && !error ? " is larger than 1 MB" : " is not a readable file") +
                                  "; no mission is armed");
        return NoMissions();
    }
    // Binary mode keeps the bytes read equal to file_size. With newline translation, as on
    // Windows, the text could come up short and the read below would fail.
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that could not be opened is caught here too, since reading from a failed stream
    // fails.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        engine::Debug::LogWarning("MissionLibrary: " + file.string() + " cannot be read; no mission is armed");
        return NoMissions();
    }
    return Parse(text, file.string());
}

void MissionLibrary::UseFile(const std::filesystem::path& file) { ChosenFile() = file; }

const MissionLibrary::Sets& MissionLibrary::Game() {
    // Never destroyed: the missions live as long as the launch, past every scene's end.
    static const Sets* sets = [] {
        auto* read = new Sets(Read(ChosenFile().empty() ? DefaultFile() : ChosenFile()));
        for (const auto& set : read->all) {
            // Missions of every set are entered, not just those of the current one; missions that
            // share an id share one tally entry.
            for (const auto& mission : set->missions) MissionTally::Expect(mission->id);
        }
        return read;
    }();
    return *sets;
}

}  // namespace tovrin
