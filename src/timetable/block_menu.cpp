/*
 * Carries out the block menu's items on the state. Recolouring, shuffling and memo editing each
 * find the course's blocks through blocksOfCourse and return them for redrawing. recolourCourse is
 * the shared write step of both colour items, and it and editCourseMemo set timetableModified only
 * when something really changed. Removal is not done here; only its Yes/No question is built.
 */
#include "timetable/block_menu.h"

#include "common/colours.h"
#include "common/course_list_file.h"
#include "platform/colour_dialog.h"
#include "platform/text_prompt.h"
#include "preview/block_texts.h"
#include "timetable/course_memo.h"

namespace timetable {

QStringList blockMenuCaptions() {
    return {QStringLiteral("셀 색상 바꾸기"), QStringLiteral("Shuffle!"), QStringLiteral("-"),
            QStringLiteral("셀에 메모 넣기"), QStringLiteral("이 강의를 빼기")};
}

QList<int> blocksOfCourse(const TimetableState& state, const QString& number) {
    const QString key = preview::blockKey(number);
    QList<int> found;
    // Only course blocks up to LastCourseBlock are scanned, so preview blocks carrying the same
    // key are never returned.
    for (int index = 0; index <= LastCourseBlock; ++index) {
        if (state.blocks[std::size_t(index)].toolTip == key)
            found << index;
    }
    return found;
}

QList<int> recolourCourse(TimetableState& state, const QString& number, quint32 colour) {
    bool changed = false;
    const QList<int> blocks = blocksOfCourse(state, number);
    for (int index : blocks) {
        CourseBlock& block = state.blocks[std::size_t(index)];
        // Comparing before the assignment keeps a block already in that colour from counting as a
        // change; the assignment still runs on every block.
        changed = changed || block.colour != colour;
        block.colour = colour;
    }
    if (const auto row = state.rowOfCourse(number)) {
        // The row keeps the colour as a signed 32-bit value, so the BGR number is cast to qint32
        // for the comparison and the store; a course without a row only has its blocks recoloured.
        qint32& stored = state.timetableList[*row].row.data[CourseListRow::BlockColourData];
        changed = changed || stored != qint32(colour);
        stored = qint32(colour);
    }
    if (changed)
        state.timetableModified = true;
    return blocks;
}

QList<int> chooseCourseColour(TimetableState& state, const QString& number, int clickedBlock) {
    // The dialog starts at the clicked block's BGR colour turned into a QColor; at() throws for an
    // index outside the blocks.
    const quint32 start = state.blocks.at(std::size_t(clickedBlock)).colour;
    const auto chosen = platform::colourDialog().choose(colourFromBgr(start),
                                                        QStringLiteral("셀 색상을 선택해 주세요."));
    // Cancel and an invalid colour both return no blocks, so nothing is recoloured or redrawn.
    if (!chosen || !chosen->isValid())
        return {};
    return recolourCourse(state, number, bgrFromColour(*chosen));
}

QList<int> shuffleCourseColour(TimetableState& state, const QString& number,
                               const BlockPalette& palette, const RandomSource& random) {
    // A course without blocks, such as one added untimed, draws no colour and leaves the timetable
    // unmarked.
    if (blocksOfCourse(state, number).isEmpty())
        return {};
    return recolourCourse(
        state, number, drawBlockColour(palette, state.visibleBlockColours(), random, ShuffleDraws));
}

QList<int> editCourseMemo(TimetableState& state, const QString& number,
                          const platform::MessageSink& tell) {
    const std::optional<QString> memo = courseMemo(state, number);
    // Without a row there is no memo to edit, and captions of another shape cannot show one, so
    // both end before any prompt opens.
    if (!memo || !blocksShowMemo(state, number))
        return {};
    // Cancel yields nullopt, taken as an empty answer, so Cancel on an existing memo clears it.
    const QString answer = platform::textPrompt()
                               .ask(QStringLiteral("강의 셀에 메모를 입력합니다."),
                                    QStringLiteral("셀에 메모 넣기"), *memo)
                               .value_or(QString());
    if (memo->isEmpty() && answer.isEmpty())
        return {};
    // The length is counted as the course-list file counts it on saving; the message names the
    // course's row, or 0 when it has none.
    if (courselistfile::characterCount(answer) > courselistfile::MaxCellLength) {
        tell({courselistfile::tooLongMemo(state.rowOfCourse(number).value_or(0)),
              QStringLiteral("입력 오류")});
        return {};
    }
    setCourseMemo(state, number, answer);
    // Comparing the stored memo, after line breaks became blanks, with the old one keeps an
    // unchanged answer from marking the timetable changed.
    if (courseMemo(state, number) != memo)
        state.timetableModified = true;
    return blocksOfCourse(state, number);
}

platform::Message removeCourseQuestion() {
    return {QStringLiteral("정말 이 강의을 시간표에서 지우시겠습니까?"),
            QStringLiteral("넣은 강의에서 빼기"), platform::MsgIcon::None,
            platform::MsgButtons::YesNo};
}

} // namespace timetable
