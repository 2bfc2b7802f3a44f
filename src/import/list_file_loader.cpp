/*
 * Turns a list file, saved as HTML text with one cell per line, into course rows and a load
 * record, then has them merged and written to the catalog. parseListFile walks the lines once.
 * readHeader takes the title, year, term and area from fixed offsets after the "<html>" title
 * line. Each "<td>" line is stripped by cellText and collected until a row's worth of cells
 * becomes a CourseRecord through the layout's row function. importListFile chains reading,
 * parsing, mergeListFileRows and writeImport, and halfOf splits one progress range between reading
 * and writing.
 */
#include "import/list_file_loader.h"

#include "common/data_folder.h"
#include "import/course_merge.h"
#include "import/import_time.h"
#include "import/import_write.h"
#include "import/list_page_parser.h"
#include "import/page_lines.h"

namespace import {
namespace {

const QString kNbsp = QStringLiteral("&nbsp;");

// Removes every occurrence of each part, in the order given.
QString without(QString text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        text.remove(QString::fromUtf8(part));
    return text;
}

int cellsPerRow(ListFileLayout layout) {
    // Row functions store only eleven cells of a row (after the area, in the area layout); the
    // remaining cells are counted but not kept.
    return layout == ListFileLayout::SavedListWithAreas ? 14 : 12;
}

QString blankIfEmpty(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

struct Header {
    int line = 0; // the title line, 0 before one is met
    QString title, year, term, area;
};

void readHeader(Header& header, const QString& line, int n, ListFileLayout layout) {
    // Each title line resets header.line, so the year, term and area are read relative to the
    // latest title line met.
    if (QString(line).remove(QLatin1Char('\n')).left(6) == QStringLiteral("<html>")) {
        header.title = line.mid(21, 9).remove(kNbsp);
        header.line = n;
    }
    // The area layout's header values are set by parseListFile after this call, so no header line
    // is read for it.
    if (layout == ListFileLayout::SavedListWithAreas)
        return;
    const bool savedList = layout == ListFileLayout::SavedList;
    if (savedList && header.title == QStringLiteral("일반선택과목 수강"))
        header.title = QStringLiteral("일반선택 수강편람");
    if (n == header.line + 4 && n > 4)
        header.year = without(line.right(9), {"</td>", "&nbsp;"});
    if (n == header.line + 6 && n > 6) {
        header.term = savedList ? without(line, {"</tr>", "</td>", "<td align=left>", "&nbsp;"})
                                : without(line.right(13), {"</td></tr>", "&nbsp;"});
    }
    if (n == header.line + 8 && n > 8) {
        header.area =
            savedList
                ? without(line, {"td align=left", "/td", "&nbsp;", "<", ">", "/tr", " colspan=3"})
                : without(line, {"<td align=left>", "</td>", "&nbsp;"});
    }
    // This runs after the area line, so for this title the area is always "일반선택", whatever line +8
    // held.
    if (savedList && header.title == QStringLiteral("일반선택 수강편람"))
        header.area = QStringLiteral("일반선택");
}

CourseRecord savedListRow(const QStringList& cells) {
    CourseRecord row;
    // The time is rewritten once, and that one text is both stored and coded into cell tokens, so
    // fulltime and nouse4 agree.
    const QString time = rewriteListFileTime(cells[6]);
    row.Year = cells[0];
    row.Num = cells[1];
    row.subnum = cells[2];
    row.Name = cells[3];
    row.att = cells[4];
    row.nouse1 = cells[5];
    row.fulltime = time;
    row.nouse2 = cells[7];
    row.wheredong = cells[8];
    row.prof = cells[9];
    row.jungwon = cells[10];
    row.nouse4 = listFileCellTokens(time);
    row.dongzone = whatiszone(cells[8]);
    return row;
}

// An area's list is a saved list with the area's name in front.
CourseRecord areaListRow(const QStringList& cells) {
    // Dropping the first cell shifts the rest into saved-list positions; the area cell itself goes
    // to nouse3.
    CourseRecord row = savedListRow(cells.mid(1));
    row.nouse3 = cells[0];
    return row;
}

CourseRecord catalogDataRow(const QStringList& cells) {
    CourseRecord row;
    // These cells are stored as given, without the blank-for-empty change. The time is then taken
    // again from cells[6] as a TimeString, without the writing-out saved lists get.
    for (int i = 0; i < 11; ++i)
        row.field(i) = cells[i];
    row.fulltime = listFileTimeString(cells[6]);
    row.nouse4 = listFileCellTokens(row.fulltime);
    return row;
}

// The cell's text as the layout stores it.
QString cellText(const QString& line, int index, ListFileLayout layout) {
    QString text = without(line, {"<td>", "</td>", "&nbsp;"});
    // In the area layout, the fifth cell, which areaListRow passes on as the name, is cut before
    // its first "(".
    if (layout == ListFileLayout::SavedListWithAreas && index == 5) {
        const qsizetype paren = text.indexOf(QLatin1Char('('));
        if (paren >= 0)
            text = text.left(paren);
    }
    return text;
}

} // namespace

ParsedListFile parseListFile(const QStringList& lines, ListFileLayout layout,
                             const ImportChoices& choices, const ImportProgress& progress) {
    ParsedListFile parsed;
    Header header;
    QStringList cells;
    const int rowSize = cellsPerRow(layout);
    for (int n = 1; n <= lines.size(); ++n) {
        if (progress)
            progress(n - 1, lines.size());
        const QString& line = lines[n - 1];
        readHeader(header, line, n, layout);
        if (n > 15 && header.line == 0) {
            parsed.rejected = true;
            return parsed;
        }
        // These are set again on every line after readHeader, so a title line cannot replace them
        // in this layout.
        if (layout == ListFileLayout::SavedListWithAreas) {
            header.title = QStringLiteral("전공과목 수강편람");
            header.area = QStringLiteral("전체");
            header.year = choices.year;
            header.term = termPart(choices);
        }
        if (line.left(4) != QStringLiteral("<td>"))
            continue;
        // Cells are counted across lines whatever lies between them; the index is the cell's
        // 1-based place in the row being built. A partial row left at the end is dropped.
        cells << cellText(line, int(cells.size()) + 1, layout);
        if (cells.size() < rowSize)
            continue;
        if (layout == ListFileLayout::CatalogDataFile) {
            parsed.rows.push_back(catalogDataRow(cells));
        } else {
            // Empty cells become " ", so an empty time cell reads as untimed.
            for (QString& cell : cells)
                cell = blankIfEmpty(cell);
            parsed.rows.push_back(layout == ListFileLayout::SavedList ? savedListRow(cells)
                                                                      : areaListRow(cells));
        }
        cells.clear();
    }
    // The load record reads "year term title (area)"; writeImport refuses the import when it names
    // no semester.
    parsed.logText = header.year + QLatin1Char(' ') + header.term + QLatin1Char(' ') +
                     header.title + QStringLiteral(" (") + header.area + QLatin1Char(')');
    return parsed;
}

QString catalogEntryText(const CourseRecord& row) {
    // Num "1234" with subnum "01" gives "1234.01"; with subnum " " it gives "1234".
    if (row.subnum == QStringLiteral(" ") || row.subnum == QStringLiteral("   "))
        return row.Num;
    return row.Num + QLatin1Char('.') + row.subnum;
}

std::vector<CourseRecord> mergeListFileRows(const std::vector<CourseRecord>& rows,
                                            ListFileLayout layout) {
    if (layout == ListFileLayout::CatalogDataFile)
        return mergeCourseRows(rows, {&catalogEntryText, false});
    return mergeCourseRows(rows, {&numberAndSection, true});
}

QString savedListPath(const QString& sFile2, ListFileLayout layout) {
    const QString ending = sFile2.right(5);
    QString names = QStringLiteral("12345678");
    if (layout == ListFileLayout::SavedListWithAreas)
        names += QLatin1Char('d');
    // "temp_nm3.txt" ends in "3.txt" and gives temp_nm3.txt in the data folder; "d.txt" matches
    // only in the area layout.
    for (QChar name : names) {
        if (ending == QString(name) + QStringLiteral(".txt"))
            return datafolder::file(QStringLiteral("temp_nm") + name + QStringLiteral(".txt"));
    }
    return {};
}

namespace {

// One half of an import's progress: the first (reading) or the second (writing) of two equal
// parts, each as many steps as the file has lines.
ImportProgress halfOf(const ImportProgress& progress, qint64 lineCount, bool second) {
    if (!progress)
        return {};
    return [progress, lineCount, second](qint64 done, qint64 total) {
        // With 100 lines, writing 25 of 50 rows gives 150 of 200. A total of 0 counts as that half
        // done.
        const qint64 steps = total > 0 ? done * lineCount / total : lineCount;
        progress((second ? lineCount : 0) + steps, 2 * lineCount);
    };
}

} // namespace

ListFileImport importListFile(const QString& path, ListFileLayout layout,
                              const ImportChoices& choices, const ImportProgress& progress) {
    // The area layout takes its year and term from the choices, so they are checked before the
    // file is read.
    if (layout == ListFileLayout::SavedListWithAreas && !choicesNameSemester(choices))
        return {badYearOrTerm(), 0, {}};
    const auto lines = path.isEmpty() ? std::nullopt : readPageLines(path);
    if (!lines)
        return {listFileMissing(), 0, {}};
    const qint64 lineCount = lines->size();
    const ParsedListFile parsed =
        parseListFile(*lines, layout, choices, halfOf(progress, lineCount, false));
    if (parsed.rejected)
        return {notACatalogFile(), 0, {}};
    const WriteResult written =
        writeImport(mergeListFileRows(parsed.rows, layout), parsed.logText, catalog::catalogPath(),
                    halfOf(progress, lineCount, true));
    // The parsed log text is returned even alongside a write failure.
    return {written.failure, written.added, parsed.logText};
}

} // namespace import
