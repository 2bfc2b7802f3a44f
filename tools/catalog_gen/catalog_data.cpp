/*
 * Reads the catalog generator's inputs from six plain text files in one folder and checks them
 * against each other. The files are read in a fixed order because later ones refer to earlier
 * ones: areas name pools from courses.txt and buildings from buildings.txt. Each file goes through
 * linesOf, which drops blank and # lines but keeps each line's physical number, and then through
 * fields, which splits on '|'. Any fault throws DataError as path:line: reason.
 */
#include "catalog_data.h"

#include <QDir>
#include <QFile>

namespace {

// number is the line's position in the file, with the dropped lines counted.
struct Line {
    QString text;
    int number = 0;
};

std::vector<Line> linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError("cannot read " + path.toStdString());
    std::vector<Line> lines;
    int number = 0;
    // Splitting on \n and chopping one \r reads both LF and CRLF files; a final newline leaves an
    // empty piece, which is skipped like any blank line.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++number;
        QString text = QString::fromUtf8(raw);
        if (text.endsWith(u'\r'))
            text.chop(1);
        // Only a # in the first column makes a comment; an indented # line is kept.
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        lines.push_back({text, number});
    }
    return lines;
}

[[noreturn]] void bad(const QString& path, const Line& line, const char* what) {
    throw DataError(QStringLiteral("%1:%2: %3")
                        .arg(path)
                        .arg(line.number)
                        .arg(QString::fromLatin1(what))
                        .toStdString());
}

QStringList fields(const QString& path, const Line& line, int least, int most) {
    // Fields keep their spaces, and only some callers trim them. The count must lie within [least,
    // most]: for courses, both name|3 and name|3|2|1 pass.
    const QStringList parts = line.text.split(u'|');
    if (parts.size() < least || parts.size() > most)
        bad(path, line, "wrong number of fields");
    return parts;
}

int number(const QString& path, const Line& line, const QString& text, int fallback) {
    // Blank means the fallback; anything else must parse as an int of 0 or more, so " 4 " gives 4,
    // while -1 or 4a fails the line.
    if (text.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0)
        bad(path, line, "not a number");
    return value;
}

} // namespace

// Unlike the loader's checks, this throws without a file or line, since areas are checked against
// the pools when they are read.
const CoursePool& poolOf(const CatalogData& data, const Area& area) {
    const auto found = data.pools.constFind(area.pool);
    if (found == data.pools.constEnd())
        throw DataError("unknown course pool: " + area.pool.toStdString());
    return *found;
}

CatalogData loadCatalogData(const QString& folder) {
    const QDir dir(folder);
    CatalogData data;

    const QString tracks = dir.filePath(QStringLiteral("tracks.txt"));
    for (const Line& line : linesOf(tracks)) {
        const QStringList f = fields(tracks, line, 3, 3);
        data.tracks.push_back({f[0], f[1], f[2]});
    }

    const QString courses = dir.filePath(QStringLiteral("courses.txt"));
    CoursePool* pool = nullptr;
    for (const Line& line : linesOf(courses)) {
        if (line.text.startsWith(u'[')) {
            // mid drops the first and last characters; the endsWith test then rejects a heading
            // such as [a whose last character was not ].
            const QString name = line.text.mid(1, line.text.size() - 2);
            if (!line.text.endsWith(u']') || data.pools.contains(name))
                bad(courses, line, "bad or repeated pool heading");
            pool = &data.pools[name];
            pool->name = name;
            // The size is taken after insertion, so the first pool gets index 1 and the second 2.
            pool->index = int(data.pools.size());
            continue;
        }
        if (!pool)
            bad(courses, line, "course before any pool heading");
        const QStringList f = fields(courses, line, 2, 4);
        // A blank credits field means 3; sections defaults to 1 and is raised to at least 1, so 0
        // there gives 1.
        PoolCourse course{f[0].trimmed(), number(courses, line, f[1], 3), 1, QString()};
        if (f.size() > 2)
            course.sections = std::max(1, number(courses, line, f[2], 1));
        if (f.size() > 3)
            course.year = f[3].trimmed();
        // Credits must fit in one digit, so a written 0 or 10 is refused, while a blank stays 3.
        if (course.credits < 1 || course.credits > 9)
            bad(courses, line, "credits must be one digit");
        pool->courses.push_back(course);
    }

    const QString buildings = dir.filePath(QStringLiteral("buildings.txt"));
    for (const Line& line : linesOf(buildings)) {
        const QStringList f = fields(buildings, line, 4, 4);
        // Floors and rooms per floor are at least 1; basement rooms default to 0.
        data.buildings.insert(f[0], {f[0], std::max(1, number(buildings, line, f[1], 1)),
                                     std::max(1, number(buildings, line, f[2], 1)),
                                     number(buildings, line, f[3], 0)});
    }

    const QString areas = dir.filePath(QStringLiteral("areas.txt"));
    for (const Line& line : linesOf(areas)) {
        const QStringList f = fields(areas, line, 7, 7);
        const Area area{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
        // These lookups need courses.txt and buildings.txt to be read first.
        if (!data.pools.contains(area.pool))
            bad(areas, line, "unknown course pool");
        if (!data.buildings.contains(area.building))
            bad(areas, line, "unknown building");
        data.areas.push_back(area);
    }
    // Within one catalog a course number must name one course.
    for (const Track& track : data.tracks) {
        QStringList used;
        for (const Area& area : data.areas) {
            // QString::contains is a substring test: an area belongs to a track when the key
            // appears anywhere in its tracks text.
            if (!area.tracks.contains(track.key))
                continue;
            if (used.contains(area.pool))
                throw DataError("pool used twice in one track: " + area.pool.toStdString());
            used << area.pool;
        }
    }

    const QString people = dir.filePath(QStringLiteral("people.txt"));
    QString section;
    for (const Line& line : linesOf(people)) {
        if (line.text.startsWith(u'[')) {
            // A heading is kept verbatim, so it must match exactly, trailing spaces included;
            // lines before the first heading fail as outside a section.
            section = line.text;
            continue;
        }
        if (section == u"[surnames]") {
            const QStringList f = fields(people, line, 2, 2);
            data.surnames.push_back({f[0], std::max(1, number(people, line, f[1], 1))});
        } else if (section == u"[given]") {
            data.givenNames << line.text.trimmed();
        } else if (section == u"[foreign]") {
            data.foreignNames << line.text.trimmed();
        } else if (section == u"[suffix]") {
            // Suffixes keep their spaces, unlike the trimmed names.
            data.teamSuffixes << line.text;
        } else {
            bad(people, line, "line outside a known section");
        }
    }
    // Foreign names and suffixes may be empty; surnames and given names may not.
    if (data.surnames.empty() || data.givenNames.isEmpty())
        throw DataError("people.txt lists no names");

    const QString remarks = dir.filePath(QStringLiteral("remarks.txt"));
    for (const Line& line : linesOf(remarks)) {
        const QStringList f = fields(remarks, line, 2, 2);
        // A remark's weight defaults to 1 and is at least 1.
        data.remarks.push_back({f[0], std::max(1, number(remarks, line, f[1], 1))});
    }
    return data;
}
