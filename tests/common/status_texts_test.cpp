/*
 * readyStatus leads with the product name and version and ends with the given link in brackets.
 * isAtRest holds for that text and the bare name, but not for the searching status, a warning or
 * empty text.
 */
#include "common/status_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace statustexts;

TEST(StatusTexts, RestMeansNotSearchingAndProductNameFirst) {
    const QString ready = readyStatus(QStringLiteral("https://example.com/"));
    EXPECT_EQ(ready,
              QStringLiteral("Tavelor 1.1C :: Ready - Created by Quenvel (https://example.com/)"));
    EXPECT_TRUE(isAtRest(ready));
    EXPECT_TRUE(isAtRest(QStringLiteral("Tavelor")));
    EXPECT_FALSE(isAtRest(SearchingStatus));
    EXPECT_FALSE(isAtRest(QStringLiteral(
        "주의! Tavelor에 현재 입력되어 있는 수강편람은 최신의 수강편람이 아닐 수 있습니다.")));
    EXPECT_FALSE(isAtRest(QString()));
}

} // namespace
