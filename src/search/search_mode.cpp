/*
 * Maps the search-mode drop-down items to SearchMode values and gives each mode its caption and
 * the prompt shown above the search box. The enum's values are the item numbers themselves, so an
 * item number that has passed the range check converts by a plain cast.
 */
#include "search/search_mode.h"

namespace search {

std::optional<SearchMode> searchModeOfItem(int item) {
    // Items 1 to 7 are exactly the enumerators, CourseName = 1 through Department = 7; any other
    // number, such as 0 or 8, gives nullopt rather than an enum value with no name.
    if (item < 1 || item > 7)
        return std::nullopt;
    return static_cast<SearchMode>(item);
}

QString searchModeItemText(SearchMode mode) {
    switch (mode) {
    case SearchMode::CourseName:
        return QStringLiteral("과목명으로 찾기");
    case SearchMode::CourseNumber:
        return QStringLiteral("학수번호로 찾기");
    case SearchMode::Professor:
        return QStringLiteral("교수명으로 찾기");
    case SearchMode::MeetingTime:
        return QStringLiteral("강의시간대로 찾기");
    case SearchMode::Room:
        return QStringLiteral("강의실로 찾기");
    case SearchMode::Credits:
        return QStringLiteral("학점으로 찾기");
    case SearchMode::Department:
        return QStringLiteral("개설학과명으로 찾기");
    }
    // Reached only with a value outside the enumerators, such as one cast from an unchecked
    // number; the caption is then empty.
    return {};
}

QString searchModePrompt(SearchMode mode) {
    switch (mode) {
    case SearchMode::CourseName:
        return QStringLiteral("찾으시고 싶은 강좌의 강좌명을 입력하세요. ex) 글쓰기, 독일어, "
                              "경제학 등 (검색어의 AND 구분은 ,입니다)");
    case SearchMode::CourseNumber:
        return QStringLiteral("찾으시고 싶은 강좌의 학수번호를 입력하세요.");
    case SearchMode::Professor:
        return QStringLiteral("찾으시고 싶은 강좌의 담당교수명을 입력하세요. ex) 홍길동, 홍길, "
                              "길동 등");
    case SearchMode::MeetingTime:
        return QStringLiteral(
            "찾으시고 싶은 강좌의 강의시간대를 입력하세요. "
            "요일+시작교시-강의시간 형식입니다. ex) 화5-2, 화3, 화2,3 화5,6,7 등");
    case SearchMode::Room:
        return QStringLiteral("찾으시고 싶은 강좌의 강의실 정보를 입력하세요.");
    case SearchMode::Credits:
        return QStringLiteral("찾으시고 싶은 강좌의 학점을 입력하세요. 숫자만 입력해 주세요. ex) "
                              "1, 2 등");
    case SearchMode::Department:
        return QStringLiteral("찾으시고 싶은 강좌의 개설학과명을 입력하세요. ex) 무역학전공, "
                              "실내건축 등");
    }
    // As for the caption, a value outside the enumerators gives an empty prompt.
    return {};
}

} // namespace search
