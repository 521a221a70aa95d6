#pragma once
// Fills "{0}", "{1}", ... in a translated phrase. Translations are outside data, so a phrase
// is never handed to a printf-style call: only a brace, digits and a closing brace are a
// placeholder, and one with no argument stays in the text as it was written.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tovrin::platform {

// Writes into out, reusing its buffer, so a warm caller allocates nothing.
void FormatPhraseInto(std::string& out, std::string_view phrase, std::initializer_list<std::string_view> args);

inline std::string FormatPhrase(std::string_view phrase, std::initializer_list<std::string_view> args) {
    std::string out;
    FormatPhraseInto(out, phrase, args);
    return out;
}

}  // namespace tovrin::platform
