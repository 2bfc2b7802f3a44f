/*
 * Builds the message boxes of course selection and preview, each from a body text and a second,
 * shorter text.
 */
#include "preview/preview_messages.h"

#include "common/status_texts.h"

namespace preview {

namespace messages {

PanelMessage undecidedTime() {
    // Only this message takes its second text from statustexts::ProductName; the other two carry
    // fixed texts.
    return {QStringLiteral("선택하신 강의는 강의시간대가 미정이라 시간대를 표시하지 않습니다."),
            statustexts::ProductName};
}

PanelMessage timeNotRegistered() {
    // The body breaks its lines with "\r\n", and a blank line before the second paragraph, as in
    // scrollWarning.
    return {QStringLiteral("선택하신 강의는 강의시간대가 아직 누리모대 수강편람 서버의 수강편람에 "
                           "등록되지 않은 강의입니다.\r\n\r\n[이 과목을 넣기]를 통해 강제로 "
                           "시간표에 입력하실 수는 있습니다."),
            QStringLiteral("입력 불가")};
}

PanelMessage scrollWarning() {
    return {QStringLiteral("검색된 강의 리스트에서 과목을 다시 선택하여 주십시오.\r\n현재 화면에 "
                           "잘못된 영역 표시가 나타날 수 있습니다.\r\n\r\n무시하시고 다시 강좌를 "
                           "선택하여 주십시오."),
            QStringLiteral("스크롤 속도가 너무 빠릅니다!")};
}

} // namespace messages
} // namespace preview
