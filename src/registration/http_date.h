#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>

namespace registration {

// An HTTP date in the one form servers must send ("Sun, 06 Nov 1994 08:49:37 GMT"),
// read strictly: every field in its place and range, the day name matching the date.
// The instant in UTC; nullopt for anything else.
std::optional<QDateTime> parseHttpDate(const QByteArray& text);

// The instant of the Date header of an answer's head (status line and header lines up to
// the empty line). nullopt when the head does not begin with an HTTP status line, has no
// Date header, or its date does not parse.
std::optional<QDateTime> answerDate(const QByteArray& head);

} // namespace registration
