#include "course_maker.h"

#include "time_maker.h"

#include "common/time_string.h"

#include <algorithm>

namespace {

bool isMajor(const Area& area) {
    return area.completion.startsWith(QStringLiteral("전공"));
}

bool isCyber(const QString& name) {
    return name.contains(QStringLiteral("사이버강"));
}

template <class List> int weightedIndex(Random& r, const List& items) {
    std::vector<int> weights;
    for (const auto& item : items)
        weights.push_back(item.weight);
    return r.weighted(weights);
}

} // namespace

QString CourseMaker::koreanName(Random& r) const {
    return data_.surnames[weightedIndex(r, data_.surnames)].text +
           data_.givenNames[r.below(int(data_.givenNames.size()))];
}

QStringList CourseMaker::staffOf(const Area& area) const {
    Random r = Random::forName(kCatalogSeed, "staff:" + area.name.toUtf8());
    int sections = 0;
    for (const PoolCourse& course : poolOf(data_, area).courses)
        sections += course.sections;
    const bool languageArea = area.name.contains(QStringLiteral("영어"));
    QStringList staff;
    const int size = std::clamp(sections / 3, 3, 40);
    while (staff.size() < size) {
        const bool foreign = !data_.foreignNames.isEmpty() && r.chance(languageArea ? 450 : 30);
        const QString name =
            foreign ? data_.foreignNames[r.below(int(data_.foreignNames.size()))] : koreanName(r);
        if (!staff.contains(name))
            staff << name;
    }
    return staff;
}

QString CourseMaker::professor(Random& r, const Area&, const QStringList& staff) const {
    if (r.chance(15))
        return QString(); // not yet assigned
    // The first members of the staff teach more sections than the last.
    const int index = std::min(r.below(int(staff.size())), r.below(int(staff.size())));
    QString name = staff[index];
    if (!data_.teamSuffixes.isEmpty() && r.chance(30))
        name += data_.teamSuffixes[r.below(int(data_.teamSuffixes.size()))];
    return name;
}

QString CourseMaker::rooms(Random& r, const Area& area, const QString& name,
                           const QString& time) const {
    if (isUntimedTimeString(time))
        return QString(); // no meeting time, no room
    const Building building = data_.buildings.value(area.building);
    const bool lab = building.basementRooms > 0 && (name.contains(QStringLiteral("실험")) ||
                                                    name.contains(QStringLiteral("실습")));
    auto room = [&] {
        if (lab)
            return building.name + QStringLiteral(" B%1").arg(r.between(1, building.basementRooms),
                                                              2, 10, QChar(u'0'));
        return building.name + QStringLiteral(" %1%2")
                                   .arg(r.between(1, building.floors))
                                   .arg(r.between(1, building.roomsPerFloor), 2, 10, QChar(u'0'));
    };
    const int groups = int(time.count(u' ')) + 1;
    QStringList list;
    list << room();
    if (groups > 1 && r.chance(200)) {
        while (list.size() < groups)
            list << room();
    }
    // Some server rows start the list with an empty room; the catalog drops that comma.
    return (r.chance(10) ? QStringLiteral(", ") : QString()) + list.join(QStringLiteral(", "));
}

CourseRecord CourseMaker::section(Random& r, const Area& area, const QStringList& staff,
                                  const PoolCourse& course, const QString& courseNumber) const {
    CourseRecord row;
    row.Year = course.year;
    row.Num = courseNumber;
    row.Name = course.name;
    row.att = area.completion;
    row.nouse1 = QString::number(course.credits);
    row.fulltime = meetingTime(r, weeklyHours(course.name, course.credits), isCyber(course.name));
    row.nouse2 = area.department;
    row.wheredong = rooms(r, area, course.name, row.fulltime);
    row.prof = professor(r, area, staff);
    row.nouse3 = area.name;
    row.bigo = data_.remarks[weightedIndex(r, data_.remarks)].text;
    const int limits[] = {30, 35, 40, 45, 50, 60, 70, 80, 100, 120};
    const int limit = isMajor(area) ? limits[r.below(6)] : limits[2 + r.below(8)];
    const int enrolled = r.chance(50) ? r.below(10) : limit - r.below(limit / 3 + 1);
    row.bigo1 = QString::number(limit);
    row.bigo2 = QString::number(enrolled);
    row.bigo3 = QString::number(r.chance(950) ? 0 : r.between(1, 3));
    row.bigo4 = area.category;
    return row;
}

std::vector<CourseRecord> CourseMaker::areaRows(const Area& area) const {
    Random r = Random::forName(kCatalogSeed, "rows:" + area.name.toUtf8());
    const QStringList staff = staffOf(area);
    const CoursePool& pool = poolOf(data_, area);
    std::vector<CourseRecord> rows;
    for (int c = 0; c < int(pool.courses.size()); ++c) {
        const PoolCourse& course = pool.courses[c];
        const QString code = QStringLiteral("%1%2")
                                 .arg(pool.index, 3, 10, QChar(u'0'))
                                 .arg(c + 1, 3, 10, QChar(u'0'));
        for (int s = 1; s <= course.sections; ++s) {
            const QString number = code + QStringLiteral(" - %1").arg(s, 2, 10, QChar(u'0'));
            rows.push_back(section(r, area, staff, course, number));
        }
    }
    return rows;
}
