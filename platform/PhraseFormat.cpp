/*
 * Copies the phrase to out in pieces, from one opening brace to the next, putting an argument in
 * place of each valid placeholder. out is cleared first, so neither phrase nor args may point into
 * it. Argument text is not scanned again, so braces in it stay.
 */
#include "platform/PhraseFormat.h"

#include <cstddef>

namespace tovrin::platform {

void FormatPhraseInto(std::string& out, std::string_view phrase, std::initializer_list<std::string_view> args) {
    out.clear();
    std::size_t i = 0;
    while (i < phrase.size()) {
        const std::size_t open = phrase.find('{', i);
        if (open == std::string_view::npos) {
            out.append(phrase.substr(i));
            break;
        }
        out.append(phrase.substr(i, open - i));
        std::size_t close = open + 1;
        std::size_t index = 0;
        // At most four digits: a longer run cannot name an argument and must not overflow.
        while (close < phrase.size() && close - open <= 4 && phrase[close] >= '0' && phrase[close] <= '9') {
            index = index * 10 + static_cast<std::size_t>(phrase[close] - '0');
            ++close;
        }
        const bool placeholder = close > open + 1 && close < phrase.size() && phrase[close] == '}';
        if (placeholder && index < args.size()) {
            out.append(args.begin()[index]);
            i = close + 1;
        } else {
            out.push_back('{');
            // Only the brace is passed, so the text after it is scanned again: "{{0}" with the
            // argument x gives "{x".
            i = open + 1;
        }
    }
}

}  // namespace tovrin::platform
