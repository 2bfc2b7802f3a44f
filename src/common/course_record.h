#pragma once

#include <QString>
#include <array>

// One row of the catalog's `sugang` table: a course offering, all fields text as stored.
// A Null field is a null QString.
struct CourseRecord {
    static constexpr int FieldCount = 20;
    // Field names in table order.
    static constexpr std::array<const char*, FieldCount> FieldNames = {
        "Year",   "Num",       "subnum", "Name",   "att",    "nouse1",  "fulltime",
        "nouse2", "wheredong", "prof",   "nouse3", "nouse4", "jungwon", "dongzone",
        "bigo",   "bigo1",     "bigo2",  "bigo3",  "bigo4",  "bigo5"};

    QString Year;      // year level the course is meant for
    QString Num;       // course number: code, "-", section
    QString subnum;    // section field of an older row layout
    QString Name;      // course name
    QString att;       // completion type
    QString nouse1;    // credits; the first character is the credit digit
    QString fulltime;  // meeting times (TimeString)
    QString nouse2;    // offering department
    QString wheredong; // rooms, joined by ","
    QString prof;      // professor
    QString nouse3;    // area: "group - name"
    QString nouse4;    // cells occupied, as CellTokens, or "null"
    QString jungwon;   // a per-course number
    QString dongzone;  // zone code
    QString bigo;      // remarks
    QString bigo1;     // enrolment limit
    QString bigo2;     // number enrolled
    QString bigo3;     // cancellation count
    QString bigo4;     // course category
    QString bigo5;     // spare

    // Fields by their position in table order (0..19).
    QString& field(int index);
    const QString& field(int index) const;

    bool operator==(const CourseRecord&) const = default;
};
