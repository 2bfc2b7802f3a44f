#pragma once

#include <QString>

// The messages of the timetable file commands, the reconciliation with the catalog and the
// closing of the main window.
namespace documenttexts {

inline const QString ProgramTitle = QStringLiteral("Tavelor");
inline const QString InputErrorTitle = QStringLiteral("입력 오류");
inline const QString FileErrorTitle = QStringLiteral("파일 오류");

// The save question of New, Open and closing, under their own titles.
inline const QString NewTimetableTitle = QStringLiteral("새 시간표 확인");
inline const QString ExitTitle = QStringLiteral("종료 확인");
inline const QString SaveChangedQuestion =
    QStringLiteral("현재 시간표의 내용이 변경되었습니다.\r\n\r\n변경된 시간표를 저장하시겠습니까?");

inline const QString NothingToSave =
    QStringLiteral("시간표에 입력된 강의가 없습니다. 다시 입력해 주세요.");
inline const QString TimetableFilter =
    QStringLiteral("Tavelor 시간표 파일 (*.tvl)|*.tvl|모든 파일|*.*");
inline const QString TimetableExtension = QStringLiteral("tvl");

// The reconciliation with the catalog.
inline const QString DamagedCatalog =
    QStringLiteral("에러 발생 : Tavelor 수강편람 파일이 올바르지 않습니다.");
inline const QString TimetableDiffersTitle =
    QStringLiteral("현재 수강편람과 시간표의 데이터가 다릅니다.");
inline const QString TimetableUpdateQuestion =
    QStringLiteral("시간표의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?");
inline const QString FavouritesDifferTitle =
    QStringLiteral("현재 수강편람과 관심 강의 목록의 데이터가 다릅니다.");
inline const QString FavouritesUpdateQuestion =
    QStringLiteral("관심 강의의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?");
inline const QString OtherSemesterFavourites = QStringLiteral(
    "현재 수강편람의 학기와 관심 강의의 학기가 다릅니다. 관심 강의를 초기화하시겠습니까?");
inline const QString FavouritesCheckFailed = QStringLiteral(
    "알 수 없는 오류로 인하여 관심 강의 목록과 현재 수강편람을 대조 확인할 수 없습니다.");
inline const QString TimetableCheckFailed =
    QStringLiteral("알 수 없는 오류로 인하여 시간표와 현재 수강편람을 대조 확인할 수 없습니다.");

// A favourites file that could not be read: where it will be kept (%1), and why the
// favourites were not saved when it could not be kept.
inline const QString UnreadFavouritesKeptBeside = QStringLiteral(
    "관심 강의 파일을 다시 쓰거나 지우기 전에, 읽지 못한 이 파일을 %1 파일로 옮겨 보관합니다.");
inline const QString UnreadFavouritesNotWrittenOver = QStringLiteral(
    "읽지 못한 관심 강의 파일을 덮어쓰지 않도록 관심 강의 목록을 저장하지 않았습니다.");

} // namespace documenttexts
