/*
 * Opens each of the three packaged track catalogs from the shipped data folder and checks its
 * content. Every row of sugang, read through CourseReader, must follow the text coding, and the
 * table must hold at least one course of each kind the searches look for. The log table must name
 * the track and the first semester of 2014, and the area search must find every area of the track.
 * SetUp loads all rows into courses before each test body, so LIKE counts can be compared with the
 * full row count.
 */
#include "catalog/area_list.h"
#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/catalog_stamp.h"
#include "catalog/course_reader.h"
#include "common/cell_token.h"
#include "common/course_record.h"
#include "common/data_folder.h"
#include "common/local_date_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The areas the area box lists for each track; the catalog must hold courses in each.
const QStringList kCommonAreas = {
    "일반교양 - 교양필수",
    "일반교양 - 인문계열",
    "일반교양 - 사회계열",
    "일반교양 - 자연계열",
    "일반교양 - 예체능계열",
    "일반교양 - 영어계열",
    "일반교양 - 제2외국어계열",
    "교직",
    "과학기술대학 - 과기대전공공통",
    "과학기술대학 - 전자전기컴퓨터공학부",
    "과학기술대학 - 전자전기공학과",
    "과학기술대학 - 컴퓨터정보통신공학과",
    "과학기술대학 - 재료공학부",
    "과학기술대학 - 건축공학과",
    "과학기술대학 - 건축공학부",
    "과학기술대학 - 조선해양공학과",
    "과학기술대학 - 바이오화학공학과",
    "과학기술대학 - 기계정보공학과",
    "상경대학 - 상경학부",
    "상경대학 - 국제경영학과",
    "조형대학 - 조형대전공공통",
    "조형대학 - 디자인영상학부",
    "광고홍보학부 - 광고홍보학부",
    "산업스포츠학과 - 산업스포츠학과",
    "게임학부 - 게임학부",
};

// One packaged catalog. The id names the test instance and file is looked up in the shipped data
// folder. word must end each load record, ownAreas are the areas only this track lists, and
// groupWords are the heads of those areas, searched on their own.
struct Track {
    const char* id;
    QString file;
    QString word;
    QStringList ownAreas;
    QStringList groupWords;
};

const Track kTracks[] = {
    {"NonEngineering",
     "비공학계열.mdb",
     "비공학계열",
     {"공통교양 - 언어와 문화", "공통교양 - 정보와 컴퓨터", "공통교양 - 사회와 경제",
      "공통교양 - 역사와 철학", "공통교양 - 예술과 생활", "공통교양 - 자연의 이해",
      "공통교양 - 제2외국어"},
     {"공통교양"}},
    {"Engineering",
     "공학계열.mdb",
     "공학계열",
     {"ABEEK 교양교과 - 기초교양", "ABEEK 교양교과 - 일반교양", "ABEEK 교양교과 - 핵심교양",
      "MSC 교과 - MSC수학", "MSC 교과 - MSC과학", "MSC 교과 - MSC전산"},
     {"ABEEK 교양교과", "MSC 교과"}},
    {"Architecture",
     "건축학계열.mdb",
     "건축학계열",
     {"건축학 교양교과 - 인문", "건축학 교양교과 - 제2외국어", "건축학 교양교과 - 사회",
      "건축학 교양교과 - 봉사", "건축학 교양교과 - 자연", "건축학 교양교과 - 수학",
      "건축학 교양교과 - 예체능", "건축학 교양교과 - 영어"},
     {"건축학 교양교과"}},
};

// Fields whose blanks the coding removes.
const char* const kPackedFields[] = {"Year",      "Num",  "Name",  "att",   "nouse1", "nouse2",
                                     "wheredong", "bigo", "bigo1", "bigo2", "bigo3",  "bigo4"};

class TrackCatalogTest : public ::testing::TestWithParam<Track> {
protected:
    // SetUp asserts the open, so a catalog that cannot be opened stops each test of its track
    // before db is used.
    void SetUp() override {
        // Reads from datafolder::shippedPath(), so the file is checked as packaged rather than as
        // installed.
        const QString path = QDir(datafolder::shippedPath()).filePath(GetParam().file);
        db = catalog::Catalog::open(path);
        ASSERT_TRUE(db) << path.toStdString();
        // The reader is made from the recordset once and then reads each row as the cursor moves;
        // an empty table leaves courses empty, and the size check fails.
        catalog::Recordset rs = db->run({QStringLiteral("SELECT * FROM sugang"), {}});
        const catalog::CourseReader reader(rs);
        for (; !rs.eof(); rs.moveNext())
            courses.push_back(reader.read(rs));
    }

    // Counts the rows whose field matches the pattern in the catalog's LIKE language. The field
    // goes into the SQL text and must be a column name; the pattern is bound, so it may hold
    // quotes and wildcards.
    qint64 matching(const QString& field, const QString& pattern) const {
        return db->count(
            {QStringLiteral("SELECT * FROM sugang WHERE %1 LIKE ?").arg(field), {pattern}});
    }

    std::optional<catalog::Catalog> db;
    std::vector<CourseRecord> courses;
};

TEST_P(TrackCatalogTest, EveryRowFollowsTheTextCoding) {
    // A floor on the row count, so a truncated catalog fails here.
    ASSERT_GE(courses.size(), 1500u);
    // A course number is exactly six digits, a hyphen and two digits, as in 123456-01.
    const QRegularExpression number(QStringLiteral("^[0-9]{6}-[0-9]{2}$"));
    QSet<QString> numbers;
    for (const CourseRecord& c : courses) {
        const std::string num = c.Num.toStdString();
        for (int i = 0; i < CourseRecord::FieldCount; ++i) {
            // No field may be Null, empty or hold a single quote; a Null stops this row's checks
            // at once.
            ASSERT_FALSE(c.field(i).isNull()) << num << " " << CourseRecord::FieldNames[i];
            EXPECT_FALSE(c.field(i).isEmpty()) << num << " " << CourseRecord::FieldNames[i];
            EXPECT_FALSE(c.field(i).contains(u'\'')) << num << " " << CourseRecord::FieldNames[i];
        }
        for (const char* name : kPackedFields) {
            // Turns the name into its index in FieldNames; a name not found there would give an
            // index one past the last field.
            const int i = int(std::find(CourseRecord::FieldNames.begin(),
                                        CourseRecord::FieldNames.end(), std::string_view(name)) -
                              CourseRecord::FieldNames.begin());
            // A packed field is either exactly one blank or holds no blank at all.
            EXPECT_TRUE(c.field(i) == u" " || !c.field(i).contains(u' ')) << num << " " << name;
        }
        // nouse4 must equal the cell list cellListOf derives from fulltime, so cell searches and
        // the shown time agree.
        EXPECT_EQ(c.nouse4, cellListOf(c.fulltime)) << num << " " << c.fulltime.toStdString();
        EXPECT_TRUE(number.match(c.Num).hasMatch()) << num;
        // Checked before the insert, so a repeated number fails on its second row.
        EXPECT_FALSE(numbers.contains(c.Num)) << num;
        numbers.insert(c.Num);
        EXPECT_TRUE(c.nouse1.front().isDigit()) << num;
        EXPECT_FALSE(c.wheredong.startsWith(u',')) << num;
        EXPECT_EQ(c.subnum, u" ");
        EXPECT_EQ(c.jungwon, u"0");
        EXPECT_EQ(c.dongzone, u"U");
        EXPECT_EQ(c.bigo5, u" ");
        EXPECT_TRUE(c.bigo4 == u"공학" || c.bigo4 == u"비공학") << num;
    }
}

// Each kind pairs a field with a pattern, and every track must have at least one row matching each
// kind.
TEST_P(TrackCatalogTest, HoldsEveryKindOfCourse) {
    const struct {
        const char* what;
        const char* field;
        const char* pattern;
    } kinds[] = {
        {"a comma list", "fulltime", "?#,#*"},
        {"a two-digit period", "fulltime", "*[월화수목금토,]1[0-5]*"},
        {"a start and a length", "fulltime", "?#-#"},
        {"a half-hour start", "fulltime", "*#.5-*"},
        {"a fractional length", "fulltime", "*-#.5*"},
        {"two day groups", "fulltime", "?* ?*"},
        {"five day groups", "fulltime", "* * * * *"},
        {"Saturday", "fulltime", "*토*"},
        {"no time: null", "fulltime", "null"},
        {"no time: 미정", "fulltime", "미정"},
        {"no time: blank", "fulltime", " "},
        {"a cyber course", "name", "사이버강*"},
        {"a cyber course in brackets", "name", "*(사이버강*"},
        {"several rooms", "wheredong", "*,*"},
        {"a professor name with a blank", "prof", "?* ?*"},
        {"a year level", "Year", "#"},
    };
    // Example: '?#-#' matches exactly four characters: any one, then a digit, a hyphen and a
    // digit.
    for (const auto& k : kinds) {
        EXPECT_GT(matching(QString::fromLatin1(k.field), QString::fromUtf8(k.pattern)), 0)
            << k.what;
    }
}

// Reads the log table through logQuery. Each load record must begin with the 2014 first-semester
// words and end with the track word, and each time must be local date text of the expected day.
TEST_P(TrackCatalogTest, LoadRecordsNameTheTrackAndTheFirstSemesterOf2014) {
    catalog::Recordset log = db->run(catalog::logQuery());
    ASSERT_FALSE(log.isEmpty());
    int rows = 0;
    // rows counts the records, and more than one is required, so a catalog holding a single record
    // fails.
    for (; !log.eof(); log.moveNext(), ++rows) {
        const QString text = log.text(u"log");
        EXPECT_TRUE(text.startsWith(QStringLiteral("2014 1학기 "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(" (모랜) - ") + GetParam().word))
            << text.toStdString();
        const QString time = log.text(u"logtime");
        EXPECT_TRUE(isLocalDateText(time)) << time.toStdString();
        EXPECT_TRUE(time.startsWith(QStringLiteral("2014-03-06"))) << time.toStdString();
    }
    EXPECT_GT(rows, 1);
    // The stamp read from the same catalog must agree with the record text on year and term code.
    const auto stamp = catalog::readCatalogStamp(*db);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->year, u"2014");
    EXPECT_EQ(stamp->termCode(), u"1");
}

// Each common and track-specific area must both appear in readAreaList's result and be found by a
// '*area*' search on nouse3.
TEST_P(TrackCatalogTest, TheAreaSearchFindsEveryAreaOfTheTrack) {
    const auto areas = catalog::readAreaList(*db);
    ASSERT_TRUE(areas);
    for (const QString& area : kCommonAreas + GetParam().ownAreas) {
        EXPECT_TRUE(areas->contains(area)) << area.toStdString();
        EXPECT_GT(matching(QStringLiteral("nouse3"), u'*' + area + u'*'), 0) << area.toStdString();
    }
    for (const QString& word : GetParam().groupWords + QStringList{"일반교양", "교양"})
        EXPECT_GT(matching(QStringLiteral("nouse3"), u'*' + word + u'*'), 0) << word.toStdString();
    // A nouse3 of the form 'x - y' and the exact text 교직 cannot both hold for one row, so the two
    // counts must add up to every row.
    EXPECT_EQ(matching(QStringLiteral("nouse3"), QStringLiteral("* - *")) +
                  matching(QStringLiteral("nouse3"), QStringLiteral("교직")),
              qint64(courses.size()));
}

// Lets gtest print a Track as its file name in failure messages.
void PrintTo(const Track& track, std::ostream* out) {
    *out << track.file.toStdString();
}

// Instances are named by id, so failures read as Packaged/TrackCatalogTest.<test>/Engineering.
INSTANTIATE_TEST_SUITE_P(Packaged, TrackCatalogTest, ::testing::ValuesIn(kTracks),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
