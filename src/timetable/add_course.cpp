#include "timetable/add_course.h"

#include "common/course_key.h"
#include "common/term.h"
#include "common/timetable_geometry.h"
#include "preview/block_texts.h"
#include "preview/normalise_time_string.h"
#include "timetable/add_messages.h"
#include "timetable/credits.h"

namespace timetable {
namespace {

// Cells by their list column, counted from 1.
enum Column { Number = 1, Name = 2, Credits = 6, Time = 7 };

const QString& cell(const CourseListRow& row, int column) {
    return row.cells[std::size_t(column - 1)];
}

constexpr int MostDayGroups = 5;
// Kept beside cell 3 of every timetable entry.
constexpr qint32 EntryConstant = 1101;
const QString NoTime = QStringLiteral("null");

bool hasDayLetter(const QString& timeString) {
    for (QChar day : QStringView(u"월화수목금토")) {
        if (timeString.contains(day))
            return true;
    }
    return false;
}

// The two spellings of "no time" that go in untimed without a question.
bool isNoTime(const QString& timeString) {
    return timeString == u"null" || timeString == u"Null";
}

bool noCourseShown(const std::optional<preview::SelectedCourse>& course) {
    return !course || cell(course->row, Number).isEmpty() || cell(course->row, Number) == u" ";
}

// The row a new entry gets in the timetable list: the source row's texts ("null" as its time
// when it goes in untimed) and the four numbers of an entry.
CourseListRow newEntryRow(const preview::SelectedCourse& course, bool madeUntimed, quint32 colour,
                          int catalogStamp) {
    CourseListRow row = course.row;
    if (madeUntimed)
        row.cells[Time - 1] = NoTime;
    row.data[CourseListRow::BlockColourData] = qint32(colour);
    row.data[CourseListRow::ConstantData] = EntryConstant;
    if (course.source == preview::CourseList::SearchResults)
        row.data[CourseListRow::SemesterStampData] = catalogStamp;
    return row;
}

void takeUserBlockCode(TimetableState& state, const QString& number) {
    if (const auto code = UserBlockSlots::codeNumber(QStringView(number).right(3)))
        state.userBlockSlots.setUsed(*code, true);
    if (const auto next = state.userBlockSlots.lowestFreeCode())
        state.nextUserBlockCode = *next;
}

// The time an add places: its DayGroups with those of one day joined, none for a course that
// goes in untimed.
struct CourseTime {
    QString text; // as Labeltimex then shows it
    QList<DayGroup> groups;
    bool madeUntimed = false; // the add turned it into "null"
};

// A course without usable time goes in untimed: a cyber lecture without time by itself, any
// other only when the student says Yes, once per check that finds it unusable. nullopt when the
// student said No. Every Yes shows in panelTime, even when a later No ends the add.
std::optional<CourseTime> timeToPlace(const QString& shownTime, const QString& name,
                                      const QString& roomText, std::optional<QString>& panelTime,
                                      const platform::MessageSink& ask) {
    CourseTime time{shownTime, {}, false};
    const auto goUntimed = [&] {
        time.text = NoTime;
        time.madeUntimed = true;
        panelTime = NoTime;
    };
    const auto askUntimed = [&] {
        if (ask(addWithoutTimeQuestion()) != platform::MsgAnswer::Yes)
            return false;
        goUntimed();
        return true;
    };
    if (name.contains(u"사이버강") && time.text.size() < 2)
        goUntimed();
    if (time.text.size() < 2 && !name.contains(u"사이버강") && !askUntimed())
        return std::nullopt;
    if (!name.contains(u"(사이버강") && !hasDayLetter(time.text) && !askUntimed())
        return std::nullopt;
    if (time.text.contains(u"미정") && !askUntimed())
        return std::nullopt;
    if (isNoTime(time.text))
        return time;

    // The whole time is read before anything is written; one that cannot be placed counts as
    // no usable time.
    const auto joined = preview::NormaliseTimeString(time.text, roomText);
    const auto parsed = parseTimeString(joined.text);
    if (parsed.kind == ParsedTimeString::Timed) {
        time.text = joined.text;
        time.groups = parsed.groups;
        return time;
    }
    if (!askUntimed())
        return std::nullopt;
    return time;
}

// The CourseKey into every cell of the course, then a block over each planned run, each on
// the first hidden block and with the next room.
void writeCourse(TimetableState& state, const QList<DayGroup>& groups, const PlacementPlan& plan,
                 const preview::SelectedCourse& course, quint32 colour, AddResult& result) {
    const QString& number = cell(course.row, Number);
    const QString& name = cell(course.row, Name);
    const QString key = courseKey(number);
    for (const DayGroup& group : groups) {
        for (int row : group.rows)
            state.occupancy.setCell(row, group.column, key);
    }
    for (const PlannedBlock& planned : plan.blocks) {
        const int index = *state.firstFreeBlock();
        CourseBlock& block = state.blocks[std::size_t(index)];
        block.visible = true;
        block.rect =
            TimetableGeometry::blockRect(planned.column, planned.run.first, planned.run.last);
        block.caption = preview::blockCaption(name, result.rooms.nextBlockRoom().room);
        block.toolTip = preview::blockKey(number);
        block.tag = preview::blockTag(number);
        block.colour = colour;
        ++state.placedBlockCount;
        result.drawnBlocks << index;
    }
    result.styledCells = plan.styledCells;
}

} // namespace

int catalogSemesterStamp(const QString& catalogYear, const QString& catalogTerm) {
    bool yearOk = false;
    bool termOk = false;
    const int year = catalogYear.toInt(&yearOk);
    const int term = catalogTerm.toInt(&termOk);
    return yearOk && termOk ? semesterStamp(year, term) : 0;
}

AddResult addCourse(TimetableState& state, const AddRequest& request, const AddContext& context) {
    AddResult result;
    result.rooms = request.rooms;
    result.rooms.rewind();

    if (noCourseShown(request.course)) {
        result.message = messages::noCourseSelected();
        return result;
    }
    const preview::SelectedCourse& course = *request.course;
    const QString& number = cell(course.row, Number);
    const auto time = timeToPlace(request.timeString, cell(course.row, Name),
                                  result.rooms.roomText(), result.timeString, context.tell);
    if (!time)
        return result;
    const QList<DayGroup>& groups = time->groups;
    const PlacementPlan plan = planPlacement(groups);

    const auto firstFree = state.firstFreeBlock();
    if (!firstFree || *firstFree > LastStartingBlock ||
        state.freeBlockCount() < int(plan.blocks.size())) {
        result.message = messages::noRoomForBlocks();
        return result;
    }
    if (state.rowOfCourse(number)) {
        result.message = messages::alreadyAdded();
        return result;
    }
    if (!groups.isEmpty() && time->text != request.timeString)
        result.timeString = time->text;
    if (groups.size() > MostDayGroups) {
        result.message = messages::noRoomForBlocks();
        return result;
    }

    // Outside a replay only a course chosen in the search results or the favourites goes in.
    if (!request.replaying && course.source == preview::CourseList::TimetableList)
        return result;
    if (request.replaying)
        result.rooms = preview::RoomAssignment(result.rooms.roomText());
    result.previewCleared = true;

    const bool userBlock = preview::isUserBlock(number);
    quint32 colour = 0;
    if (!groups.isEmpty()) {
        if (!userBlock && state.courseCount >= CourseLimit) {
            result.message = messages::courseLimit();
            return result;
        }
        // A user block and a replayed row bring their own colour; any other course, and a
        // row whose colour is 0 (a black block whose caption cannot be read), gets one drawn.
        const quint32 own = userBlock || request.replaying
                                ? quint32(course.row.data[CourseListRow::BlockColourData])
                                : 0;
        colour = own != 0 ? own
                          : drawBlockColour(context.palette, state.visibleBlockColours(),
                                            context.random);
        if (clashes(state.occupancy, groups)) {
            result.message = messages::timeTaken();
            return result;
        }

        writeCourse(state, groups, plan, course, colour, result);
    }

    if (userBlock)
        takeUserBlockCode(state, number);
    else
        ++state.courseCount;
    if (request.replaying) {
        CourseListRow replayed = course.row;
        if (!groups.isEmpty())
            replayed.data[CourseListRow::BlockColourData] = qint32(colour);
        state.timetableList.append({replayed, {}});
    } else {
        state.timetableList.append(
            {newEntryRow(course, time->madeUntimed, colour, context.catalogStamp), {}});
    }
    state.timetableModified = !request.replaying;
    state.creditTotal += creditOf(cell(course.row, Credits));
    result.added = true;
    return result;
}

} // namespace timetable
