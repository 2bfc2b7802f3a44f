#include "timetable/block_menu.h"

#include "common/colours.h"
#include "platform/colour_dialog.h"
#include "platform/message_box.h"
#include "platform/text_prompt.h"
#include "preview/block_texts.h"

namespace timetable {
namespace {

constexpr QChar LineBreak = u'\r';
constexpr int NameAndRoom = 2;
constexpr int WithMemo = 3;

QString nameAndRoom(const QString& caption) {
    return caption.section(LineBreak, 0, NameAndRoom - 1);
}

} // namespace

QStringList blockMenuCaptions() {
    return {QStringLiteral("셀 색상 바꾸기"), QStringLiteral("Shuffle!"), QStringLiteral("-"),
            QStringLiteral("셀에 메모 넣기"), QStringLiteral("이 강의를 빼기")};
}

QList<int> blocksOfCourse(const TimetableState& state, const QString& number) {
    const QString key = preview::blockKey(number);
    QList<int> found;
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
        changed = changed || block.colour != colour;
        block.colour = colour;
    }
    if (const auto row = state.rowOfCourse(number)) {
        qint32& stored = state.timetableList[*row].data[CourseListRow::BlockColourData];
        changed = changed || stored != qint32(colour);
        stored = qint32(colour);
    }
    if (changed)
        state.timetableModified = true;
    return blocks;
}

QList<int> chooseCourseColour(TimetableState& state, const QString& number, int clickedBlock) {
    const quint32 start = state.blocks.at(std::size_t(clickedBlock)).colour;
    const auto chosen = platform::colourDialog().choose(colourFromBgr(start),
                                                        QStringLiteral("셀 색상을 선택해 주세요."));
    if (!chosen || !chosen->isValid())
        return {};
    return recolourCourse(state, number, bgrFromColour(*chosen));
}

QList<int> shuffleCourseColour(TimetableState& state, const QString& number,
                               const BlockPalette& palette, const RandomSource& random) {
    if (blocksOfCourse(state, number).isEmpty())
        return {};
    return recolourCourse(
        state, number, drawBlockColour(palette, state.visibleBlockColours(), random, ShuffleDraws));
}

QList<int> editCourseMemo(TimetableState& state, const QString& number) {
    const QList<int> blocks = blocksOfCourse(state, number);
    if (blocks.isEmpty())
        return {};
    const QStringList lines = state.blocks[std::size_t(blocks.front())].caption.split(LineBreak);
    if (lines.size() != NameAndRoom && lines.size() != WithMemo)
        return {};

    const QString memo = lines.size() == WithMemo ? lines.back() : QString();
    const QString answer = platform::textPrompt()
                               .ask(QStringLiteral("강의 셀에 메모를 입력합니다."),
                                    QStringLiteral("셀에 메모 넣기"), memo)
                               .value_or(QString());
    if (lines.size() == NameAndRoom && answer.isEmpty())
        return {};
    for (int index : blocks) {
        QString& caption = state.blocks[std::size_t(index)].caption;
        caption = nameAndRoom(caption);
        if (!answer.isEmpty())
            caption += LineBreak + answer;
    }
    return blocks;
}

bool askRemoveCourse() {
    return platform::messageBoxes().show(
               QStringLiteral("정말 이 강의을 시간표에서 지우시겠습니까?"),
               platform::MsgButtons::YesNo, platform::MsgIcon::None,
               QStringLiteral("넣은 강의에서 빼기")) == platform::MsgAnswer::Yes;
}

} // namespace timetable
