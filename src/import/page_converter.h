#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace import {

// The converter's work: a saved course page (HTML in code page 949) as the one element a
// line that the page parsers read. Its line rules:
//  - every tag that is not part of a cell stands on a line of its own, as written (a line
//    break inside the tag becomes a blank), so row start tags ("<tr>", the liberal-arts
//    row marker) and the tags that carry the list markers keep their exact text;
//  - a cell ("<td ...>" or "<th ...>" up to its "</td>"/"</th>", or up to the next row or
//    cell or table tag when it is never closed) stands on one line with everything inside
//    it, line breaks joined with blanks;
//  - text outside cells stands on its own line, its white space run together, and empty
//    text is dropped;
//  - the end of a table that ends right after a row ("</td></tr></table>") is the one
//    line "</td></tr></table>"; any other "</table>" stays as written;
//  - a script is its start tag and its end tag on two lines (its body is dropped), and
//    comments are dropped.
// The scan is one pass over the text without recursion, so any page costs time in
// proportion to its size.
QStringList convertPageText(const QString& html);

// The lines of a saved page's bytes (code page 949), converted; bytes that are not code page
// 949 text become "?".
QStringList convertPageBytes(const QByteArray& page);

// The whole converted page as code page 949 bytes with CR LF after every line; nullopt
// when the page is larger than the import reads.
std::optional<QByteArray> convertPage(const QByteArray& page);

} // namespace import
