/*
 * Compiles a Jet LIKE pattern once into a token list, then matches UTF-8 text against it code
 * point by code point, keeping one backtracking point at the last "*". Pattern and text are
 * decoded by the same lenient UTF-8 reader and compared after the same case fold. Literals and
 * class ranges are stored already folded, so only the text side is folded while matching.
 */
#include "catalog/like_pattern.h"

#include <QChar>

namespace catalog {
namespace {

// Decodes one code point and advances; a malformed byte reads as U+FFFD.
char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end) {
    // The lead byte sets the length: 110xxxxx has one more byte, 1110xxxx two, 11110xxx three. Any
    // other lead byte gives U+FFFD after consuming just that byte.
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // A sequence cut short stops before the offending byte, which is left for the next call.
        if (p == end || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

// ASCII is lowered directly; everything else goes through Qt's full case fold.
char32_t fold(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    // Hangul syllables have no case; skipping the table keeps Korean text fast.
    if (c >= 0xAC00 && c <= 0xD7A3)
        return c;
    return QChar::toCaseFolded(c);
}

std::vector<char32_t> codePoints(std::string_view utf8) {
    std::vector<char32_t> result;
    auto p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto end = p + utf8.size();
    while (p < end)
        result.push_back(nextCodePoint(p, end));
    return result;
}

} // namespace

LikePattern::LikePattern(std::string_view utf8Pattern) {
    const std::vector<char32_t> cps = codePoints(utf8Pattern);
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        // Consecutive stars collapse into one AnyRun token, so "a**b" gives three tokens.
        if (c == '*') {
            if (tokens_.empty() || tokens_.back().kind != Kind::AnyRun)
                tokens_.emplace_back(Kind::AnyRun);
        } else if (c == '?') {
            tokens_.emplace_back(Kind::AnyOne);
        } else if (c == '#') {
            tokens_.emplace_back(Kind::Digit);
        } else if (c == '[') {
            // Looks ahead for "]". Without one, the "[" becomes a literal and the rest of the
            // pattern is read normally.
            size_t close = i + 1;
            while (close < cps.size() && cps[close] != ']')
                ++close;
            if (close == cps.size()) {
                tokens_.emplace_back(Kind::Literal, U'[');
                continue;
            }
            Token token(Kind::Class);
            size_t j = i + 1;
            if (j < close && cps[j] == '!') {
                token.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                // A dash with a member on each side makes a range. "[a-c-]" gives the range a–c
                // and a lone "-".
                if (j + 2 < close && cps[j + 1] == '-') {
                    token.ranges.push_back({fold(cps[j]), fold(cps[j + 2])});
                    j += 2;
                } else {
                    token.ranges.push_back({fold(cps[j]), fold(cps[j])});
                }
            }
            i = close;
            // "[]" matches the empty text: it adds no token.
            if (token.ranges.empty() && !token.negated)
                continue;
            tokens_.push_back(std::move(token));
        } else {
            tokens_.emplace_back(Kind::Literal, fold(c));
        }
    }
}

bool LikePattern::matchesOne(const Token& token, char32_t c) {
    switch (token.kind) {
    case Kind::Literal:
        return fold(c) == token.ch;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        // Only ASCII 0–9 count as digits, and the character is not folded.
        return c >= '0' && c <= '9';
    case Kind::Class: {
        const char32_t f = fold(c);
        bool inClass = false;
        for (const Range& r : token.ranges) {
            if (f >= r.low && f <= r.high) {
                inClass = true;
                break;
            }
        }
        // Matches when the character is in the class and the class is not negated, or when it is
        // outside a negated class.
        return inClass != token.negated;
    }
    case Kind::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::matches(std::string_view utf8Text) const {
    auto s = reinterpret_cast<const unsigned char*>(utf8Text.data());
    const auto end = s + utf8Text.size();
    const size_t count = tokens_.size();
    size_t t = 0;
    // Every wildcard but "*" takes exactly one character, so on a mismatch it is enough
    // to let the last "*" take one character more and try again from there.
    size_t starToken = count;
    const unsigned char* starText = nullptr;
    while (s < end) {
        // Meeting a star records where to resume: the token after it, and the text position where
        // it so far takes nothing.
        if (t < count && tokens_[t].kind == Kind::AnyRun) {
            starToken = ++t;
            starText = s;
            continue;
        }
        if (t < count) {
            const unsigned char* next = s;
            if (matchesOne(tokens_[t], nextCodePoint(next, end))) {
                s = next;
                ++t;
                continue;
            }
        }
        // With no star seen, a mismatch cannot be recovered.
        if (starText == nullptr)
            return false;
        if (starToken == count)
            return true; // a trailing "*" takes the rest
        // Backtracking: the star takes one more code point and the tokens after it are retried.
        // For "*ab" against "aab", 'a' matches, then 'b' fails on 'a'; the star takes "a", and
        // "ab" then matches.
        nextCodePoint(starText, end);
        s = starText;
        t = starToken;
    }
    // Once the text is used up, only trailing stars may remain, so "ab*" matches "ab".
    while (t < count && tokens_[t].kind == Kind::AnyRun)
        ++t;
    return t == count;
}

} // namespace catalog
