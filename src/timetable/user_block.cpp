/*
 * Checks the user-block dialog's entry and turns an accepted one into a search-result row. The
 * check stops at the first failing rule, cheapest first. Its last step runs the time through the
 * same normalising and parsing the add uses.
 */
#include "timetable/user_block.h"

#include "common/time_string.h"
#include "preview/normalise_time_string.h"

#include <QStringList>

using platform::MsgIcon;
using preview::PanelMessage;

namespace timetable {
namespace {

constexpr int MostDayGroups = 5;

PanelMessage inputError(const QString& text) {
    return {text, QStringLiteral("입력 오류"), MsgIcon::Exclamation};
}

bool startsWithDayLetter(const QString& group) {
    return !group.isEmpty() && dayColumn(group.front()).has_value();
}

// The time as the add will place it: same-day DayGroups joined, then every DayGroup read.
bool placeable(const QString& time, const QString& room) {
    const auto joined = preview::NormaliseTimeString(time, room);
    return parseTimeString(joined.text).kind == ParsedTimeString::Timed;
}

} // namespace

std::optional<PanelMessage> userBlockRefusal(const UserBlockEntry& entry) {
    if (entry.name.isEmpty())
        return inputError(QStringLiteral("이름을 입력해 주십시오."));
    if (entry.time.isEmpty())
        return inputError(QStringLiteral("시간대를 입력해 주십시오."));

    // Splitting on single blanks keeps empty groups: "월3  수3" with two blanks gives three groups,
    // the middle one empty, which the day-letter check then refuses.
    const QStringList groups = entry.time.split(u' ');
    if (groups.size() > MostDayGroups) {
        return inputError(QStringLiteral("주 5회를 초과하여 입력하실 수 없습니다.\r\n\r\n"
                                         "혹은 공백을 정확히 입력하였는지 확인해 주십시오."));
    }
    for (const QString& group : groups) {
        // A group such as "월5-2,3" mixes both forms and is refused here.
        if (group.contains(u'-') && group.contains(u','))
            return inputError(
                QStringLiteral("하루의 요일 표기 안에 ,와 -를 같이 사용하실 수 없습니다."));
    }
    for (const QString& group : groups) {
        if (!startsWithDayLetter(group))
            return inputError(QStringLiteral("월요일부터 토요일 중의 요일을 입력하셔야 합니다."));
    }
    // The empty room becomes " " here, as userBlockRow does, so the check sees the row the add
    // will get.
    const QString room = entry.room.isEmpty() ? QStringLiteral(" ") : entry.room;
    if (!placeable(entry.time, room)) {
        return inputError(QStringLiteral("시간대를 정해진 형식에 맞게 입력해 주십시오."));
    }
    return std::nullopt;
}

CourseListRow userBlockRow(const UserBlockEntry& entry, const QString& code) {
    CourseListRow row;
    // The code is appended to "99.999": code "002" gives number "99.999002". The remaining cells
    // of the row are left empty.
    row.cells = {QStringLiteral("99.999") + code,
                 entry.name,
                 QStringLiteral("사용자"),
                 QStringLiteral("0"),
                 QStringLiteral("정의"),
                 QStringLiteral("0학점"),
                 entry.time,
                 entry.room.isEmpty() ? QStringLiteral(" ") : entry.room,
                 {},
                 {},
                 {},
                 {},
                 {},
                 {}};
    // The colour travels in the row's data, stored as a signed 32-bit value.
    row.data[CourseListRow::BlockColourData] = qint32(entry.colour);
    return row;
}

namespace messages {

PanelMessage searchStillFilling() {
    return {QStringLiteral("검색 결과를 불러오는 중입니다. 검색이 끝난 뒤 다시 추가해 주십시오."),
            QStringLiteral("입력 불가"), MsgIcon::Exclamation};
}

} // namespace messages

} // namespace timetable
