/*
 * Builds the area box's lists: three head entries, a block that depends on the track, and 25 tail
 * entries. The block has 8 entries for the non-engineering and engineering tracks and 9 for
 * architecture. That gives 36 or 37 fixed entries, and favouriteBaseIndex returns the same counts,
 * so the favourite areas start right after the fixed list. A caption's track is recognised by its
 * caption suffix, with the same test in every function here.
 */
#include "search/area_box_list.h"

#include <algorithm>

namespace search {

namespace {

QStringList head() {
    return {QStringLiteral(":: 수강편람 전체 ::"), QStringLiteral(":: 교양 - 전체 ::"),
            QStringLiteral("일반교양 - 교양필수")};
}

QStringList middle(catalog::Track track) {
    switch (track) {
    case catalog::Track::NonEngineering:
        return {
            QStringLiteral(":: 공통교양 - 전체 ::"),    QStringLiteral("공통교양 - 언어와 문화"),
            QStringLiteral("공통교양 - 정보와 컴퓨터"), QStringLiteral("공통교양 - 사회와 경제"),
            QStringLiteral("공통교양 - 역사와 철학"),   QStringLiteral("공통교양 - 예술과 생활"),
            QStringLiteral("공통교양 - 자연의 이해"),   QStringLiteral("공통교양 - 제2외국어")};
    case catalog::Track::Engineering:
        return {QStringLiteral(":: ABEEK 교양교과 - 전체 ::"),
                QStringLiteral("ABEEK 교양교과 - 기초교양"),
                QStringLiteral("ABEEK 교양교과 - 일반교양"),
                QStringLiteral("ABEEK 교양교과 - 핵심교양"),
                QStringLiteral(":: MSC 교과 - 전체 ::"),
                QStringLiteral("MSC 교과 - MSC수학"),
                QStringLiteral("MSC 교과 - MSC과학"),
                QStringLiteral("MSC 교과 - MSC전산")};
    // Architecture falls through to the shared return below, which is also what any value outside
    // the listed cases gets.
    case catalog::Track::Architecture:
        break;
    }
    return {
        QStringLiteral(":: 건축학 교양교과 - 전체 ::"), QStringLiteral("건축학 교양교과 - 인문"),
        QStringLiteral("건축학 교양교과 - 제2외국어"),  QStringLiteral("건축학 교양교과 - 사회"),
        QStringLiteral("건축학 교양교과 - 봉사"),       QStringLiteral("건축학 교양교과 - 자연"),
        QStringLiteral("건축학 교양교과 - 수학"),       QStringLiteral("건축학 교양교과 - 예체능"),
        QStringLiteral("건축학 교양교과 - 영어")};
}

QStringList tail() {
    return {QStringLiteral(":: 일반교양 - 전체 ::"),
            QStringLiteral("일반교양 - 인문계열"),
            QStringLiteral("일반교양 - 사회계열"),
            QStringLiteral("일반교양 - 자연계열"),
            QStringLiteral("일반교양 - 예체능계열"),
            QStringLiteral("일반교양 - 영어계열"),
            QStringLiteral("일반교양 - 제2외국어계열"),
            QStringLiteral("교직"),
            QStringLiteral("과학기술대학 - 과기대전공공통"),
            QStringLiteral("과학기술대학 - 전자전기컴퓨터공학부"),
            QStringLiteral("과학기술대학 - 전자전기공학과"),
            QStringLiteral("과학기술대학 - 컴퓨터정보통신공학과"),
            QStringLiteral("과학기술대학 - 재료공학부"),
            QStringLiteral("과학기술대학 - 건축공학과"),
            QStringLiteral("과학기술대학 - 건축공학부"),
            QStringLiteral("과학기술대학 - 조선해양공학과"),
            QStringLiteral("과학기술대학 - 바이오화학공학과"),
            QStringLiteral("과학기술대학 - 기계정보공학과"),
            QStringLiteral("상경대학 - 상경학부"),
            QStringLiteral("상경대학 - 국제경영학과"),
            QStringLiteral("조형대학 - 조형대전공공통"),
            QStringLiteral("조형대학 - 디자인영상학부"),
            QStringLiteral("광고홍보학부 - 광고홍보학부"),
            QStringLiteral("산업스포츠학과 - 산업스포츠학과"),
            QStringLiteral("게임학부 - 게임학부")};
}

} // namespace

QStringList fixedAreaList(catalog::Track track) {
    return head() + middle(track) + tail();
}

QStringList areaBoxEntries(const QString& caption, const settings::FavouriteAreas& favourites) {
    QStringList entries;
    // Each track word is looked for with its leading blank, so " 공학계열" is not found
    // inside " 비공학계열".
    for (const catalog::Track track : catalog::AllTracks) {
        // A caption matching more than one track would get a fixed list and the favourites for
        // each match.
        if (!caption.contains(catalog::trackCaptionSuffix(track)))
            continue;
        entries << fixedAreaList(track);
        for (const QString& area : favourites.areas)
            entries << area;
    }
    return entries;
}

// Uses the same suffix test as areaBoxEntries, so it is true exactly when that function gives
// entries.
bool hasFavouriteSlots(const QString& caption) {
    return std::any_of(
        catalog::AllTracks.begin(), catalog::AllTracks.end(),
        [&](catalog::Track track) { return caption.contains(catalog::trackCaptionSuffix(track)); });
}

// Equals the size of the matching fixed list, 36 or 37. A caption with no track still gets 36,
// though its box has no slots.
int favouriteBaseIndex(const QString& caption) {
    return caption.contains(catalog::trackCaptionSuffix(catalog::Track::Architecture)) ? 37 : 36;
}

} // namespace search
