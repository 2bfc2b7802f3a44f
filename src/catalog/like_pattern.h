#pragma once

#include <string_view>
#include <vector>

namespace catalog {

// A LIKE pattern in the wildcards the catalog's queries are written in: "*" any run of
// characters, "?" one character, "#" one digit, "[...]" one character of a class (ranges
// "a-z", "[!...]" negated, "[]" nothing). Letters compare without case. A "[" that is
// never closed stands for itself. Works on UTF-8 as the database hands it over.
class LikePattern {
public:
    explicit LikePattern(std::string_view utf8Pattern);

    bool matches(std::string_view utf8Text) const;

private:
    enum class Kind { Literal, AnyOne, Digit, Class, AnyRun };
    struct Range {
        char32_t low;
        char32_t high;
    };
    struct Token {
        explicit Token(Kind k, char32_t c = 0) : kind(k), ch(c) {}
        Kind kind;
        char32_t ch;               // folded literal
        bool negated = false;      // "[!...]"
        std::vector<Range> ranges; // folded class members
    };

    static bool matchesOne(const Token& token, char32_t c);

    std::vector<Token> tokens_;
};

} // namespace catalog
