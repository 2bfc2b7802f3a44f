#pragma once

#include "catalog/catalog.h"
#include "common/course_record.h"
#include "search/search_query.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// A small catalog written through the catalog layer: the courses given, one load record.
class FixtureCatalog {
public:
    explicit FixtureCatalog(const QList<CourseRecord>& courses);

    QString path() const { return path_; }
    catalog::Catalog open() const;
    // The course numbers the query finds, in its order.
    QStringList numbersFound(const search::SearchQuery& query) const;
    // Sets a field of one course to Null.
    void setNull(const QString& number, const QString& field) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// A course with the fields the searches read; nouse4 follows from the time string.
CourseRecord fixtureCourse(const QString& number, const QString& name, const QString& credits,
                           const QString& time, const QString& area,
                           const QString& category = QStringLiteral("비공학"));
