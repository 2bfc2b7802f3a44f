#pragma once

#include <QString>

class QComboBox;

namespace search {

// Refills the main window's area box: the fixed areas of the track the caption names and
// the favourite areas of the settings file, with the box's design text shown. A caption
// without a track leaves the box without entries.
void fillAreaBox(QComboBox& box, const QString& caption);

} // namespace search
