#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// What the catalogs are made of, read from the plain files under data/catalog/.

struct PoolCourse {
    QString name;
    int credits = 3;
    int sections = 1;
    QString year; // empty: any year
};

struct CoursePool {
    QString name;
    int index = 0; // order in the file; part of the course numbers
    std::vector<PoolCourse> courses;
};

struct Area {
    QString name; // as stored in `nouse3`
    QString tracks;
    QString department;
    QString completion;
    QString category;
    QString building;
    QString pool;
};

struct Track {
    QString key;
    QString fileName;
    QString word; // the track part of the load records
};

struct Building {
    QString name;
    int floors = 1;
    int roomsPerFloor = 1;
    int basementRooms = 0;
};

struct Weighted {
    QString text;
    int weight = 1;
};

struct CatalogData {
    std::vector<Track> tracks;
    std::vector<Area> areas;
    QHash<QString, CoursePool> pools;
    QHash<QString, Building> buildings;
    std::vector<Weighted> surnames;
    QStringList givenNames;
    QStringList foreignNames;
    QStringList teamSuffixes;
    std::vector<Weighted> remarks;
};

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pool an area draws from (checked to exist when the data was read).
const CoursePool& poolOf(const CatalogData& data, const Area& area);

// Reads and cross-checks every file; throws DataError naming the file and line.
CatalogData loadCatalogData(const QString& folder);
