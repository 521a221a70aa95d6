/*
 * Maps a list of family names to font files through fontconfig. Each family is matched on its own,
 * and since a match may be a substitute, the result is checked for the name asked for. When the
 * name is absent, a second match with the generic family takes its place and a warning is logged.
 * The patterns and the configuration are held by owning pointers, so early exits release them too.
 */
#include "frontend/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace tovrin::frontend {
namespace {

struct FontLookup {
    const char* fallbackFamily = "sans-serif";  // fontconfig's own choice of the closest sans
};
constexpr FontLookup kLookup{};

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// The caller owns the returned pattern, which is null when fontconfig finds nothing or cannot
// allocate.
Pattern Match(FcConfig* config, const std::string& family) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return nullptr;
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(family));
    // The configuration's rules, such as family aliases, go in before the defaults fill what is
    // still unset; FcFontMatch expects both steps done.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(config, pattern.get(), &result));
}

// A font may carry several family names, for example one per language, so the index runs until
// fontconfig has no more; case is ignored.
bool NamesFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, Text(family)) == 0) return true;
    }
    return false;
}

// The value belongs to the pattern, so it is copied into a string that can outlive it; a missing
// property gives an empty string.
std::string StringOf(FcPattern* font, const char* what) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, what, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

std::vector<std::filesystem::path> FontFinder::FilesFor(const std::vector<std::string>& families) {
    std::vector<std::filesystem::path> files;
    // A configuration of its own, read afresh: FONTCONFIG_FILE then takes effect on every call.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        engine::Debug::LogWarning("Window: fontconfig cannot be set up; texts are not drawn");
        return files;
    }
    for (const std::string& family : families) {
        Pattern font = Match(config.get(), family);
        if (!font || !NamesFamily(font.get(), family)) {
            Pattern closest = Match(config.get(), kLookup.fallbackFamily);
            const std::string file = closest ? StringOf(closest.get(), FC_FILE) : "";
            engine::Debug::LogWarning("Window: no font of the family \"" + family + "\"" +
                                      (file.empty() ? std::string("; its texts are not drawn")
                                                    : "; using " + StringOf(closest.get(), FC_FAMILY) + " instead"));
            font = std::move(closest);
        }
        const std::string file = font ? StringOf(font.get(), FC_FILE) : "";
        // The result can be shorter than the families: two missing ones that fall back to the same
        // file add it once. An index into it therefore need not match the index of a family.
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) files.emplace_back(file);
    }
    return files;
}

}  // namespace tovrin::frontend
