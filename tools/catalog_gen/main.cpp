// Builds the packaged track catalogs and the larger benchmark catalogs from the plain
// data files under data/catalog/. The output depends on nothing but those files.
//
//   catalog_gen tracks <data folder> <output folder>
//   catalog_gen bench <data folder> <rows> <output file>

#include "catalog_data.h"
#include "catalog_writer.h"
#include "course_maker.h"

#include "catalog/database_error.h"
#include "common/local_date_text.h"

#include <QDateTime>
#include <QDir>
#include <cstdio>

namespace {

// The catalogs are the first semester of 2014 as loaded on 6 March 2014 at the Moraen campus.
const QString kLogHead = QStringLiteral("2014 1학기 ");
const QString kCampus = QStringLiteral(" (모랜) - ");
const QDateTime kLoadStart(QDate(2014, 3, 6), QTime(9, 41, 7));

void writeTracks(const CatalogData& data, const QString& outFolder) {
    const CourseMaker maker(data);
    QDir().mkpath(outFolder);
    for (const Track& track : data.tracks) {
        Random clock = Random::forName(kCatalogSeed, "log:" + track.key.toUtf8());
        QDateTime loaded = kLoadStart;
        std::vector<CourseRecord> rows;
        std::vector<LoadRecord> loads;
        for (const Area& area : data.areas) {
            if (!area.tracks.contains(track.key))
                continue;
            const std::vector<CourseRecord> areaRows = maker.areaRows(area);
            rows.insert(rows.end(), areaRows.begin(), areaRows.end());
            loaded = loaded.addSecs(clock.between(4, 35));
            loads.push_back({kLogHead + area.name + kCampus + track.word, localDateText(loaded)});
        }
        writeCatalog(QDir(outFolder).filePath(track.fileName), rows, loads);
    }
}

// Rows drawn from every area with a group, so that the area pattern "* - *" matches them
// all, and one row in a hundred named with a marker no other course name contains.
void writeBench(const CatalogData& data, int rowCount, const QString& outFile) {
    const QString marker = QStringLiteral("양자 컴퓨팅 입문");
    std::vector<const Area*> areas;
    for (const Area& area : data.areas) {
        if (area.name.contains(QStringLiteral(" - ")))
            areas.push_back(&area);
        for (const PoolCourse& course : poolOf(data, area).courses) {
            if (QString(course.name).remove(u' ').contains(QStringLiteral("양자컴퓨팅")))
                throw DataError("a course name holds the benchmark marker");
        }
    }
    const CourseMaker maker(data);
    std::vector<QStringList> staff;
    for (const Area* area : areas)
        staff.push_back(maker.staffOf(*area));
    Random r = Random::forName(kCatalogSeed, "bench:" + QByteArray::number(rowCount));
    std::vector<CourseRecord> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const int a = i % int(areas.size());
        const auto& courses = poolOf(data, *areas[a]).courses;
        PoolCourse course = courses[(i / int(areas.size())) % int(courses.size())];
        if (i % 100 == 37)
            course.name = marker;
        rows.push_back(maker.section(r, *areas[a], staff[a], course,
                                     QStringLiteral("%1-01").arg(i + 1, 6, 10, QChar(u'0'))));
    }
    writeCatalog(outFile, rows,
                 {{kLogHead + areas.back()->name + kCampus + data.tracks.front().word,
                   localDateText(kLoadStart)}});
}

int usage() {
    std::fputs("usage: catalog_gen tracks <data folder> <output folder>\n"
               "       catalog_gen bench <data folder> <rows> <output file>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    try {
        if (args.size() == 3 && args[0] == u"tracks") {
            writeTracks(loadCatalogData(args[1]), args[2]);
            return 0;
        }
        bool ok = false;
        const int rows = args.size() == 4 ? args[2].toInt(&ok) : 0;
        if (args.size() == 4 && args[0] == u"bench" && ok && rows > 0) {
            writeBench(loadCatalogData(args[1]), rows, args[3]);
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalog_gen: %s\n", e.what());
        return 1;
    }
}
