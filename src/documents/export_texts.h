#pragma once

#include <QString>

// The dialogs and messages of the exports: text list, clipboard, picture, HTML/XLS,
// iCalendar, semester dates and course folders.
namespace exporttexts {

// Every export. %1: the file's path.
inline const QString ReplaceTitle = QStringLiteral("덮어쓰기 확인");
inline const QString ReplaceQuestion = QStringLiteral("%1 파일이 이미 있습니다. 바꾸시겠습니까?");
// Ends the closing message.
inline const QString SavedFile = QStringLiteral("%1 파일을 저장했습니다.");

// Text list and clipboard.
inline const QString TextListTitle =
    QStringLiteral("시간표에 넣은 강의 목록을 텍스트 파일로 저장합니다.");
inline const QString TextListFilter =
    QStringLiteral("텍스트 파일 (*.txt)|*.txt|모든 파일 (*.*)|*.*");
inline const QString ClipboardTitle = QStringLiteral("클립보드에 복사");
inline const QString ClipboardDone = QStringLiteral(
    "시간표가 클립보드에 텍스트로 복사되었습니다. 다른 창에서 붙여넣기하시면 됩니다.");
// %1: the character the code page cannot carry.
inline const QString TextListBadCharacter =
    QStringLiteral("\"%1\" 글자는 텍스트 파일에 저장할 수 없습니다. 이 글자를 고친 뒤 다시 "
                   "저장해 주세요.");

// Picture.
inline const QString PictureTitle = QStringLiteral("시간표를 그림 파일로 저장합니다.");
inline const QString PictureFilter = QStringLiteral("JPG 그림 파일(*.JPG)|*.JPG");
inline const QString PictureSavedTitle = QStringLiteral("저장 완료");
inline const QString PictureSaved =
    QStringLiteral("시간표가 저장되었습니다.\r\n\r\n만일 더 큰 크기로 그림을 저장하시려면 "
                   "[출력]을 누르신 후 [파일로 저장]을 누르세요.");

// Other formats: HTML/XLS and iCalendar.
inline const QString OtherFormatTitle = QStringLiteral("시간표를 다른 형식으로 바꾸어 저장합니다.");
inline const QString OtherFormatFilter = QStringLiteral(
    "Excel 97 - 2003 통합 문서 (*.xls)|*.xls|iCalender 캘린더 형식 (*.ics)|*.ics|웹 페이지 "
    "HTML 문서 (*.htm; *.html)|*.htm; *.html|모든 파일 (*.*)|*.*");
inline constexpr int ICalendarFilterIndex = 2;
inline const QString XlsSaved = QStringLiteral(
    "현재 시간표가 Microsoft Excel 문서인 XLS 파일로 저장되었습니다.\r\n\r\n단 이 파일은 HTML "
    "형식으로 만들어졌으므로, Excel에서 자동으로 변환해 엽니다. (사용자 확인 필요)");
inline const QString HtmlSaved = QStringLiteral("현재 시간표가 HTML 형식의 파일로 저장되었습니다.");
inline const QString ICalendarSaved = QStringLiteral(
    "현재 시간표가 ics 일정 파일로 저장되었습니다.\r\n\r\n단, 이 ics 파일이 호환되지 않거나 "
    "일정이 제대로 표시되지 않는 문제가 있을 수도 있습니다.");
// Followed by the courses, one a line, as "<course> (<day>요일)".
inline const QString ICalendarLeftOut =
    QStringLiteral("다음 강의는 학기 종료일까지 수업일이 없어 일정에 넣지 않았습니다.");

// Semester dates.
inline const QString SemesterDatesCaption = QStringLiteral("Tavelor ICS 일정 변환");
inline const QString NoSemesterTitle = QStringLiteral("Calvose");
inline const QString NoSemester =
    QStringLiteral("학기를 선택하지 않으셨습니다. 학기를 선택해 주세요.");
inline const QString BadDate = QStringLiteral("시작일과 종료일을 올바른 날짜로 입력해 주세요.");
inline const QString EndBeforeStart =
    QStringLiteral("종료일이 시작일보다 앞섭니다. 날짜를 다시 입력해 주세요.");

// Course folders.
inline const QString FoldersTitle = QStringLiteral("Tavelor 폴더 생성");
inline const QString FoldersNothing =
    QStringLiteral("시간표에 입력된 강의가 없습니다. 작업을 중단합니다.");
inline const QString FoldersNoCatalog =
    QStringLiteral("Tavelor 수강편람에서 현재 학기를 가져올 수 없습니다. 작업을 중단합니다.");
inline const QString FoldersOldTimetable =
    QStringLiteral("이 시간표는 Tavelor 1.1보다 전의 버전에서 작성되어서 개설된 학기를 파악할 수 "
                   "없습니다.\r\n\r\n따라서 학기명을 현재 수강편람의 학기명으로 대체합니다.");
inline const QString FoldersOtherSemester =
    QStringLiteral("현재 시간표에 있는 강의의 학기와 Tavelor 수강편람의 학기가 다릅니다. "
                   "계속하시겠습니까?\r\n\r\n폴더명은 현재 시간표의 강의에 맞추어 생성됩니다.");
// %1: the semester name.
inline const QString FoldersInstruction = QStringLiteral(
    "[%1]와 그 아래에 강의명들로 폴더들을 선택하신 폴더에 만듭니다. (기존의 폴더가 있다면 "
    "무시합니다.)");
inline const QString FoldersDone = QStringLiteral("폴더 생성이 완료되었습니다.");
// Followed by the folders, one a line.
inline const QString FoldersNotMade =
    QStringLiteral("폴더 생성을 마쳤으나 다음 폴더는 만들지 못했습니다.");
// Followed by one line a shared folder: "<folder> ← <name>, <name>".
inline const QString FoldersMerged =
    QStringLiteral("다음 강의들은 폴더 이름에 쓸 수 없는 글자를 빼면 이름이 같아져서 한 폴더를 "
                   "함께 씁니다.");

} // namespace exporttexts
