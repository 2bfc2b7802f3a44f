/*
 * Lets SQLite run Jet-style SQL in two halves. toSqlite rewrites the query text so calls of left()
 * reach a registered function. registerDialect installs that function on a connection and replaces
 * like() with Jet wildcard matching done by LikePattern. A query rewritten by toSqlite only
 * prepares on a connection where registerDialect has run.
 */
#include "catalog/jet_dialect.h"

#include "catalog/like_pattern.h"

#include <sqlite3.h>
#include <string_view>

namespace catalog::jet {
namespace {

constexpr const char* kLeftFunction = "jet_left";

// SQLite gives a null pointer for text it cannot produce; the empty literal is used then. The byte
// count is read after the text call, so it counts the UTF-8 form.
std::string_view textOf(sqlite3_value* value) {
    const auto text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", static_cast<size_t>(sqlite3_value_bytes(value))};
}

// like(pattern, text): what "text LIKE pattern" calls. The compiled pattern is kept with
// the statement for as long as the pattern argument stays the same.
void likeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // NULL, as for any comparison with NULL
    // Auxdata slot 0 holds the compiled form of argv[0]. SQLite drops it when the pattern value
    // changes, so a constant pattern is compiled once per statement rather than once per row.
    if (const auto cached = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, cached->matches(textOf(argv[1])) ? 1 : 0);
        return;
    }
    auto fresh = new LikePattern(textOf(argv[0]));
    // The match is computed before the hand-over, because after sqlite3_set_auxdata the pointer
    // must not be used.
    const bool match = fresh->matches(textOf(argv[1]));
    // SQLite owns it from here and may free it at once.
    sqlite3_set_auxdata(context, 0, fresh, [](void* p) { delete static_cast<LikePattern*>(p); });
    sqlite3_result_int(context, match ? 1 : 0);
}

// left(text, n): the first n characters.
void leftFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return;
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        sqlite3_result_error(context, "left(): negative length", -1);
        return;
    }
    const std::string_view text = textOf(argv[0]);
    size_t bytes = 0;
    // Counts characters, not bytes: each step takes a lead byte and then every continuation byte
    // (10xxxxxx). For "가나다" with n = 2 the loop stops at byte 6, after two three-byte syllables.
    for (sqlite3_int64 taken = 0; bytes < text.size() && taken < n; ++taken) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    // SQLITE_TRANSIENT has SQLite copy the bytes, since they point into the argument value.
    sqlite3_result_text(context, text.data(), static_cast<int>(bytes), SQLITE_TRANSIENT);
}

bool isIdentifierChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

} // namespace

int registerDialect(sqlite3* db) {
    // DETERMINISTIC lets SQLite reuse a result for equal arguments; INNOCUOUS marks the functions
    // as free of side effects.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Registering "like" with two arguments replaces SQLite's built-in LIKE operator on this
    // connection. left() is registered only if that succeeded, and the first failing code is
    // returned.
    int rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr,
                                        nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, kLeftFunction, 2, flags, nullptr, leftFunction, nullptr,
                                        nullptr, nullptr);
    return rc;
}

QString toSqlite(const QString& jetSql) {
    QString out;
    out.reserve(jetSql.size() + 8);
    const qsizetype n = jetSql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = jetSql[i];
        // Quoted text and bracketed names are copied unchanged, so a word left inside them is
        // never renamed.
        if (c == u'\'' || c == u'"' || c == u'[') {
            // Copy a quoted text or a bracketed name whole ('' inside quotes is a quote).
            const QChar close = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (jetSql[j] == close) {
                    // Doubled quotes stay inside the literal, and brackets have no escape. For
                    // 'it''s' the scan skips the pair and stops at the final quote.
                    if (close != u']' && j + 1 < n && jetSql[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote or bracket copies everything to the end of the text.
            const qsizetype stop = j < n ? j + 1 : n;
            out += QStringView(jetSql).mid(i, stop - i);
            i = stop;
        } else if (isIdentifierChar(c)) {
            qsizetype j = i;
            while (j < n && isIdentifierChar(jetSql[j]))
                ++j;
            const QStringView word = QStringView(jetSql).mid(i, j - i);
            qsizetype k = j;
            // Blanks between the name and its parenthesis are skipped, so "LEFT (x, 2)" is renamed
            // too, while LEFT JOIN is copied as is.
            while (k < n && jetSql[k].isSpace())
                ++k;
            if (word.compare(u"left", Qt::CaseInsensitive) == 0 && k < n && jetSql[k] == u'(')
                out += QLatin1String(kLeftFunction);
            else
                out += word;
            i = j;
        } else {
            // Any other character, such as an operator or a blank, is copied one at a time.
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace catalog::jet
