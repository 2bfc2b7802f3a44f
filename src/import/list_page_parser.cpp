#include "import/list_page_parser.h"

#include "import/html_to_plain_text.h"
#include "import/import_time.h"
#include "import/import_write.h"
#include "import/page_end.h"
#include "import/page_files.h"
#include "import/page_lines.h"

#include <QFile>

namespace import {
namespace {

const QString kRowMarker = QStringLiteral("<TR onMouseOver=\"this.style.backgroundColor='#E8F8F8'");

// The cell's text without tags and without any blank.
QString plain(const QString& line) {
    return HtmlToPlainText(line).remove(QLatin1Char(' '));
}

QString withoutLeadingComma(QString rooms) {
    if (rooms.startsWith(QLatin1Char(',')))
        rooms.remove(0, 1);
    return rooms;
}

enum class Treatment { Plain, Professor, Time, Rooms };

// Where a cell of a course row stands (the row's tag line is position 1) and what it fills.
struct CellRule {
    int position;
    QString CourseRecord::*field;
    Treatment treatment = Treatment::Plain;
};

// A row of a major's list; in the areas with one more cell, every cell from the number on
// stands one line later.
const CellRule ListRow[] = {
    {2, &CourseRecord::att},
    {3, &CourseRecord::nouse2},
    {5, &CourseRecord::Year},
    {6, &CourseRecord::Num},
    {7, &CourseRecord::Name},
    {8, &CourseRecord::nouse1},
    {9, &CourseRecord::bigo1},
    {10, &CourseRecord::bigo2},
    {11, &CourseRecord::bigo3},
    {12, &CourseRecord::bigo4},
    {13, &CourseRecord::prof, Treatment::Professor},
    {14, &CourseRecord::fulltime, Treatment::Time},
    {15, &CourseRecord::wheredong, Treatment::Rooms},
    {16, &CourseRecord::bigo},
};

const CellRule LiberalArtsRow[] = {
    {2, &CourseRecord::Year},
    {3, &CourseRecord::nouse2},
    {4, &CourseRecord::att},
    {6, &CourseRecord::Num},
    {8, &CourseRecord::Name},
    {9, &CourseRecord::nouse1},
    {10, &CourseRecord::bigo1},
    {11, &CourseRecord::bigo2},
    {12, &CourseRecord::bigo3},
    {13, &CourseRecord::bigo4},
    {14, &CourseRecord::prof, Treatment::Professor},
    {15, &CourseRecord::fulltime, Treatment::Time},
    {16, &CourseRecord::wheredong, Treatment::Rooms},
};

// Fills the rule's field from its cell line. The time needs the row's name, which stands
// earlier in the row.
void fill(CourseRecord& row, const CellRule& rule, const QString& line,
          const ImportChoices& choices) {
    QString& field = row.*rule.field;
    switch (rule.treatment) {
    case Treatment::Plain:
        field = plain(line);
        break;
    case Treatment::Professor:
        field = HtmlToPlainText(line);
        break;
    case Treatment::Time:
        // Split periods 11 and 12 are joined on both page kinds, so no course lands on
        // periods 1 and 2 instead.
        field = NormaliseImportedTime(line, choices.term, QString(row.Name).replace('\'', '`'));
        break;
    case Treatment::Rooms:
        field = withoutLeadingComma(plain(line));
        break;
    }
}

// The fixed fields and the coding every finished row of both page kinds gets.
void finishRow(CourseRecord& row, const QString& section) {
    row.subnum = QStringLiteral(" ");
    row.nouse3 = section;
    row.bigo5 = QStringLiteral(" ");
    for (int i = 0; i < CourseRecord::FieldCount; ++i) {
        if (row.field(i).isEmpty())
            row.field(i) = QStringLiteral(" ");
    }
    row.nouse4 = BuildCellTokenList(row.fulltime);
    row.dongzone = whatiszone(row.wheredong);
    row.jungwon = QStringLiteral("0");
}

// An empty row: every field empty text, none Null.
CourseRecord emptyRow() {
    CourseRecord row;
    for (int i = 0; i < CourseRecord::FieldCount; ++i)
        row.field(i) = QLatin1String("");
    return row;
}

} // namespace

QString whatiszone(const QString&) {
    return QStringLiteral("U");
}

ParsedPage parseListPage(const QStringList& lines, const QString& section,
                         const ImportChoices& choices) {
    const int k = (section.contains(QStringLiteral("공통교양")) ||
                   section.contains(QStringLiteral("ABEEK")) ||
                   section.contains(QStringLiteral("건축학 교양교과")))
                      ? 1
                      : 0;
    ParsedPage page;
    bool listStarted = false;
    bool listEnded = false;
    QString area;
    int rowTags = 0;
    int position = 0; // 0: no row open
    CourseRecord row;
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines[n - 1];
        if (endsListPage(line)) {
            listEnded = true;
            break;
        }
        if (withoutLineFeeds(line).contains(QStringLiteral("select_list"))) {
            listStarted = true;
            area = section;
        }
        if (n > 30 && !listStarted) {
            page.rejected = true;
            return page;
        }
        const bool rowTag = line.contains(QStringLiteral("<tr>"));
        if (rowTag)
            ++rowTags;
        if (position == 0) {
            if (!rowTag || rowTags < 3)
                continue;
            position = 1;
            row = emptyRow();
        }
        if (k == 1 && position == 6 && section.contains(QStringLiteral("ABEEK")))
            row.nouse2 = plain(line);
        for (const CellRule& rule : ListRow) {
            if (position == (rule.position < 6 ? rule.position : rule.position + k))
                fill(row, rule, line, choices);
        }
        if (position == 16 + k) {
            finishRow(row, section);
            page.rows.push_back(row);
            position = 0;
            continue;
        }
        ++position;
    }
    // A page that never reached its list is an error page, however short; one whose list
    // never reached its end was cut short, and its complete rows are only part of the list.
    page.rejected = !listStarted || !listEnded;
    page.logText = listPageLogText(choices, area);
    return page;
}

ParsedPage parseLiberalArtsPage(const QStringList& lines, const QString& section,
                                const ImportChoices& choices) {
    ParsedPage page;
    bool listStarted = false;
    QString area;
    int position = 0; // 0: no row open
    CourseRecord row;
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines[n - 1];
        if (endsLiberalArtsPage(line))
            break;
        if (withoutLineFeeds(line).left(9) == QStringLiteral("</SCRIPT>")) {
            listStarted = true;
            area = section;
        }
        if (n > 15 && !listStarted) {
            page.rejected = true;
            return page;
        }
        if (position == 0) {
            if (!line.contains(kRowMarker))
                continue;
            position = 1;
            row = emptyRow();
        }
        for (const CellRule& rule : LiberalArtsRow) {
            if (position == rule.position)
                fill(row, rule, line, choices);
        }
        if (position == 16) {
            finishRow(row, section);
            page.rows.push_back(row);
            position = 0;
            continue;
        }
        ++position;
    }
    page.rejected = !listStarted;
    page.logText = liberalArtsLogText(choices, area);
    return page;
}

namespace {

using Parser = ParsedPage (*)(const QStringList&, const QString&, const ImportChoices&);

PageImport importPage(const QString& datafile, const QString& section, const ImportChoices& choices,
                      Parser parse) {
    if (!isBarePageName(datafile))
        return {badPageName(), 0, {}};
    if (!choicesNameSemester(choices))
        return {badYearOrTerm(), 0, {}};
    const PageFiles files = pageFiles(datafile);
    QFile::remove(files.byproduct);
    const auto lines = readPageLines(files.converted);
    if (!lines)
        return {notACatalogFile(), 0, {}};
    const ParsedPage page = parse(*lines, section, choices);
    if (page.rejected)
        return {notACatalogFile(), 0, page.logText};
    const WriteResult written = writeImport(page.rows, page.logText);
    return {written.failure, written.added, page.logText};
}

} // namespace

PageImport importListPage(const QString& datafile, const QString& section,
                          const ImportChoices& choices) {
    if (!choices.track)
        return {noTrack(), 0, {}};
    return importPage(datafile, section, choices, &parseListPage);
}

PageImport importLiberalArtsPage(const QString& datafile, const QString& section,
                                 const ImportChoices& choices) {
    return importPage(datafile, section, choices, &parseLiberalArtsPage);
}

} // namespace import
