/*
 * Builds the fixed refusals of adding a course and of a new user block as PanelMessage values of
 * text, caption and icon, plus the Yes/No question for a course without usable time. Four of the
 * six refusals carry the exclamation icon; the course limit and the taken time carry the
 * information icon.
 */
#include "timetable/add_messages.h"

using platform::MsgIcon;
using preview::PanelMessage;

namespace timetable {
namespace messages {

PanelMessage noCourseSelected() {
    return {QStringLiteral("강의가 선택되지 않았습니다!"), QStringLiteral("입력 오류"),
            MsgIcon::Exclamation};
}

PanelMessage noRoomForBlocks() {
    return {
        QStringLiteral("너무 많은 강의시간대가 시간표 상에 등록되어 있습니다. 공간이 부족합니다."),
        QStringLiteral("입력 불가"), MsgIcon::Exclamation};
}

PanelMessage alreadyAdded() {
    return {QStringLiteral("이미 시간표에 넣은 강좌입니다."), QStringLiteral("입력 불가"),
            MsgIcon::Exclamation};
}

PanelMessage courseLimit() {
    return {QStringLiteral("15개 과목을 초과하여 입력할 수 없습니다."), QStringLiteral("입력 오류"),
            MsgIcon::Information};
}

PanelMessage timeTaken() {
    return {QStringLiteral("선택하신 시간대에 다른 강의가 있습니다."), QStringLiteral("입력오류"),
            MsgIcon::Information};
}

PanelMessage userBlocksFull() {
    return {QStringLiteral("사용자 정의 시간대는 10개를 초과하여 입력하실 수 없습니다."),
            QStringLiteral("입력 오류"), MsgIcon::Exclamation};
}

} // namespace messages

// Unlike the refusals this is a platform::Message with Yes and No buttons and no icon, so the
// caller reads the answer instead of only showing it.
platform::Message addWithoutTimeQuestion() {
    return {QStringLiteral("선택하신 강의는 강의시간대가 등록되어 있지 않은 강의입니다. "
                           "그래도 강의 시간표에 넣으시겠습니까?"),
            QStringLiteral("강제 입력 확인"), MsgIcon::None, platform::MsgButtons::YesNo};
}

} // namespace timetable
