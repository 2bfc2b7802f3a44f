#include "common/timetable_geometry.h"
#include "documents/export_icalendar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using Blocks = std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1>;

timetable::CourseBlock block(int column, int firstRow, int lastRow, const QString& caption,
                             const QString& number) {
    timetable::CourseBlock b;
    b.visible = true;
    b.rect = TimetableGeometry::blockRect(column, firstRow, lastRow);
    b.caption = caption;
    b.toolTip = number + QStringLiteral("  ");
    b.colour = 33023;
    return b;
}

const QTimeZone Seoul("Asia/Seoul");
const semesterdates::SemesterDates Spring2016{QStringLiteral("1학기"), QDate(2016, 3, 2),
                                              QDate(2016, 6, 13)};

constexpr int Monday = 2, Tuesday = 3, Wednesday = 4, Friday = 6;

// The header every file starts with, up to the first event.
const QByteArray Header = "BEGIN:VCALENDAR\r\n"
                          "METHOD:PUBLISH\r\n"
                          "PRODID:-//Tavelor//Tavelor ICS Converter//\r\n"
                          "VERSION:2.0\r\n"
                          "X-WR-CALNAME:Tavelor 1학기 시간표\r\n"
                          "X-WR-TIMEZONE:Asia/Seoul\r\n"
                          "BEGIN:VTIMEZONE\r\n"
                          "TZID:Asia/Seoul\r\n"
                          "BEGIN:STANDARD\r\n"
                          "DTSTART:19700101T000000\r\n"
                          "TZOFFSETFROM:+0900\r\n"
                          "TZOFFSETTO:+0900\r\n"
                          "TZNAME:KST\r\n"
                          "END:STANDARD\r\n"
                          "END:VTIMEZONE\r\n";

// A Wednesday course in rows 3 and 4, exported on 10 March 2016 at 14:20:05 Korea time.
TEST(ICalendarTest, WorkedExample) {
    Blocks blocks{};
    blocks[5] =
        block(Wednesday, 3, 4, QStringLiteral("자료구조\rT702"), QStringLiteral("CSE2010-01"));
    const QByteArray file = icalendar::document(
        blocks, Spring2016, QDateTime(QDate(2016, 3, 10), QTime(14, 20, 5), Seoul));
    EXPECT_EQ(file, Header + "BEGIN:VEVENT\r\n"
                             "UID:Tavelor-20160302-CSE2010-01-5@tavelor\r\n"
                             "DTSTAMP:20160310T052005Z\r\n"
                             "SUMMARY:자료구조\r\n"
                             "DTSTART;TZID=Asia/Seoul:20160302T090000\r\n"
                             "DTEND;TZID=Asia/Seoul:20160302T100000\r\n"
                             "LOCATION:T702\r\n"
                             "RRULE:FREQ=WEEKLY;UNTIL=20160613T145959Z;BYDAY=WE\r\n"
                             "END:VEVENT\r\n"
                             "END:VCALENDAR\r\n");
}

TEST(ICalendarTest, EmptyTimetableAndTheStampInUtc) {
    const QByteArray file = icalendar::document(
        Blocks{}, Spring2016, QDateTime(QDate(2016, 3, 2), QTime(8, 5, 7), Seoul));
    EXPECT_EQ(file, Header + "END:VCALENDAR\r\n");
    Blocks blocks{};
    blocks[1] = block(Monday, 1, 1, QStringLiteral("a\rb"), QStringLiteral("1"));
    EXPECT_TRUE(
        icalendar::document(blocks, Spring2016, QDateTime(QDate(2016, 3, 2), QTime(8, 5, 7), Seoul))
            .contains("\r\nDTSTAMP:20160301T230507Z\r\n"));
}

// The first meeting is the first day from the start date on that falls on the block's day.
TEST(ICalendarTest, FirstMeetingAndTimes) {
    const struct {
        QDate start;
        int column, firstRow, lastRow;
        const char* lines;
    } cases[] = {
        {QDate(2016, 3, 28), Friday, 1, 2,
         "DTSTART;TZID=Asia/Seoul:20160401T080000\r\nDTEND;TZID=Asia/Seoul:20160401T090000\r\n"},
        {QDate(2016, 12, 30), Monday, 28, 28,
         "DTSTART;TZID=Asia/Seoul:20170102T213000\r\nDTEND;TZID=Asia/Seoul:20170102T220000\r\n"},
        {QDate(2016, 3, 6), Monday, 5, 7,
         "DTSTART;TZID=Asia/Seoul:20160307T100000\r\nDTEND;TZID=Asia/Seoul:20160307T113000\r\n"},
        {QDate(2016, 3, 8), Tuesday, 2, 2,
         "DTSTART;TZID=Asia/Seoul:20160308T083000\r\nDTEND;TZID=Asia/Seoul:20160308T090000\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Blocks blocks{};
        blocks[3] =
            block(c.column, c.firstRow, c.lastRow, QStringLiteral("x\r"), QStringLiteral("1"));
        const semesterdates::SemesterDates dates{QStringLiteral("1학기"), c.start,
                                                 QDate(2017, 6, 1)};
        EXPECT_TRUE(
            icalendar::document(blocks, dates, QDateTime::currentDateTime()).contains(c.lines));
    }
}

TEST(ICalendarTest, MemoEscapingFoldingAndHiddenBlocks) {
    Blocks blocks{};
    blocks[2] =
        block(Tuesday, 1, 2, QStringLiteral("C++; 기초, 실습\r\rback\\slash"), QStringLiteral("1"));
    blocks[4] = block(Tuesday, 5, 6, QStringLiteral("hidden\rX"), QStringLiteral("2"));
    blocks[4].visible = false;
    blocks[7] = block(Friday, 3, 3, QStringLiteral("%1\rR").arg(QString(30, QChar(u'가'))),
                      QStringLiteral("3"));
    const QByteArray file = icalendar::document(blocks, Spring2016, QDateTime::currentDateTime());
    EXPECT_TRUE(file.contains("SUMMARY:C++\\; 기초\\, 실습\r\nDTSTART"));
    EXPECT_TRUE(file.contains("DESCRIPTION:back\\\\slash\r\nLOCATION:\r\nRRULE"));
    EXPECT_FALSE(file.contains("hidden"));
    // 8 octets of "SUMMARY:" and 30 syllables of 3 octets: cut after 22 syllables (74 octets),
    // the rest on a line starting with a blank.
    EXPECT_TRUE(file.contains("SUMMARY:" + QString(22, QChar(u'가')).toUtf8() + "\r\n " +
                              QString(8, QChar(u'가')).toUtf8() + "\r\n"));
    for (const QByteArray& line : file.split('\n'))
        EXPECT_LE(line.size(), 76); // 75 octets and the CR
}

// A block whose first meeting would come after the semester's last day gets no event (a
// start after the end of its repetition is shown as one stray meeting by some programs); it
// is named once, with its day, however many of its blocks were left out.
TEST(ICalendarTest, ABlockFirstMeetingAfterTheLastDayIsLeftOutAndNamed) {
    Blocks blocks{};
    blocks[1] = block(Wednesday, 3, 4, QStringLiteral("자료구조\rT702"), QStringLiteral("1001"));
    blocks[2] = block(Monday, 5, 6, QStringLiteral("야간\rB"), QStringLiteral("1003"));
    blocks[3] = block(Wednesday, 7, 8, QStringLiteral("자료구조\rT703"), QStringLiteral("1001"));
    blocks[4] = block(Tuesday, 1, 2, QStringLiteral("아침\rA"), QStringLiteral("1002"));
    blocks[5] = block(Friday, 1, 2, QStringLiteral("세미나\rC"), QStringLiteral("1004"));
    // Thursday 3 March to Tuesday 8 March: no Wednesday.
    const semesterdates::SemesterDates shortTerm{QStringLiteral("계절학기"), QDate(2016, 3, 3),
                                                 QDate(2016, 3, 8)};
    QStringList leftOut;
    const QByteArray file =
        icalendar::document(blocks, shortTerm, QDateTime::currentDateTime(), &leftOut);
    EXPECT_EQ(leftOut, QStringList{QStringLiteral("자료구조 (수요일)")});
    EXPECT_FALSE(file.contains("자료구조"));
    EXPECT_EQ(file.count("BEGIN:VEVENT"), 3);
    EXPECT_TRUE(file.contains("DTSTART;TZID=Asia/Seoul:20160307T100000\r\n"));
    EXPECT_TRUE(file.contains("DTSTART;TZID=Asia/Seoul:20160308T080000\r\n"));
    EXPECT_TRUE(file.contains("DTSTART;TZID=Asia/Seoul:20160304T080000\r\n"));

    // Every block meets within the spring semester: nothing is left out.
    EXPECT_EQ(icalendar::document(blocks, Spring2016, QDateTime::currentDateTime(), &leftOut)
                  .count("BEGIN:VEVENT"),
              5);
    EXPECT_TRUE(leftOut.isEmpty());
}

// What a real calendar reader makes of the file: per course its number of meetings, the
// first and the last, the number of weekdays and the offset from UTC.
QString meetingsRead(const Blocks& blocks, const semesterdates::SemesterDates& dates) {
    const QString python = QStringLiteral("/usr/bin/python3");
    EXPECT_TRUE(QFile::exists(python));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.ics"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(icalendar::document(blocks, dates, QDateTime::currentDateTime()));
    file.close();

    const char* script = R"(
import sys, datetime, icalendar, recurring_ical_events
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
meetings = {}
for event in recurring_ical_events.of(calendar).between(datetime.date(2016, 1, 1), datetime.date(2017, 1, 1)):
    start = event['DTSTART'].dt
    meetings.setdefault(str(event['SUMMARY']), []).append(start)
for name in sorted(meetings):
    days = sorted(meetings[name])
    print(name, len(days), days[0].strftime('%Y%m%dT%H%M %a'), days[-1].strftime('%Y%m%dT%H%M %a'),
          len({d.weekday() for d in days}), str(days[0].utcoffset()))
)";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A real calendar reader expands the file: each course meets on its weekday from the first
// such day of the semester to its last day, and no later; a course whose day does not come
// within a short term has no meeting at all.
TEST(ICalendarTest, ACalendarReaderExpandsTheSemester) {
    Blocks blocks{};
    blocks[1] = block(Wednesday, 3, 4, QStringLiteral("자료구조\rT702"), QStringLiteral("1001"));
    // 08:00 on Tuesdays: the day after the Monday end date must bring no meeting.
    blocks[2] =
        block(Tuesday, 1, 2, QStringLiteral("아침, 수업; 1\rA\r메모"), QStringLiteral("1002"));
    // 21:30 on Mondays: the end date itself keeps its meeting.
    blocks[3] = block(Monday, 28, 28, QStringLiteral("야간\rB"), QStringLiteral("1003"));
    EXPECT_EQ(meetingsRead(blocks, Spring2016),
              QStringLiteral("아침, 수업; 1 14 20160308T0800 Tue 20160607T0800 Tue 1 9:00:00\n"
                             "야간 15 20160307T2130 Mon 20160613T2130 Mon 1 9:00:00\n"
                             "자료구조 15 20160302T0900 Wed 20160608T0900 Wed 1 9:00:00\n"));
    // Thursday 3 March to Tuesday 8 March.
    EXPECT_EQ(
        meetingsRead(blocks, {QStringLiteral("계절학기"), QDate(2016, 3, 3), QDate(2016, 3, 8)}),
        QStringLiteral("아침, 수업; 1 1 20160308T0800 Tue 20160308T0800 Tue 1 9:00:00\n"
                       "야간 1 20160307T2130 Mon 20160307T2130 Mon 1 9:00:00\n"));
}

} // namespace
