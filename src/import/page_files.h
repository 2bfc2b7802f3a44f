#pragma once

#include <QString>

namespace import {

// The files of one downloaded page in the data folder: the page itself under its name,
// the converter's output "A" + name and the converter's by-product "O" + name.
struct PageFiles {
    QString page;
    QString converted;
    QString byproduct;
};

// Whether a page name can stand in the data folder as one file: not empty, no folder
// separators, not "." or "..".
bool isBarePageName(const QString& datafile);

PageFiles pageFiles(const QString& datafile);

} // namespace import
