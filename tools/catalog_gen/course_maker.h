#pragma once

#include "catalog_data.h"
#include "random.h"

#include "common/course_record.h"

#include <vector>

// Course rows as an import reads them from the course server, before the catalog's text
// coding: names and rooms with their blanks, professors from each area's staff.
class CourseMaker {
public:
    explicit CourseMaker(const CatalogData& data) : data_(data) {}

    // Every section of every course of the area. An area gives the same rows in every
    // catalog that lists it.
    std::vector<CourseRecord> areaRows(const Area& area) const;

    // The teaching staff of an area.
    QStringList staffOf(const Area& area) const;
    // One section of a course.
    CourseRecord section(Random& r, const Area& area, const QStringList& staff,
                         const PoolCourse& course, const QString& courseNumber) const;

private:
    QString koreanName(Random& r) const;
    QString professor(Random& r, const Area& area, const QStringList& staff) const;
    QString rooms(Random& r, const Area& area, const QString& name, const QString& time) const;

    const CatalogData& data_;
};

// The seed of every random stream of the generator.
constexpr std::uint64_t kCatalogSeed = 20140306;
