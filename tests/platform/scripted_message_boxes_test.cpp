/*
 * Tests the scripted message-box double. While it lives, it answers messageBoxes().show and msgBox
 * from a queue in order and records the text, buttons, icon and title of each box. When it ends,
 * it reports unused answers and puts back whatever was installed before. A box with no answer, or
 * an answer its buttons do not offer, fails the test and gets the box's cautious answer.
 */
#include "platform/ui/message_show.h"
#include "support/scripted_message_boxes.h"

#include <gtest/gtest-spi.h>
#include <stdexcept>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testsupport::ScriptedMessageBoxes;

// Shows a question box with fixed text, so that only the buttons and the title vary between tests.
MsgAnswer ask(MsgButtons buttons, const QString& title = QStringLiteral("제목")) {
    return platform::messageBoxes().show(QStringLiteral("본문"), buttons, MsgIcon::Question, title);
}

TEST(ScriptedMessageBoxes, AnswersInOrderAndRecordsEveryBox) {
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::No).expect(MsgAnswer::Ok);

    EXPECT_EQ(platform::messageBoxes().show(QStringLiteral("저장할까요?"), MsgButtons::YesNo,
                                            MsgIcon::None, QStringLiteral("새 시간표 확인")),
              MsgAnswer::No);
    platform::msgBox(QStringLiteral("끝"), MsgIcon::Information, QStringLiteral("Tavelor"));

    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("저장할까요?"));
    EXPECT_EQ(boxes.calls()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.calls()[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("새 시간표 확인"));
    EXPECT_EQ(boxes.calls()[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.calls()[1].icon, MsgIcon::Information);
}

// The cautious answer is Ok for an Ok-only box, No for Yes/No, and Cancel wherever Cancel is
// offered. got starts at Yes, which no case expects, so each check proves the double chose that
// answer; the unanswered box is still recorded.
TEST(ScriptedMessageBoxes, UnexpectedBoxFailsAndBacksOut) {
    const struct {
        MsgButtons buttons;
        MsgAnswer cautious;
    } cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, MsgAnswer::Cancel},
    };
    for (const auto& c : cases) {
        ScriptedMessageBoxes boxes;
        MsgAnswer got = MsgAnswer::Yes;
        EXPECT_NONFATAL_FAILURE(got = ask(c.buttons, QStringLiteral("접속 에러")),
                                "unexpected message box: title \"접속 에러\"");
        EXPECT_EQ(got, c.cautious);
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
}

// Yes is not a button of an Ok/Cancel box, so the scripted answer is refused and the cautious
// Cancel is returned.
TEST(ScriptedMessageBoxes, AnswerThatTheBoxDoesNotOfferFails) {
    ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Yes);
    MsgAnswer got = MsgAnswer::Ok;
    EXPECT_NONFATAL_FAILURE(got = ask(MsgButtons::OkCancel), "is not a button of the box");
    EXPECT_EQ(got, MsgAnswer::Cancel);
}

// Only one of the two answers is used; the braces end the double inside the macro, so the leftover
// answer is reported from its destructor.
TEST(ScriptedMessageBoxes, UnusedAnswerFailsWhenTheDoubleEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::No);
            ask(MsgButtons::YesNo);
        },
        "1 scripted answer(s) left unused");
}

// The inner double answers while it lives. Once it ends, the outer one answers again, and its
// record holds only the box shown after that.
TEST(ScriptedMessageBoxes, EndingPutsBackWhatWasInstalledBefore) {
    ScriptedMessageBoxes outer;
    outer.expect(MsgAnswer::Retry);
    {
        ScriptedMessageBoxes inner;
        inner.expect(MsgAnswer::Yes);
        EXPECT_EQ(ask(MsgButtons::YesNo), MsgAnswer::Yes);
    }
    EXPECT_EQ(ask(MsgButtons::RetryCancel), MsgAnswer::Retry);
    EXPECT_EQ(outer.calls().size(), 1u);
}

// With no double installed, showing a box throws std::logic_error.
TEST(ScriptedMessageBoxes, WithNoDoubleABoxIsAProgrammingError) {
    EXPECT_THROW(ask(MsgButtons::Ok), std::logic_error);
}

} // namespace
