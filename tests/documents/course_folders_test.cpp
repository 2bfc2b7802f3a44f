/*
 * Tests that a semester folder, with one subfolder per course, is made under a folder the user
 * picks. Rows come from row() with a name, professor and semester stamp, and catalogOf supplies
 * the catalog's year and term as a StampReader. Scripted file dialogs pick a folder or cancel,
 * scripted message boxes answer the questions, and foldersUnder lists what ended up on disk. Cases
 * cover the naming rules, refusals, the choice between the timetable's semester and the catalog's,
 * names that merge into one folder, and folders that cannot be made.
 */
#include "documents/course_folders.h"
#include "documents/export_texts.h"
#include "platform/ui/message_show.h"
#include "support/file_bytes.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::ScriptedFileDialogs;
using testsupport::ScriptedMessageBoxes;

// Every row shares number 1001-01; only the name, professor and stamp vary, and folder names are
// built from the name and professor.
CourseListRow row(const QString& name, const QString& prof, qint32 stamp) {
    CourseListRow r;
    r.cells[0] = QStringLiteral("1001-01");
    r.cells[1] = name;
    r.cells[2] = prof;
    r.data[CourseListRow::SemesterStampData] = stamp;
    return r;
}

coursefolders::StampReader catalogOf(const char* year, char16_t term) {
    // Year and term are captured by value, so each call returns the same stamp.
    return [year, term] {
        return std::optional(catalog::CatalogStamp{QString::fromLatin1(year), QChar(term)});
    };
}

// Every folder under `root`, relative to it, sorted.
QStringList foldersUnder(const QString& root) {
    QStringList out;
    // Subdirectories makes the walk recursive, so course folders appear as "semester/course".
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    // Sorting makes the comparison independent of the order in which the file system lists
    // entries.
    out.sort();
    return out;
}

TEST(CourseFoldersTest, NamesOfSemestersAndFolders) {
    // Terms 1 and 2, and also unknown terms such as 3, read as a numbered term; terms 5 and 6 get
    // their own names.
    EXPECT_EQ(coursefolders::semesterName("2009", "1"), QStringLiteral("2009년 1학기"));
    EXPECT_EQ(coursefolders::semesterName("2009", "2"), QStringLiteral("2009년 2학기"));
    EXPECT_EQ(coursefolders::semesterName("2009", "5"), QStringLiteral("2009년 하계 계절학기"));
    EXPECT_EQ(coursefolders::semesterName("2009", "6"), QStringLiteral("2009년 동계 계절학기"));
    EXPECT_EQ(coursefolders::semesterName("2009", "3"), QStringLiteral("2009년 3학기"));
    // As these cases show, slashes, backslashes, tabs and runs of dots are dropped, and a name
    // left with only dots and spaces becomes empty.
    EXPECT_EQ(coursefolders::folderName(QStringLiteral("../x (김)")), QStringLiteral("x (김)"));
    EXPECT_EQ(coursefolders::folderName(QStringLiteral("a/b\\c\td (김)")),
              QStringLiteral("abcd (김)"));
    EXPECT_EQ(coursefolders::folderName(QStringLiteral("..../..")), QString());
    EXPECT_EQ(coursefolders::folderName(QStringLiteral(" . ")), QString());
}

TEST(CourseFoldersTest, RefusedWithoutCoursesOrCatalog) {
    ScriptedFileDialogs files;
    ScriptedMessageBoxes boxes;
    // There are two Ok answers, one for each refusal below.
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    bool read = false;
    // With no rows, the call stops before reading the catalog, as read stays false, and it returns
    // no stamp.
    EXPECT_EQ(coursefolders::makeCourseFolders(
                  {},
                  [&read] {
                      read = true;
                      return std::optional<catalog::CatalogStamp>();
                  },
                  platform::show),
              std::nullopt);
    EXPECT_FALSE(read);
    // With rows but no catalog stamp, the call stops with the second message.
    coursefolders::makeCourseFolders(
        {row("자료구조", "김교수", 20091)}, [] { return std::optional<catalog::CatalogStamp>(); },
        platform::show);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("시간표에 입력된 강의가 없습니다. 작업을 중단합니다."));
    EXPECT_EQ(
        boxes.calls()[1].text,
        QStringLiteral("Tavelor 수강편람에서 현재 학기를 가져올 수 없습니다. 작업을 중단합니다."));
    // Both refusals share the folder-making title and an exclamation icon.
    for (const auto& call : boxes.calls()) {
        EXPECT_EQ(call.title, QStringLiteral("Tavelor 폴더 생성"));
        EXPECT_EQ(call.icon, MsgIcon::Exclamation);
    }
}

// One folder per entry, duplicates made once, existing folders left alone, a second run
// reports completion again; the picker starts in the home folder.
TEST(CourseFoldersTest, MakesTheSemesterAndCourseFolders) {
    QTemporaryDir root;
    // The two identical 자료구조 rows share one folder, ../x loses its path part and 입출력/장치 loses its
    // slash; even the row stamped 20095 goes under 2009년 1학기 with no question.
    const QList<CourseListRow> rows = {row("자료구조", "김교수", 20091),
                                       row("자료구조", "김교수", 20091),
                                       row("동아리", "사용자", 20091), row("../x", "이교수", 20091),
                                       row("입출력/장치", "박교수", 20095)};
    // The second run finds every folder already there and still reports completion.
    for (int run = 0; run < 2; ++run) {
        ScriptedFileDialogs files;
        files.expectFolder(root.path());
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        const auto stamp =
            coursefolders::makeCourseFolders(rows, catalogOf("2009", u'1'), platform::show);
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(stamp->year, QStringLiteral("2009"));
        ASSERT_EQ(files.calls().size(), 1u);
        // The picker starts in the home folder on each run.
        EXPECT_EQ(files.calls()[0].startFolder, QDir::homePath());
        EXPECT_EQ(files.calls()[0].instruction,
                  QStringLiteral("[2009년 1학기]와 그 아래에 강의명들로 폴더들을 선택하신 폴더에 "
                                 "만듭니다. (기존의 폴더가 있다면 무시합니다.)"));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("폴더 생성이 완료되었습니다."));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor"));
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Information);
    }
    EXPECT_EQ(
        foldersUnder(root.path()),
        (QStringList{"2009년 1학기", "2009년 1학기/x (이교수)", "2009년 1학기/동아리 (사용자)",
                     "2009년 1학기/입출력장치 (박교수)", "2009년 1학기/자료구조 (김교수)"}));
}

TEST(CourseFoldersTest, SemesterOfTheTimetableAgainstTheCatalog) {
    QTemporaryDir root;
    {
        // A stamp of 0 brings the old-timetable warning, and then the catalog's semester, 2009
        // term 2, is used, as the picker's text shows; cancelling the picker ends the run with no
        // further box.
        SCOPED_TRACE("saved before 1.1: the catalog's semester after a warning");
        ScriptedFileDialogs files;
        files.expectCancel();
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgAnswer::Ok);
        coursefolders::makeCourseFolders({row("a", "b", 0)}, catalogOf("2009", u'2'),
                                         platform::show);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, exporttexts::FoldersOldTimetable);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor"));
        ASSERT_EQ(files.calls().size(), 1u);
        EXPECT_TRUE(files.calls()[0].instruction.startsWith(QStringLiteral("[2009년 2학기]")));
    }
    {
        SCOPED_TRACE("another semester, No: nothing");
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        // A stamp of another term brings a Yes/No question, and No ends the run with that single
        // box.
        boxes.expect(MsgAnswer::No);
        coursefolders::makeCourseFolders({row("a", "b", 20095)}, catalogOf("2009", u'1'),
                                         platform::show);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, exporttexts::FoldersOtherSemester);
        EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::None);
    }
    {
        SCOPED_TRACE("another semester, Yes: the timetable's semester");
        ScriptedFileDialogs files;
        files.expectFolder(root.path());
        ScriptedMessageBoxes boxes;
        // Yes, then Ok for the completion message; the folders take the timetable's semester,
        // which stamp 20095 makes 2009's summer term.
        boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok);
        coursefolders::makeCourseFolders({row("a", "b", 20095)}, catalogOf("2009", u'1'),
                                         platform::show);
        EXPECT_EQ(foldersUnder(root.path()),
                  (QStringList{"2009년 하계 계절학기", "2009년 하계 계절학기/a (b)"}));
    }
    {
        SCOPED_TRACE("the catalog's summer term is its own semester: no question; a relative "
                     "path ends silently");
        ScriptedFileDialogs files;
        // The picker returns a relative path, and the run then ends with no box at all.
        files.expectFolder(QStringLiteral("relative/folder"));
        ScriptedMessageBoxes boxes;
        // Here the catalog's term is the character u'하' rather than a digit, and against it stamp
        // 20095 raises no semester question.
        coursefolders::makeCourseFolders({row("a", "b", 20095)}, catalogOf("2009", u'하'),
                                         platform::show);
        EXPECT_TRUE(boxes.calls().empty());
    }
}

// Names that differ only by what folderName() removes share one folder; the closing message
// names them, and nothing is made outside the chosen folder.
TEST(CourseFoldersTest, NamesThatBecomeOneFolderAreNamed) {
    QTemporaryDir root;
    // Three pairs merge after cleaning: x with ../../x, a/b with ab, and x..y with xy; the
    // repeated x..y row is listed once, and c stands alone.
    const QList<CourseListRow> rows = {row("x", "김", 20091),    row("../../x", "김", 20091),
                                       row("a/b", "이", 20091),  row("ab", "이", 20091),
                                       row("x..y", "박", 20091), row("xy", "박", 20091),
                                       row("x..y", "박", 20091), row("c", "최", 20091)};
    ScriptedFileDialogs files;
    // The chosen folder sits one level below root, so anything made beside it would show up in
    // foldersUnder.
    files.expectFolder(QDir(root.path()).filePath(QStringLiteral("chosen")));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("chosen")));
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    coursefolders::makeCourseFolders(rows, catalogOf("2009", u'1'), platform::show);
    ASSERT_EQ(boxes.calls().size(), 1u);
    // Each merge line gives the folder name, then the distinct original names in row order.
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("폴더 생성이 완료되었습니다.\r\n\r\n"
                             "다음 강의들은 폴더 이름에 쓸 수 없는 글자를 빼면 이름이 같아져서 "
                             "한 폴더를 함께 씁니다.\r\n\r\n"
                             "x (김) ← x (김), ../../x (김)\r\n"
                             "ab (이) ← a/b (이), ab (이)\r\n"
                             "xy (박) ← x..y (박), xy (박)"));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor 폴더 생성"));
    // A merge turns the completion into a warning, with the folder-making title and an exclamation
    // icon.
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(foldersUnder(root.path()),
              (QStringList{"chosen", "chosen/2009년 1학기", "chosen/2009년 1학기/ab (이)",
                           "chosen/2009년 1학기/c (최)", "chosen/2009년 1학기/x (김)",
                           "chosen/2009년 1학기/xy (박)"}));
}

// A file where the semester folder should be: nothing can be made, and the message says so.
TEST(CourseFoldersTest, FoldersNotMadeAreNamed) {
    QTemporaryDir root;
    // A plain file takes the semester folder's name, so neither that folder nor the course folders
    // beneath it can be made.
    testsupport::writeBytes(QDir(root.path()).filePath(QStringLiteral("2009년 1학기")), "file");
    ScriptedFileDialogs files;
    files.expectFolder(root.path());
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    coursefolders::makeCourseFolders({row("a", "b", 20091), row("c", "d", 20091)},
                                     catalogOf("2009", u'1'), platform::show);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("폴더 생성을 마쳤으나 다음 폴더는 만들지 못했습니다.\r\n\r\n"
                             "2009년 1학기\r\na (b)\r\nc (d)"));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("Tavelor 폴더 생성"));
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(foldersUnder(root.path()).isEmpty());
}

} // namespace
