/*
 * Builds an HTML timetable table from three course blocks and the period labels. It writes the
 * same bytes under an .xls name and an .html name, and has headless LibreOffice convert each file
 * to CSV. The test then compares the trimmed cells with the header, the labels and the captions.
 * If the program is missing, the test fails rather than being skipped.
 */
#include "common/row_labels.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"
#include "documents/export_html_table.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// The HTML table export opened by a real spreadsheet program: LibreOffice Calc, headless,
// converts the file to CSV, and the cells must come out where the timetable shows them,
// Korean text and row spans included. Heavy, so it is a test program of its own.

namespace {

// Makes a visible block that covers rows firstRow to lastRow of one column, with its rect taken
// from TimetableGeometry so the export places it as the timetable does.
timetable::CourseBlock block(int column, int firstRow, int lastRow, const QString& caption) {
    timetable::CourseBlock b;
    b.visible = true;
    b.rect = TimetableGeometry::blockRect(column, firstRow, lastRow);
    b.caption = caption;
    b.colour = 33023;
    return b;
}

// The CSV's rows of cells (no cell here holds a comma or a quote).
QList<QStringList> convertedRows(const QTemporaryDir& dir, const QString& file,
                                 const QStringList& extraArguments) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice is not installed (scripts/setup installs it)";
    if (soffice.isEmpty())
        return {};
    // The profile and the output both live in the caller's temporary folder, so each run starts
    // from an empty profile; the profile option takes a URL, hence fromLocalFile.
    const QString out = dir.filePath(QStringLiteral("out"));
    QProcess process;
    process.start(
        soffice,
        QStringList{QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                    QStringLiteral("--headless")} +
            extraArguments +
            QStringList{QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                        QStringLiteral("--outdir"), out, file});
    EXPECT_TRUE(process.waitForFinished(240000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The output is named after the input's base name, so 시간표.xls becomes out/시간표.csv.
    const QString csvPath =
        QDir(out).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".csv"));
    const QString csv = QString::fromUtf8(testsupport::readBytes(csvPath));
    QList<QStringList> rows;
    for (const QString& line : csv.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u',');
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.append(cells);
    }
    return rows;
}

TEST(SpreadsheetTest, CalcReadsTheTableAsTheTimetableShowsIt) {
    std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1> blocks{};
    // Block 1 spans rows 3 to 5, and its caption holds carriage returns and HTML-special
    // characters that must come out as literal text.
    blocks[1] = block(4, 3, 5, QStringLiteral("자료구조\rT702\r<b>&똠"));
    blocks[2] = block(5, 4, 4, QStringLiteral("목요강의\rX"));
    blocks[3] = block(7, 28, 28, QStringLiteral("토요세미나\r"));
    QStringList labels;
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row)
        labels.append(rowlabels::periodLabel(row));
    const QByteArray bytes = htmltable::document(blocks, labels);

    QTemporaryDir dir;
    const QString xls = dir.filePath(QStringLiteral("시간표.xls"));
    const QString html = dir.filePath(QStringLiteral("week.html"));
    testsupport::writeBytes(xls, bytes);
    testsupport::writeBytes(html, bytes);

    const struct {
        QString file;
        QStringList arguments;
    } opened[] = {{xls, {}}, {html, {QStringLiteral("--infilter=HTML (StarCalc)")}}};
    for (const auto& o : opened) {
        SCOPED_TRACE(o.file.toStdString());
        const QList<QStringList> rows = convertedRows(dir, o.file, o.arguments);
        // One header row plus 28 period rows; ASSERT ends the whole test here, so a wrong count on
        // the first file leaves the second unchecked.
        ASSERT_EQ(rows.size(), 29);
        EXPECT_EQ(rows[0],
                  (QStringList{"", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"}));
        for (int r = 1; r <= 28; ++r) {
            QStringList expected(7);
            // Odd rows must show the period label; even rows are taken as Calc renders them.
            if (r % 2 == 1)
                expected[0] = rowlabels::periodLabel(r).trimmed();
            else
                expected[0] = rows[r].value(0); // an hour, in the spreadsheet's time format
            // A block's text lands only in its first row, one column left of its block column,
            // with each carriage return shown as a space; a trailing one is lost to trimming.
            if (r == 3)
                expected[3] = QStringLiteral("자료구조 T702 <b>&똠");
            if (r == 4)
                expected[4] = QStringLiteral("목요강의 X");
            if (r == 28)
                expected[6] = QStringLiteral("토요세미나");
            EXPECT_EQ(rows[r], expected) << "row " << r;
        }
    }
}

} // namespace
