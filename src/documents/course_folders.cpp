/*
 * Makes one folder per listed course inside a semester folder, under a parent folder the student
 * picks. makeCourseFolders() first checks that the list is not empty and reads the installed
 * catalog's stamp. chooseSemesterName() then settles the semester, asking when the list belongs to
 * another one. Next the student picks a parent, and the function makes the semester folder and one
 * folder per row, named by folderName() from the course name and professor. Finally it reports the
 * folders it could not make and the names that collapsed into one folder. Once the stamp has been
 * read, it is returned on every later path, including when the student declines.
 */
#include "documents/course_folders.h"

#include "documents/document_texts.h"
#include "documents/export_texts.h"
#include "platform/file_dialogs.h"
#include "platform/message.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace coursefolders {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The folder exists afterwards: made now or already there. `name` empty: not made.
bool ensureFolder(const QDir& parent, const QString& name) {
    // mkdir() makes one level only, so a missing parent fails here without trying.
    if (name.isEmpty() || !parent.exists())
        return false;
    const QString path = parent.filePath(name);
    // A plain file with that name is not a directory, and mkdir() then fails and returns false.
    if (QFileInfo(path).isDir())
        return true;
    return parent.mkdir(name);
}

// The semester name the folders go under; nullopt when the student declined.
std::optional<QString> chooseSemesterName(const QList<CourseListRow>& rows,
                                          const catalog::CatalogStamp& installed,
                                          const platform::MessageSink& tell) {
    // The caller has ruled out an empty list. A stamp of 0 means the list was saved without one,
    // and the installed semester is used after a notice.
    const qint32 stamp = rows.first().data.at(CourseListRow::SemesterStampData);
    if (stamp == 0) {
        tell({exporttexts::FoldersOldTimetable, documenttexts::ProgramTitle});
        return semesterName(installed.year, installed.termCode());
    }
    // Compared as text: stamp 20241 matches year "2024" plus term "1". On a mismatch, only Yes
    // goes on.
    if (QString::number(stamp) != installed.year + installed.termCode() &&
        tell({exporttexts::FoldersOtherSemester, documenttexts::ProgramTitle, MsgIcon::None,
              MsgButtons::YesNo}) != MsgAnswer::Yes)
        return std::nullopt;
    // The last digit is the term and the rest the year: 20242 gives "2024" and "2".
    return semesterName(QString::number(stamp / 10), QString::number(stamp % 10));
}

} // namespace

// Term digits 5 and 6 become season words; any other digit is shown as it is.
QString semesterName(const QString& year, const QString& termDigit) {
    QString words = termDigit;
    if (termDigit == u'5')
        words = QStringLiteral("하계 계절");
    else if (termDigit == u'6')
        words = QStringLiteral("동계 계절");
    return QStringLiteral("%1년 %2학기").arg(year, words);
}

QString folderName(const QString& text) {
    QString name;
    for (const QChar c : text) {
        // Dropping both slash kinds and control characters keeps the name to a single path level.
        if (c != u'/' && c != u'\\' && c.category() != QChar::Other_Control)
            name += c;
    }
    // remove() drops every ".." at once and the loop repeats, so "..." becomes "." and "a....b"
    // becomes "ab"; a lone "." is then emptied, which ensureFolder() refuses.
    while (name.contains(QStringLiteral("..")))
        name.remove(QStringLiteral(".."));
    name = name.trimmed();
    return name == u'.' ? QString() : name;
}

std::optional<catalog::CatalogStamp> makeCourseFolders(const QList<CourseListRow>& rows,
                                                       const StampReader& readStamp,
                                                       const platform::MessageSink& tell) {
    if (rows.isEmpty()) {
        tell({exporttexts::FoldersNothing, exporttexts::FoldersTitle});
        return std::nullopt;
    }
    const std::optional<catalog::CatalogStamp> installed = readStamp();
    if (!installed) {
        tell({exporttexts::FoldersNoCatalog, exporttexts::FoldersTitle});
        return std::nullopt;
    }
    const std::optional<QString> semester = chooseSemesterName(rows, *installed, tell);
    if (!semester)
        return installed;
    const std::optional<QString> picked = platform::fileDialogs().pickFolder(
        exporttexts::FoldersInstruction.arg(*semester), QDir::homePath());
    // Cancelling, or a relative path, ends quietly with no folders and no message.
    if (!picked || !QDir::isAbsolutePath(*picked))
        return installed;

    QStringList notMade;
    // Each folder made with the distinct names that went into it, in the order of the rows:
    // names that differ only by what folderName() removes end up in one folder.
    QList<std::pair<QString, QStringList>> made;
    const QString semesterFolder = folderName(*semester);
    const bool semesterMade = ensureFolder(QDir(*picked), semesterFolder);
    // Without the semester folder, every course below lands in notMade.
    if (!semesterMade)
        notMade.append(*semester);
    const QDir parent(QDir(*picked).filePath(semesterFolder));
    for (const CourseListRow& row : rows) {
        // Uses cells 1 and 2, the name and professor columns.
        const QString wanted = QStringLiteral("%1 (%2)").arg(row.cells.at(1), row.cells.at(2));
        const QString folder = folderName(wanted);
        if (!semesterMade || !ensureFolder(parent, folder)) {
            // Keyed by the wanted text, so repeated rows are listed once.
            if (!notMade.contains(wanted))
                notMade.append(wanted);
            continue;
        }
        // Keyed by the cleaned name: "A/B (x)" and "AB (x)" both give "AB (x)" and are later
        // reported as merged; a folder that already existed counts as made.
        auto entry = std::find_if(made.begin(), made.end(),
                                  [&folder](const auto& e) { return e.first == folder; });
        if (entry == made.end())
            made.append({folder, {wanted}});
        else if (!entry->second.contains(wanted))
            entry->second.append(wanted);
    }
    QStringList merged;
    for (const auto& [folder, names] : made) {
        // Only folders that took more than one distinct name are reported.
        if (names.size() > 1)
            merged.append(folder + QStringLiteral(" ← ") + names.join(QStringLiteral(", ")));
    }
    if (notMade.isEmpty() && merged.isEmpty()) {
        tell({exporttexts::FoldersDone, documenttexts::ProgramTitle, MsgIcon::Information});
        return installed;
    }
    const QString paragraph = QStringLiteral("\r\n\r\n");
    // The report opens with the unmade names, or with the done text when all were made, and the
    // merged section follows.
    QString report = notMade.isEmpty() ? exporttexts::FoldersDone
                                       : exporttexts::FoldersNotMade + paragraph +
                                             notMade.join(QStringLiteral("\r\n"));
    if (!merged.isEmpty())
        report += paragraph + exporttexts::FoldersMerged + paragraph +
                  merged.join(QStringLiteral("\r\n"));
    tell({report, exporttexts::FoldersTitle});
    return installed;
}

} // namespace coursefolders
