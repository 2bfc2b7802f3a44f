#pragma once

#include <QString>

// What the registration helpers say to the user.
namespace registration::texts {

// Launcher
inline const QString LauncherMissing =
    QStringLiteral("Tavelor이 올바르게 설치되지 않았습니다. 다시 설치해 주세요.");
inline const QString LauncherMissingTitle = QStringLiteral("파일 없음");
inline const QString LauncherFailed =
    QStringLiteral("Vexlaunch 프로그램을 실행할 수 없습니다. 다시 시도해 주세요.");
inline const QString LauncherFailedTitle = QStringLiteral("실행 오류");

// Hot-key wizard
inline const QString WizardCaption = QStringLiteral("Calvose 수강신청 마법사");
inline const QString ConsentNeeded =
    QStringLiteral("사용자 동의 체크박스에 체크를 하셔야만 수강신청 마법사를 기동할 수 있습니다.");
inline const QString ConsentNeededTitle = QStringLiteral("사용자 동의 필요");
inline const QString NoCourses =
    QStringLiteral("시간표에 입력된 강의가 없습니다. 다시 입력해 주세요.");
inline const QString NoCoursesTitle = QStringLiteral("입력 오류");
inline const QString TableWriteFailed =
    QStringLiteral("데이터 처리 도중 에러가 발생했습니다. 다시 시도해 주세요.");
inline const QString TableWriteFailedTitle = QStringLiteral("파일 오류");
inline const QString PracticePageMissing =
    QStringLiteral("가상 수강신청 페이지를 열 수 없습니다. 다시 설치해 주세요.");

// Clock synchroniser: status line
inline const QString SyncConnecting = QStringLiteral("대상 서버에 접속을 시도합니다.");
inline const QString SyncTalking = QStringLiteral("오차를 줄이기 위해 대상 서버와 통신 중입니다.");
inline const QString SyncConnected = QStringLiteral("대상 서버에 접속했습니다.");
inline const QString SyncRequesting = QStringLiteral("대상 서버에 시각 정보를 요청합니다.");
inline const QString SyncReceiving = QStringLiteral("대상 서버의 시각 정보를 수신합니다.");
inline const QString SyncMatching = QStringLiteral("대상 서버와 사용자 PC 시각을 같게 합니다.");
inline const QString SyncCorrecting =
    QStringLiteral("대상 서버와 사용자 PC 시각의 차이를 보정합니다.");
inline const QString SyncFinishing = QStringLiteral("오차를 보정하여 시각을 동기화하고 있습니다.");
inline const QString SyncDone = QStringLiteral("시각 동기화가 완료되었습니다.");
inline const QString SyncUnreachableStatus = QStringLiteral("대상 서버에 접속할 수 없습니다.");
inline const QString SyncErrorStatus = QStringLiteral("오류가 발생했습니다. 다시 시도해 주세요.");

// Clock synchroniser: messages
inline const QString SyncUnreachable = QStringLiteral(
    "대상 서버에 접속할 수 없습니다. 인터넷 접속 환경 혹은 수강신청 기간을 확인해 주세요.");
inline const QString ConnectionErrorTitle = QStringLiteral("접속 에러");
inline const QString SyncNoAnswer =
    QStringLiteral("대상 서버가 제한 시간 안에 응답하지 않았습니다. 다시 시도해 주세요.");
inline const QString SyncBadAnswer =
    QStringLiteral("대상 서버의 회신에서 시각 정보를 읽을 수 없습니다. 다시 시도해 주세요.");
inline const QString SyncBrokenConnection =
    QStringLiteral("대상 서버와 통신하는 도중 연결이 끊어졌습니다. 다시 시도해 주세요.");
inline const QString SyncTooFarOff = QStringLiteral(
    "대상 서버의 시각이 사용자 PC 시각과 12시간 넘게 차이 납니다. 시각을 바꾸지 않았습니다.");
inline const QString SyncTooFarOffTitle = QStringLiteral("시각 오류");
inline const QString SyncRefused =
    QStringLiteral("시스템 시각을 바꾸지 못했습니다. 시각을 바꿀 권한이 있는지 확인해 주세요.");
inline const QString SyncRefusedTitle = QStringLiteral("시각 설정 오류");

// Clock synchroniser: the dialog
inline const QString ClockCaption = QStringLiteral("Drumale 시각 마법사");
inline const QString ClockFrame =
    QStringLiteral("수강신청 서버와 사용자 PC의 시각을 같게 맞춥니다");
inline const QString ClockStart = QStringLiteral("수강신청 서버와 시스템 시각 동기화");
inline const QString ClockClose = QStringLiteral("닫기");
inline const QString DisclaimerTitle = QStringLiteral("시각 설정을 계속할까요?");
QString clockExplanation(const QString& host);
QString disclaimer();

} // namespace registration::texts
