/*
 * Builds each import message as its Korean text, a title and an exclamation icon. The titles are
 * the shared file, input and network error titles, or ones given here.
 */
#include "import/import_texts.h"

namespace import {

using platform::MsgIcon;

ImportMessage notACatalogFile() {
    return {QStringLiteral("이 파일은 올바른 수강편람 파일이 아닙니다. 다시 확인해주세요."),
            FileErrorTitle, MsgIcon::Exclamation};
}

ImportMessage catalogMissing() {
    return {
        QStringLiteral("Tavelor 수강편람 파일이 없습니다! [새 수강편람 만들기]로 생성해주세요."),
        QStringLiteral("수강편람 생성 요청"), MsgIcon::Exclamation};
}

ImportMessage catalogWriteFailed() {
    return {QStringLiteral("수강편람 파일에 기록하지 못했습니다. 수강편람은 그대로입니다."),
            FileErrorTitle, MsgIcon::Exclamation};
}

ImportMessage badYearOrTerm() {
    return {QStringLiteral("연도는 네 자리 숫자로, 학기는 1, 2, 하계 계절, 동계 계절 중 하나로 "
                           "입력해 주십시오."),
            InputErrorTitle, MsgIcon::Exclamation};
}

ImportMessage noTrack() {
    return {QStringLiteral("계열을 선택해 주십시오."), InputErrorTitle, MsgIcon::Exclamation};
}

ImportMessage listMarkerMissing(const QString& section) {
    // The section name leads the text, a CRLF splits it into two lines, and the title is the
    // program's name.
    return {section + QStringLiteral(" 수강편람을 내려받는 도중 오류가 발생했습니다.\r\n"
                                     "이 영역의 강의 목록을 제대로 불러오지 못했습니다."),
            QStringLiteral("Tavelor"), MsgIcon::Exclamation};
}

ImportMessage downloadFailed(const QString& reason) {
    // The reason is appended after the trailing blank of the fixed sentence.
    return {QStringLiteral("수강편람 서버에서 강의 목록을 받지 못했습니다. ") + reason,
            NetworkErrorTitle, MsgIcon::Exclamation};
}

ImportMessage downloadTooLarge() {
    // A page that is too large counts as a download failure with a fixed reason, so it shares that
    // text and title.
    return downloadFailed(QStringLiteral("페이지가 너무 큽니다."));
}

ImportMessage converterMissing() {
    // Also returned when the converter was found but could not be started.
    return {QStringLiteral("수강편람 변환 프로그램(AConvert)을 실행할 수 없습니다."),
            FileErrorTitle, MsgIcon::Exclamation};
}

ImportMessage converterTimedOut() {
    // The converter was still running when the wait ended and has been ended.
    return {QStringLiteral("수강편람 변환 프로그램이 제시간에 끝나지 않았습니다. 다시 시도해 "
                           "주십시오."),
            FileErrorTitle, MsgIcon::Exclamation};
}

ImportMessage converterFailed() {
    // The converter ended without leaving its converted page.
    return {QStringLiteral("수강편람 변환 프로그램이 내려받은 페이지를 변환하지 못했습니다."),
            FileErrorTitle, MsgIcon::Exclamation};
}

ImportMessage listFileMissing() {
    return {QStringLiteral("수강편람 목록 파일을 읽을 수 없습니다."), FileErrorTitle,
            MsgIcon::Exclamation};
}

ImportMessage badPageName() {
    return {QStringLiteral("내려받을 파일 이름이 올바르지 않습니다."), InputErrorTitle,
            MsgIcon::Exclamation};
}

} // namespace import
