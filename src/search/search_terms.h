#pragma once

#include <QString>
#include <QStringList>

namespace search {

// Removes every "'" and "[": typed search and area texts go into LIKE patterns, where the
// wildcards "*", "?" and "#" act but these two would break the pattern.
QString cleanSearchText(const QString& text);

// True when the text holds nothing but "," characters (and at least one).
bool isOnlyCommas(const QString& text);

// The words a course-name search looks for, each of which a name must contain, from the
// cleaned text: every ","-separated word (blanks kept), or, when the text holds a "!",
// every character but "!" and "," on its own. A text with no characters left gives one
// empty word, which every name matches.
QStringList courseNameWords(const QString& cleaned);

// The characters of a text, keeping a surrogate pair together.
QStringList charactersOf(const QString& text);

} // namespace search
