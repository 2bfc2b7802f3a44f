/*
 * Pins down the Korean twelve-hour date text. localDateText writes the date as yyyy-MM-dd, then 오전
 * or 오후, then the hour without a leading zero and zero-padded minutes and seconds. parseLocalDate
 * takes the date from the first ten characters only. isLocalDateText accepts a text only when the
 * whole of it has this form and names a real date.
 */
#include "common/local_date_text.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int hour, int minute, int second) {
    return QDateTime(QDate(2014, 3, 6), QTime(hour, minute, second));
}

TEST(LocalDateText, TwelveHourClockWithoutLeadingZero) {
    // Hour 0 is written as 오전 12 and hour 12 as 오후 12; hours 13 to 23 become 1 to 11.
    EXPECT_EQ(localDateText(at(0, 0, 0)), QStringLiteral("2014-03-06 오전 12:00:00"));
    EXPECT_EQ(localDateText(at(0, 5, 9)), QStringLiteral("2014-03-06 오전 12:05:09"));
    EXPECT_EQ(localDateText(at(9, 30, 0)), QStringLiteral("2014-03-06 오전 9:30:00"));
    EXPECT_EQ(localDateText(at(11, 59, 59)), QStringLiteral("2014-03-06 오전 11:59:59"));
    EXPECT_EQ(localDateText(at(12, 0, 0)), QStringLiteral("2014-03-06 오후 12:00:00"));
    EXPECT_EQ(localDateText(at(13, 5, 9)), QStringLiteral("2014-03-06 오후 1:05:09"));
    EXPECT_EQ(localDateText(at(23, 0, 1)), QStringLiteral("2014-03-06 오후 11:00:01"));
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(localDateText(QDateTime(QDate(987, 1, 2), QTime(1, 2, 3))),
              QStringLiteral("0987-01-02 오전 1:02:03"));
    // An invalid QDateTime gives empty text.
    EXPECT_TRUE(localDateText(QDateTime()).isEmpty());
}

TEST(LocalDateText, DateIsReadFromTheFirstTenCharacters) {
    EXPECT_EQ(parseLocalDate(QStringLiteral("2014-03-06 오후 1:05:09")), QDate(2014, 3, 6));
    EXPECT_EQ(parseLocalDate(QStringLiteral("2014-03-06")), QDate(2014, 3, 6));
    EXPECT_EQ(parseLocalDate(localDateText(at(0, 0, 0))), QDate(2014, 3, 6));
    for (const char* bad : {"", "2014-03-0", "2014/03/06", "2014-13-01", "2014-02-30",
                            "20１4-03-06", "14-03-2006", "2014-3-6 오전"})
        EXPECT_FALSE(parseLocalDate(QString::fromUtf8(bad))) << bad;
}

TEST(LocalDateText, ShapeCheckAcceptsOnlyTheWholeForm) {
    EXPECT_TRUE(isLocalDateText(localDateText(at(0, 5, 9))));
    EXPECT_TRUE(isLocalDateText(localDateText(at(13, 5, 9))));
    EXPECT_TRUE(isLocalDateText(QStringLiteral("1999-12-31 오후 12:59:59")));
    for (const char* bad :
         {"2014-03-06 PM 1:05:09", "2014-03-06 오후 01:05:09", "2014-03-06 오후 13:05:09",
          "2014-03-06 오후 0:05:09", "2014-03-06 오후 1:5:09", "2014-03-06 13:05:09",
          "2014-03-06 오후 1:05:09\n", "2014-02-30 오전 1:00:00"})
        EXPECT_FALSE(isLocalDateText(QString::fromUtf8(bad))) << bad;
}

} // namespace
