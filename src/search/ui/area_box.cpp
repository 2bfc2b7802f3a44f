#include "search/ui/area_box.h"

#include "common/settings_files.h"
#include "search/area_box_list.h"

#include <QComboBox>

namespace search {

void fillAreaBox(QComboBox& box, const QString& caption) {
    box.clear();
    box.addItems(areaBoxEntries(caption, settings::FavouriteAreasFile::read().values));
    // Adding entries makes the first one current; the box shows its own text instead.
    box.setCurrentIndex(-1);
    box.setEditText(AreaBoxDesignText);
}

} // namespace search
