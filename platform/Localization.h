#pragma once
// The phrases of the four display languages: translated texts by phrase key, and the
// translated object of a key, which for the font keys is the font of the language. Tables
// are read from <folder>/<language>.json; a phrase the current language lacks comes from
// English, and one that English lacks too reads as the empty text (logged once per key).
//
// A phrase file holds {"phrases": {key: text, ...}, "objects": {key: name, ...}}.
#include <filesystem>
#include <string>
#include <string_view>

namespace tovrin::platform {

class Localization {
public:
    static constexpr std::string_view kFallbackLanguage = "English";

    // Where the phrase files are: phrases/ in the game's DataFolder unless set. Setting it drops
    // the loaded tables.
    static void SetPhraseFolder(std::filesystem::path folder);
    static std::filesystem::path phraseFolder();

    // Reads the language's table at once. A missing or damaged file logs one line and the
    // game shows English.
    static void SetCurrentLanguage(std::string_view language);
    static const std::string& CurrentLanguage();

    // Both give a reference into the loaded tables, valid until the language or folder changes;
    // a lookup allocates nothing once its key was seen.
    static const std::string& GetTranslation(std::string_view key);
    static const std::string& GetTranslatedObject(std::string_view key);

    // Back to English and the default folder, nothing loaded; for tests.
    static void Reset();
};

}  // namespace tovrin::platform
