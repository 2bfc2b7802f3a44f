/*
 * Only the first character counts: "3학점" gives 3, and any text not starting with a digit gives 0.
 */
#include "timetable/credits.h"

namespace timetable {

int creditOf(const QString& creditsText) {
    if (creditsText.isEmpty())
        return 0;
    const QChar first = creditsText.front();
    return first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
}

} // namespace timetable
