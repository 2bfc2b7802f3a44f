#include "common/course_list_file.h"
#include "documents/favourites_list.h"
#include "documents_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using documentstest::Algorithms;
using documentstest::Chemistry;
using documentstest::Physics;
using documentstest::readBytes;
using testsupport::writeBytes;

// The bytes of a favourites file with these rows, cut by its last 40 bytes.
QByteArray cutList(const QList<CourseListRow>& rows) {
    const QByteArray whole = courselistfile::serialise(rows);
    return whole.left(whole.size() - 40);
}

QString keepingSentence(const QString& copy) {
    return QStringLiteral("\r\n\r\n관심 강의 파일을 다시 쓰거나 지우기 전에, 읽지 못한 이 파일을 "
                          "%1 파일로 옮겨 보관합니다.")
        .arg(QDir::toNativeSeparators(copy));
}

// The files of the folder besides the favourites file itself.
QStringList copiesIn(const QTemporaryDir& dir) {
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    names.removeAll(QStringLiteral("Tavelor.fav"));
    return names;
}

// The favourites are loaded from the file found at start, grow by the rows added, and are
// saved twice (a close that the save question cancelled, then the real one).
TEST(FavouritesListFile, AFileThatCouldNotBeReadIsKeptBesideBeforeTheFirstWrite) {
    const QByteArray readable = courselistfile::serialise({Algorithms, Physics});
    const struct {
        const char* what;
        QByteArray found;
        QStringList earlier;
        QList<CourseListRow> added;
        QList<CourseListRow> saved; // what the file holds after the saves
        QString keptAs;             // the copy of the file found; empty for none
    } cases[] = {
        {"readable", readable, {}, {Chemistry}, {Algorithms, Physics, Chemistry}, {}},
        {"readable, nothing added", readable, {}, {}, {Algorithms, Physics}, {}},
        {"cut short",
         cutList({Algorithms, Physics}),
         {},
         {Chemistry},
         {Chemistry},
         "Tavelor.fav.damaged"},
        {"not a list",
         "damaged",
         {},
         {Chemistry, Physics},
         {Chemistry, Physics},
         "Tavelor.fav.damaged"},
        {"cut short, a copy kept before",
         cutList({Algorithms, Physics}),
         {"Tavelor.fav.damaged"},
         {Chemistry},
         {Chemistry},
         "Tavelor.fav.damaged-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
        writeBytes(path, c.found);
        for (const QString& name : c.earlier)
            writeBytes(dir.filePath(name), name.toUtf8());

        documents::FavouritesList favourites;
        QString error;
        const bool read = favourites.load(path, &error);
        EXPECT_EQ(read, c.keptAs.isEmpty());
        if (!read) {
            EXPECT_TRUE(
                error.startsWith(QStringLiteral("%1 파일은 올바른 강의 목록 파일이 아닙니다. ")
                                     .arg(QDir::toNativeSeparators(path))))
                << error.toStdString();
            EXPECT_TRUE(error.endsWith(keepingSentence(dir.filePath(c.keptAs))))
                << error.toStdString();
        }
        for (const CourseListRow& row : c.added)
            favourites.add(row);

        EXPECT_EQ(favourites.save(path), std::nullopt);
        EXPECT_EQ(favourites.save(path), std::nullopt);

        EXPECT_EQ(courselistfile::load(path), c.saved);
        QStringList copies = c.earlier;
        if (!c.keptAs.isEmpty()) {
            copies << c.keptAs;
            EXPECT_EQ(readBytes(dir.filePath(c.keptAs)), c.found);
        }
        copies.sort();
        EXPECT_EQ(copiesIn(dir), copies);
        for (const QString& name : c.earlier)
            EXPECT_EQ(readBytes(dir.filePath(name)), name.toUtf8()) << name.toStdString();
    }
}

// With nothing to write, a file that could not be read stays where it is, as it is.
TEST(FavouritesListFile, AnEmptyListLeavesAFileThatCouldNotBeReadAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
    writeBytes(path, "damaged");
    documents::FavouritesList favourites;
    QString error;
    ASSERT_FALSE(favourites.load(path, &error));

    EXPECT_EQ(favourites.save(path), std::nullopt);

    EXPECT_EQ(readBytes(path), QByteArray("damaged"));
    EXPECT_TRUE(copiesIn(dir).isEmpty());
}

// Emptying the list takes the file away: a file that could not be read goes aside, one that
// was read is removed.
TEST(FavouritesListFile, ForgettingSetsAFileThatCouldNotBeReadAside) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "could not be read" : "read");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tavelor.fav"));
        const QByteArray found =
            damaged ? cutList({Algorithms}) : courselistfile::serialise({Algorithms});
        writeBytes(path, found);
        documents::FavouritesList favourites;
        QString error;
        ASSERT_EQ(favourites.load(path, &error), !damaged);

        EXPECT_TRUE(favourites.forgetFile(&error, path)) << error.toStdString();

        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(copiesIn(dir),
                  damaged ? QStringList{QStringLiteral("Tavelor.fav.damaged")} : QStringList{});
        if (damaged) {
            EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("Tavelor.fav.damaged"))), found);
        }
    }
}

// When the file that could not be read cannot be moved aside, nothing is written over it or
// removed, and the message says so.
TEST(FavouritesListFile, AFileThatCannotBeSetAsideIsNeitherWrittenOverNorRemoved) {
    QTemporaryDir dir;
    // Too long a name to take the copy's suffix.
    const QString path = dir.filePath(QString(250, u'f'));
    writeBytes(path, "damaged");
    documents::FavouritesList favourites;
    QString error;
    ASSERT_FALSE(favourites.load(path, &error));
    favourites.add(Chemistry);

    const std::optional<platform::Message> said = favourites.save(path);

    ASSERT_TRUE(said);
    EXPECT_EQ(said->title, QStringLiteral("파일 오류"));
    EXPECT_EQ(said->icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(said->text.startsWith(
        QStringLiteral("%1 파일을 %2 파일로 옮겨 보관하지 못했습니다. ")
            .arg(QDir::toNativeSeparators(path),
                 QDir::toNativeSeparators(courselistfile::damagedCopyPath(path)))))
        << said->text.toStdString();
    EXPECT_TRUE(said->text.endsWith(
        QStringLiteral("\r\n읽지 못한 관심 강의 파일을 덮어쓰지 않도록 관심 강의 목록을 저장하지 "
                       "않았습니다.")))
        << said->text.toStdString();
    EXPECT_FALSE(favourites.forgetFile(&error, path));
    EXPECT_TRUE(error.startsWith(QStringLiteral("%1 파일을 ").arg(QDir::toNativeSeparators(path))))
        << error.toStdString();
    EXPECT_EQ(readBytes(path), QByteArray("damaged"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString(250, u'f')});
}

} // namespace
