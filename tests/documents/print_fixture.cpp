/*
 * Builds timetable states for print tests without running placement. shownBlock fills one visible
 * block with the rectangle that TimetableGeometry gives for a day column and a row span.
 * sampleTimetable sets blocks 1 to 4 and a three-row list whose memos match the block captions.
 */
#include "print_fixture.h"

#include "common/timetable_geometry.h"
#include "documents_fixture.h"

namespace documentstest {

timetable::CourseBlock shownBlock(int column, int firstRow, int lastRow, const QString& caption,
                                  const QString& number, quint32 colour) {
    timetable::CourseBlock block;
    block.visible = true;
    block.rect = TimetableGeometry::blockRect(column, firstRow, lastRow);
    block.caption = caption;
    // The tooltip is the course number followed by two spaces.
    block.toolTip = number + QStringLiteral("  ");
    block.colour = colour;
    return block;
}

timetable::TimetableState sampleTimetable() {
    timetable::TimetableState state;
    // Index 0 stays default-constructed. Blocks 1 and 2 share caption, number and colour as two
    // meetings of one course.
    state.blocks[1] = shownBlock(2, 3, 5, QStringLiteral("자료구조\rA101"),
                                 QStringLiteral("CSE2010-01"), 0x00FF8000);
    state.blocks[2] = shownBlock(4, 3, 5, QStringLiteral("자료구조\rA101"),
                                 QStringLiteral("CSE2010-01"), 0x00FF8000);
    state.blocks[3] = shownBlock(3, 7, 8, QStringLiteral("김교수특강\rB202\r과제 제출"),
                                 QStringLiteral("HUM1001-01"), 0x0080FF80);
    // This block spans the whole column, rows 1 to 28.
    state.blocks[4] =
        shownBlock(6, 1, 28, QStringLiteral("동아리\r"), QStringLiteral("99.999001"), 0x008080FF);
    // Each list entry pairs a row with its memo. Only the second has one, and it matches the third
    // caption line of block 3.
    state.timetableList = {
        {listRow(QStringLiteral("CSE2010-01"), QStringLiteral("자료구조"), QStringLiteral("김교수"),
                 QStringLiteral("월2,3 수2,3"), QStringLiteral("A101"), QStringLiteral(" ")),
         {}},
        {listRow(QStringLiteral("HUM1001-01"), QStringLiteral("김교수특강"),
                 QStringLiteral("김교수"), QStringLiteral("화3"), QStringLiteral("B202"),
                 QStringLiteral(" ")),
         QStringLiteral("과제 제출")},
        {listRow(QStringLiteral("99.999001"), QStringLiteral("동아리"), QStringLiteral("사용자"),
                 QStringLiteral("금0-14"), QStringLiteral(" "), QStringLiteral(" ")),
         {}},
    };
    return state;
}

} // namespace documentstest
