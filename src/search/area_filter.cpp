/*
 * Turns the area box's text into a LIKE condition on field nouse3 and checks which texts are
 * refused before a search. A group entry maps to its group word and the whole-catalog entry to "*
 * - *". Any other text is cleaned with cleanSearchText and put between stars. Each lookup is an
 * exact comparison with the whole box text.
 */
#include "search/area_filter.h"

#include "search/query_parts.h"
#include "search/search_terms.h"

#include <array>
#include <utility>

namespace search {

namespace {

const QString wholeCatalog = QStringLiteral(":: 수강편람 전체 ::");

// Group entries of the area list and the word every area of the group contains.
const std::array<std::pair<QString, QString>, 6> groupWords{{
    {QStringLiteral(":: 공통교양 - 전체 ::"), QStringLiteral("공통교양")},
    {QStringLiteral(":: 일반교양 - 전체 ::"), QStringLiteral("일반교양")},
    {QStringLiteral(":: ABEEK 교양교과 - 전체 ::"), QStringLiteral("ABEEK 교양교과")},
    {QStringLiteral(":: 건축학 교양교과 - 전체 ::"), QStringLiteral("건축학 교양교과")},
    {QStringLiteral(":: MSC 교과 - 전체 ::"), QStringLiteral("MSC 교과")},
    {QStringLiteral(":: 교양 - 전체 ::"), QStringLiteral("교양")},
}};

std::optional<QString> groupWordOf(const QString& areaText) {
    for (const auto& [entry, word] : groupWords) {
        if (entry == areaText)
            return word;
    }
    return std::nullopt;
}

} // namespace

QString wholeCatalogAreaText() {
    return wholeCatalog;
}

QString areaBoxDesignText() {
    return QStringLiteral("검색어 입력 / 영역 선택");
}

bool isAreaGroupEntry(const QString& areaText) {
    return areaText == wholeCatalog || groupWordOf(areaText).has_value();
}

catalog::Query areaFilter(const QString& areaText) {
    if (areaText == wholeCatalog)
        return fieldLike(QStringLiteral("nouse3"), QStringLiteral("* - *"));
    // A text that is not a group entry is first cleaned, as typed search text is.
    const QString word = groupWordOf(areaText).value_or(cleanSearchText(areaText));
    return fieldLike(QStringLiteral("nouse3"), u'*' + word + u'*');
}

std::optional<SearchMessage> checkAreaOption(const QString& areaText) {
    if (areaText == QStringLiteral(":: 전공과목 ::"))
        return messages::majorNotChosen();
    // The first six characters are the free-slot marker without its number, so every unfilled
    // favourite slot is caught.
    if (areaText.left(6) == QStringLiteral("영역선택 #"))
        return messages::areaSlotNotChosen();
    return std::nullopt;
}

// The design text and an empty box are checked first, then the same refusals as for an option.
std::optional<SearchMessage> checkAreaSearch(const QString& areaText) {
    if (areaText == areaBoxDesignText())
        return messages::areaDesignText();
    if (areaText.isEmpty())
        return messages::areaEmpty();
    return checkAreaOption(areaText);
}

} // namespace search
