/*
 * Checks dateFormatWarning, the start-up check of the system's date text. Text in the
 * year-month-day form with a 오전/오후 marker and a 12-hour clock gives no warning, whatever the year.
 * Every other shape gives one warning, and showIfAny shows it as a single exclamation box with an
 * Ok button. ScriptedMessageBoxes records each box shown, so the tests can check both that no box
 * appears and what the one box holds.
 */
#include "catalog/date_format_check.h"
#include "platform/ui/message_show.h"
#include "support/scripted_message_boxes.h"

#include <gtest/gtest.h>

using platform::MsgAnswer;

namespace {

TEST(DateFormatCheck, AcceptsOurDateTextOfAnyYear) {
    // Made before the checks, so any box a check showed on its own would be recorded and fail the
    // last expectation.
    testsupport::ScriptedMessageBoxes boxes;
    for (const char* text : {"2014-03-06 오후 3:04:05", "2014-03-06 오전 12:00:00",
                             "1999-12-31 오후 11:59:59", "2031-01-01 오전 9:05:00"}) {
        EXPECT_EQ(catalog::dateFormatWarning(QString::fromUtf8(text)), std::nullopt) << text;
    }
    EXPECT_TRUE(boxes.calls().empty());
}

TEST(DateFormatCheck, WarnsForAnyOtherShape) {
    const QString warning = QStringLiteral(
        "시스템 시각이 한국어 표시(YYYY-MM-DD)로 설정되어 있지 않습니다!\r\n\r\n"
        "시스템 시각 표시가 한국어로 이루어지지 않은 경우 오류가 발생할 것입니다.\r\n\r\n"
        "제어판에서 [국가 및 언어 옵션]을 한국어로 설정해 주세요.");
    // Month-first order, a 24-hour clock, a Latin marker, a two-digit year and empty text each
    // count as another shape.
    for (const char* text : {"3/6/2014 3:04:05 PM", "2014-03-06 15:04:05", "2014-03-06 PM 3:04:05",
                             "14-03-06 오후 3:04:05", ""}) {
        // A fresh recorder for each text, so the size check counts only this text's box.
        testsupport::ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        const auto found = catalog::dateFormatWarning(QString::fromUtf8(text));
        EXPECT_TRUE(found) << text;
        platform::showIfAny(found);
        ASSERT_EQ(boxes.calls().size(), 1u) << text;
        EXPECT_EQ(boxes.calls()[0].text, warning);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor - 경고!"));
        EXPECT_EQ(boxes.calls()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(boxes.calls()[0].buttons, platform::MsgButtons::Ok);
    }
}

} // namespace
