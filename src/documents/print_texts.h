#pragma once

#include <QString>

// The texts of the print preview and its output.
namespace printtexts {

inline const QString WindowCaption = QStringLiteral("Tavelor 시간표 출력");

inline const QString SaveQuestion =
    QStringLiteral("지금 보이는 시간표를 그림 파일로 저장합니다. 계속하시겠습니까?");
inline const QString PrintQuestion =
    QStringLiteral("지금 보이는 시간표를 출력합니다. 계속하시겠습니까?");

inline const QString PictureFilter = QStringLiteral("JPG 그림 파일(*.JPG)|*.JPG");
inline const QString PictureDialogTitle = QStringLiteral("시간표를 그림 파일로 저장합니다.");
inline const QString Saved = QStringLiteral("시간표가 저장되었습니다.");
inline const QString SavedTitle = QStringLiteral("저장 완료");

inline const QString PrintFailed = QStringLiteral("시간표를 프린터로 출력하지 못했습니다.");
inline const QString PrintErrorTitle = QStringLiteral("출력 오류");

// The face toggle names the face its next click applies.
inline const QString ToDotum = QStringLiteral("돋움체로 바꾸기");
inline const QString ToMalgun = QStringLiteral("맑은 고딕체로 바꾸기");
inline const QString Dotum = QStringLiteral("돋움");
inline const QString Malgun = QStringLiteral("맑은 고딕");

} // namespace printtexts
