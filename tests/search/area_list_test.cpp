/*
 * Checks the main window's area box for each caption: a fixed list picked by the caption's track,
 * followed by the three favourite areas. It also checks the index where favourites start, which
 * group entries each track has, and how a real combo box is filled from the favourites file.
 * Captions whose track can't be read give no entries at all.
 */
#include "area_fixture.h"
#include "common/settings_files.h"
#include "search/area_box_list.h"
#include "search/ui/area_box.h"

#include <QComboBox>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using catalog::Track;

// Defaults with slot 1 replaced by an area; kFavourites below is the list this gives.
settings::FavouriteAreas favourites() {
    settings::FavouriteAreas areas = settings::FavouriteAreas::defaults();
    areas.areas[0] = "과학기술대학 - 재료공학부";
    return areas;
}

const QStringList kFavourites = {"과학기술대학 - 재료공학부", "영역선택 #2", "영역선택 #3"};

struct CaptionCase {
    const char* id;
    QString caption;
    int fixedEntries; // 0: no track, no entries
    QString entry3;
    QString lastFixed;
    // Index of slot 1; it is 36 even for captions without a track.
    int favouriteBase;
};

const CaptionCase kCaptions[] = {
    {"NonEngineering", "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 비공학계열", 36,
     ":: 공통교양 - 전체 ::", "게임학부 - 게임학부", 36},
    {"Engineering", "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 공학계열", 36,
     ":: ABEEK 교양교과 - 전체 ::", "게임학부 - 게임학부", 36},
    {"Architecture", "Tavelor 1.1C (모랜캠퍼스) - [2014년 하계 계절학기] 건축학계열", 37,
     ":: 건축학 교양교과 - 전체 ::", "게임학부 - 게임학부", 37},
    {"NoCatalog", "Tavelor 1.1C (모랜캠퍼스)", 0, {}, {}, 36},
    {"UnknownTrack", "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기]", 0, {}, {}, 36},
    // The track word must follow a blank: "공학계열" glued to the bracket names no track.
    {"WordWithoutBlank", "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기]공학계열", 0, {}, {}, 36},
};

class AreaListTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(AreaListTest, FixedListOfTheCaptionsTrackThenTheFavourites) {
    const CaptionCase& c = GetParam();
    const QStringList entries = search::areaBoxEntries(c.caption, favourites());
    // favouriteBaseIndex depends only on the caption, so it is checked even when the list is
    // empty.
    EXPECT_EQ(search::favouriteBaseIndex(c.caption), c.favouriteBase);
    if (c.fixedEntries == 0) {
        EXPECT_TRUE(entries.isEmpty()) << entries.join('|').toStdString();
        return;
    }
    ASSERT_EQ(entries.size(), c.fixedEntries + 3);
    EXPECT_EQ(entries.at(0), ":: 수강편람 전체 ::");
    EXPECT_EQ(entries.at(1), ":: 교양 - 전체 ::");
    EXPECT_EQ(entries.at(2), "일반교양 - 교양필수");
    EXPECT_EQ(entries.at(3), c.entry3);
    // The general group entry sits 25 from the end of the fixed part: index 11 of 36, or 12 of 37.
    EXPECT_EQ(entries.at(c.fixedEntries - 25), ":: 일반교양 - 전체 ::");
    EXPECT_EQ(entries.at(c.fixedEntries - 1), c.lastFixed);
    EXPECT_EQ(entries.mid(c.favouriteBase), kFavourites);
    const QStringList fixed = entries.mid(0, c.fixedEntries);
    // No fixed entry appears twice.
    EXPECT_EQ(QSet<QString>(fixed.begin(), fixed.end()).size(), fixed.size());
}

INSTANTIATE_TEST_SUITE_P(Captions, AreaListTest, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(AreaListTest, GroupEntriesPerTrack) {
    const auto groups = [](Track track) {
        QStringList found;
        for (const QString& entry : search::fixedAreaList(track)) {
            // A group entry is one wrapped in '::' at both ends.
            if (entry.startsWith("::") && entry.endsWith("::"))
                found << entry;
        }
        return found;
    };
    EXPECT_EQ(groups(Track::NonEngineering),
              QStringList({":: 수강편람 전체 ::", ":: 교양 - 전체 ::", ":: 공통교양 - 전체 ::",
                           ":: 일반교양 - 전체 ::"}));
    EXPECT_EQ(
        groups(Track::Engineering),
        QStringList({":: 수강편람 전체 ::", ":: 교양 - 전체 ::", ":: ABEEK 교양교과 - 전체 ::",
                     ":: MSC 교과 - 전체 ::", ":: 일반교양 - 전체 ::"}));
    EXPECT_EQ(groups(Track::Architecture),
              QStringList({":: 수강편람 전체 ::", ":: 교양 - 전체 ::",
                           ":: 건축학 교양교과 - 전체 ::", ":: 일반교양 - 전체 ::"}));
}

TEST(AreaBoxTest, RefillReplacesTheEntriesAndShowsTheDesignText) {
    areatest::DataFolderScope folder;
    ASSERT_TRUE(settings::FavouriteAreasFile::write(favourites()));
    QComboBox box;
    box.setEditable(true);
    box.addItem("stale");
    box.setEditText("typed");

    // The stale entry is replaced by 37 fixed entries plus the 3 favourites read from the file
    // written above. The typed text goes back to the design text, with no current index.
    search::fillAreaBox(box, "Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 건축학계열");
    ASSERT_EQ(box.count(), 40);
    EXPECT_EQ(box.itemText(37), "과학기술대학 - 재료공학부");
    EXPECT_EQ(box.itemText(39), "영역선택 #3");
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), "검색어 입력 / 영역 선택");

    // A caption without a track empties the box but still shows the design text.
    search::fillAreaBox(box, "Tavelor 1.1C (모랜캠퍼스)");
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentText(), "검색어 입력 / 영역 선택");
}

} // namespace
