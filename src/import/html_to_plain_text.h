#pragma once

#include <QString>

namespace import {

// One cell line of a converted course page as plain text: "<br>" and "&nbsp;" become
// blanks, tags go, every run of ASCII white space (blank, tab, line feed, carriage return,
// form feed, vertical tab) becomes one blank, and "&gt;", "&lt;" and
// "&amp;" are decoded last, so decoded brackets are never taken for tags. Nothing is
// trimmed. The letters of "<br>" and of the entities match without case. The line is read
// once, so the time grows with its length only.
QString HtmlToPlainText(const QString& html);

} // namespace import
