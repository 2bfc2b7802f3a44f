#pragma once

#include <QByteArray>
#include <QString>

namespace import {

// A converted page's line with the line feeds the converter left inside it removed, as the
// readers compare it.
QString withoutLineFeeds(const QString& line);

// Whether a line of a converted page (one element a line) is the line where its reader
// stops: the page's end.
using PageEnd = bool (*)(const QString& line);

// The course server's list page: its count line (the element of class "list_count", which
// says "검색 과목수"), which the server writes after every list, an empty one too.
bool endsListPage(const QString& line);
// The liberal-arts page: the end of its course table, "</td></tr></table>".
bool endsLiberalArtsPage(const QString& line);
// A page that no reader of ours reads: its closing "</html>" tag.
bool endsHtmlPage(const QString& line);

// Whether a downloaded page holds its end, read as the converter writes it for the reader.
// The connection's word is not enough: a reply without a length ended early, or a chunked
// one closed inside or between its chunk lines, can finish as if it were whole. Only a page
// whose end came came whole; one without it may hold a part of its list that looks whole.
bool hasItsEnd(const QByteArray& page, PageEnd end);

} // namespace import
