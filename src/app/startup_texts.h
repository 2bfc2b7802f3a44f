/*
 * Holds the fixed texts shown at start-up: progress lines for each step, the display-scaling
 * warning, the catalog wizard questions and file-error messages. Multi-line messages break lines
 * with "\r\n", and a blank line separates paragraphs.
 */
#pragma once

#include <QString>

// What start-up tells the user: the status texts of its steps and its questions.
namespace startuptexts {

// Status texts, one per start-up step.
inline const QString Initialising =
    QStringLiteral("Tavelor을 초기화하고 있습니다. 잠시만 기다려 주세요.");
inline const QString LoadingTimetable =
    QStringLiteral("Tavelor에 선택하신 시간표를 불러오는 중입니다.");
inline const QString CheckingVersion =
    QStringLiteral("Tavelor의 최신 버전을 확인하고 있습니다. 잠시만 기다려 주세요.");
inline const QString CheckingCatalog =
    QStringLiteral("Tavelor이 입력된 수강편람이 있는지 확인하고 있습니다.");
inline const QString CheckingCatalogTime =
    QStringLiteral("Tavelor에 수강편람이 입력된 시각을 확인하고 있습니다.");
inline const QString OldCatalog = QStringLiteral(
    "주의! Tavelor에 현재 입력되어 있는 수강편람은 최신의 수강편람이 아닐 수 있습니다.");
inline const QString LoadingFavourites =
    QStringLiteral("사용자가 지정한 관심 강의 목록을 불러오는 중입니다.");

inline const QString DisplayTitle = QStringLiteral("Tavelor");
inline const QString DisplayWarning = QStringLiteral(
    "이 컴퓨터에서는 사용자 지정 텍스트 크기(DPI) 설정이 Windows 표준과 달라, Tavelor의 "
    "화면 출력에 오류가 발생합니다.\r\n\r\n디스플레이 - DPI 설정에서 DPI 값을 100%(기본값)으로 "
    "변경해 주십시오.\r\n\r\n화면 출력에 오류가 생기지만, 그래도 Tavelor을 지금 "
    "실행하시겠습니까?");

// Questions asking whether to start the catalog wizard. They cover a missing catalog and a catalog
// with no data.
inline const QString WizardTitle = QStringLiteral("Tavelor 시작하기");
inline const QString NoCatalog = QStringLiteral(
    "Tavelor을 처음 실행하셨나요? 수강편람 데이터가 발견되지 않았습니다.\r\nTavelor 수강편람 "
    "마법사를 기동하여 수강편람 서버에서 수강편람을 불러와야만 합니다.\r\n\r\n이 작업은 반드시 "
    "필요합니다. 지금 Tavelor 수강편람 마법사를 기동하시겠습니까?");
inline const QString EmptyCatalog = QStringLiteral(
    "수강편람에 입력된 데이터가 없습니다.\r\nTavelor 수강편람 마법사를 기동하여 수강폄람 "
    "서버에서 수강편람을 불러와야만 합니다.\r\n\r\n이 작업은 반드시 필요합니다. 지금 Tavelor "
    "수강편람 마법사를 기동하시겠습니까?");

// The question for a catalog loaded `days` days ago.
inline QString oldCatalogQuestion(qint64 days) {
    // The day count is inserted as a plain integer. For example, 45 gives "…입력된 지 45일이…".
    return QStringLiteral("Tavelor에 수강편람이 입력된 지 ") + QString::number(days) +
           QStringLiteral("일이 지났습니다. 수강편람을 새로 받으시겠습니까?\r\nTavelor 수강편람 "
                          "마법사를 기동하여 수강편람 서버에서 수강편람을 불러옵니다.\r\n\r\n지금 "
                          "Tavelor 수강편람 마법사를 기동하시겠습니까?");
}

// These messages share this title: one when the data folder cannot be created, and one when the
// colour file TavelorC.ini is partly unreadable.
inline const QString FileErrorTitle = QStringLiteral("파일 오류");
inline const QString NoDataFolder =
    QStringLiteral("Tavelor 데이터 폴더를 만들 수 없어 설정과 수강편람을 저장할 수 없습니다.");
inline const QString DamagedPalette = QStringLiteral(
    "강의 셀 색상 설정 파일(TavelorC.ini)이 올바르지 않아 읽지 못한 색상은 기본 색상을 "
    "사용합니다.");

} // namespace startuptexts
