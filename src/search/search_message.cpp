/*
 * Each function returns a SearchMessage built from fixed text and a title, and some also set an
 * icon and buttons. The ones that do not set them use SearchMessage's defaults.
 */
#include "search/search_message.h"

namespace search {

using platform::MsgButtons;
using platform::MsgIcon;

namespace messages {

namespace {

// Shared titles: inputError is used for failed selections and options, and retype for rejected
// search text.
const QString inputError = QStringLiteral("입력 오류");
const QString retype = QStringLiteral("다시 입력해 주세요.");

} // namespace

SearchMessage catalogMissing() {
    return {QStringLiteral("Tavelor 수강편람 파일이 없습니다! [수강편람 마법사]로 생성해주세요."),
            QStringLiteral("수강편람 생성 요청")};
}

SearchMessage catalogInvalid() {
    return {QStringLiteral("에러 발생 : Tavelor 수강편람 파일이 올바르지 않습니다."),
            QStringLiteral("파일 오류")};
}

// This is the only message here with Yes and No buttons, and it sets no icon.
SearchMessage stopRunningSearch() {
    return {QStringLiteral("새로운 검색 작업을 실행하시려면 먼저 현재 검색 중인 작업을 중단해야 "
                           "합니다. 현재 검색 중인 작업을 중단하시겠습니까?"),
            QStringLiteral("검색 중단 물음"), MsgIcon::None, MsgButtons::YesNo};
}

SearchMessage emptySearchText() {
    return {QStringLiteral("찾고자하는 검색어를 입력한 후 엔터키 혹은 검색 아이콘을 누르세요."),
            retype};
}

SearchMessage onlyCommas() {
    return {QStringLiteral("AND 구분자(,) 외에 검색어를 입력하지 않으셨습니다. 검색어를 입력해 "
                           "주세요."),
            retype};
}

// maxLength fills %1, so passing MaxSearchTextLength shows 100 in the text.
SearchMessage searchTextTooLong(int maxLength) {
    return {QStringLiteral("검색어가 너무 깁니다. 검색어는 %1자까지 입력할 수 있습니다.")
                .arg(maxLength),
            retype};
}

// Same text as areaSlotNotChosen(), but under a different title.
SearchMessage areaDesignText() {
    return {QStringLiteral("영역을 선택하여 주십시오."), QStringLiteral("수강편람 조건 설정")};
}

SearchMessage areaEmpty() {
    return {QStringLiteral("조건을 선택하여 주십시오."), inputError};
}

SearchMessage majorNotChosen() {
    return {QStringLiteral("전공 학과를 선택하여 주십시오."), inputError};
}

SearchMessage areaSlotNotChosen() {
    return {QStringLiteral("영역을 선택하여 주십시오."), inputError};
}

SearchMessage noTimeSlots() {
    return {QStringLiteral("선택하신 시간대가 없습니다."), inputError};
}

SearchMessage areaOptionEmpty() {
    return {QStringLiteral("조건이 선택되지 않았습니다."), inputError};
}

SearchMessage timeSlotOptionEmpty() {
    return {QStringLiteral("선택된 시간대가 없습니다."), inputError};
}

// The typed text is put in square brackets exactly as typed, ahead of the fixed text, and the
// message uses the Information icon.
SearchMessage textNoResult(const QString& typed) {
    return {u'[' + typed + QStringLiteral("]에 대한 결과가 존재하지 않습니다."),
            QStringLiteral("검색 결과"), MsgIcon::Information};
}

SearchMessage areaNoResult() {
    return {QStringLiteral("영역 검색 - 이 영역에 해당하는 강의가 존재하지 않습니다."),
            QStringLiteral("검색 결과 없음")};
}

SearchMessage timeSlotNoResult() {
    return {QStringLiteral("에러 발생 : 검색 결과가 존재하지 않습니다."), inputError};
}

// The engine's own text from ResultFill::errorText() is not part of this message.
SearchMessage fillFailed() {
    return {QStringLiteral("수강편람 파일을 읽는 중에 오류가 발생하여 검색을 중단했습니다."),
            QStringLiteral("파일 오류")};
}

} // namespace messages
} // namespace search
