#include "platform/message_box.h"
#include "support/scripted_message_boxes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

MsgAnswer ask(const QString& text) {
    return platform::messageBoxes().show(text, MsgButtons::YesNo, MsgIcon::None,
                                         QStringLiteral("제목"));
}

// Each box is preceded by the call of the innermost living scope and of those around it, and
// answered as before; once the scopes end, boxes are shown without any call.
TEST(BeforeEveryMessageBox, CallsBeforeEachBoxWhileItLives) {
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::No).expect(MsgAnswer::Yes);
    QStringList events;
    const auto boxesSoFar = [&] { return QString::number(boxes.calls().size()); };
    {
        const platform::BeforeEveryMessageBox outer([&] { events << "outer " + boxesSoFar(); });
        EXPECT_EQ(ask(QStringLiteral("하나")), MsgAnswer::Yes);
        {
            const platform::BeforeEveryMessageBox inner([&] { events << "inner " + boxesSoFar(); });
            EXPECT_EQ(ask(QStringLiteral("둘")), MsgAnswer::No);
        }
    }
    EXPECT_EQ(ask(QStringLiteral("셋")), MsgAnswer::Yes);
    EXPECT_EQ(events, QStringList({QStringLiteral("outer 0"), QStringLiteral("inner 1"),
                                   QStringLiteral("outer 1")}));
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("둘"));
}

} // namespace
