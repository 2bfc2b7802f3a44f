/*
 * Builds the user-block dialog at fixed positions: a frame holding the name, time and room boxes
 * with their captions, five colour swatches, and the add and close buttons. Swatch clicks keep the
 * chosen colour in chosenBlockColour_. The add button checks the typed entry through
 * userBlockRefusal and asks the receiver whether a search is still filling; only then does it
 * build the row with the receiver's next code and close with accept. Close rejects without handing
 * anything over.
 */
#include "timetable/ui/userdefine.h"

#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "timetable/user_block.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Maximum lengths for the name, time and room boxes; each box takes no input beyond its limit.
constexpr int NameLimit = 16;
constexpr int TimeLimit = 25;
constexpr int RoomLimit = 16;

using controls::dialogButton;
using controls::named;

// The dialog's captions wrap and stand in the middle of their height.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect at) {
    // The shared factory makes the label; only its alignment and wrapping are changed here.
    QLabel* l = controls::label(parent, name, caption, at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, int limit, QRect at) {
    auto* box = named(new QLineEdit(parent), name, at);
    box->setMaxLength(limit);
    return box;
}

} // namespace

userdefine::userdefine(timetable::UserBlockReceiver& receiver, QWidget* parent)
    : QDialog(parent), receiver_(receiver) {
    setObjectName(QStringLiteral("userdefine"));
    setWindowTitle(QStringLiteral("사용자 정의 시간대 추가"));
    setFixedSize(480, 434);

    FramePlus1 = named(new QGroupBox(QStringLiteral("사용자 정의 시간대 추가"), this), "FramePlus1",
                       QRect(8, 8, 464, 418));
    QWidget* f = FramePlus1;
    Label1 = label(f, "Label1",
                   QStringLiteral("사용자 정의 시간대를 이용해 최대 10회까지 시간표 상에 강좌 셀을 "
                                  "추가하실 수 있습니다."),
                   QRect(12, 22, 440, 32));

    Label2 = label(f, "Label2", QStringLiteral("이름"), QRect(12, 62, 60, 22));
    Text1 = textBox(f, "Text1", NameLimit, QRect(76, 62, 200, 22));
    Label5 = label(f, "Label5", QStringLiteral("시간표 상에 표시될 이름을 입력해 주세요."),
                   QRect(76, 86, 376, 18));

    Label3 = label(f, "Label3", QStringLiteral("시간대"), QRect(12, 112, 60, 22));
    Text2 = textBox(f, "Text2", TimeLimit, QRect(76, 112, 200, 22));
    Label6 = label(f, "Label6", QStringLiteral("시간표 상에 표시될 시간대를 입력해 주세요."),
                   QRect(76, 136, 376, 18));
    Label7 =
        label(f, "Label7",
              QStringLiteral("※ 반드시 정해진 형식에 맞게 입력하셔야 합니다. 과도한 시간대 분할 "
                             "입력은 오류를 초래합니다. 주5회를 초과하여 입력하실 수 "
                             "없습니다."),
              QRect(76, 156, 376, 48));
    Label8 = label(f, "Label8",
                   QStringLiteral("* 요일 사이에는 공백으로 구분해주셔야 하며, 요일의 다음에는 "
                                  "공백없이 시간대를 입력하셔야 합니다.  ※ 시작교시-수업시간 "
                                  "형식입니다."),
                   QRect(76, 206, 376, 48));
    Label9 =
        label(f, "Label9",
              QStringLiteral("* 올바른 입력 예시 :: 월3 수3,4,5         월5-2          토0-1.5 "
                             "금10-2.5"),
              QRect(76, 256, 376, 32));

    Label4 = label(f, "Label4", QStringLiteral("강의실"), QRect(12, 296, 60, 22));
    Text3 = textBox(f, "Text3", RoomLimit, QRect(76, 296, 200, 22));
    Label11 = label(f, "Label11",
                    QStringLiteral("시간표 상에 표시될 강의실을 입력해 주세요. 입력하시지 않아도 "
                                   "괜찮습니다."),
                    QRect(76, 320, 376, 32));

    Label12 = label(f, "Label12", QStringLiteral("셀 색상"), QRect(12, 358, 60, 22));
    const QString pick = QStringLiteral("색상 선택");
    ButtonPlus2 = dialogButton(f, "ButtonPlus2", pick, QRect(76, 358, 72, 22));
    ButtonPlus4 = dialogButton(f, "ButtonPlus4", pick, QRect(152, 358, 72, 22));
    ButtonPlus3 = dialogButton(f, "ButtonPlus3", pick, QRect(228, 358, 72, 22));
    ButtonPlus5 = dialogButton(f, "ButtonPlus5", pick, QRect(304, 358, 72, 22));
    ButtonPlus6 = dialogButton(f, "ButtonPlus6", pick, QRect(380, 358, 72, 22));
    // swatches() lists the buttons left to right by their x positions, so the i-th colour of
    // UserBlockSwatches lands on the i-th button from the left.
    const auto row = swatches();
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->setFaceColor(timetable::UserBlockSwatches[i]);
        // The button pointer is captured by value, so each lambda reports its own swatch.
        connect(row[i], &QPushButton::clicked, this,
                [this, swatch = row[i]] { swatchClick(swatch); });
    }

    ButtonPlus7 = dialogButton(f, "ButtonPlus7", QStringLiteral("사용자 정의 시간대 추가"),
                               QRect(196, 386, 176, 24));
    ButtonPlus8 = dialogButton(f, "ButtonPlus8", QStringLiteral("닫기"), QRect(376, 386, 76, 24));
    connect(ButtonPlus7, &QPushButton::clicked, this, &userdefine::ButtonPlus7_Click);
    connect(ButtonPlus8, &QPushButton::clicked, this, &userdefine::ButtonPlus8_Click);

    QWidget* order[] = {Text1,       Text2,       Text3,       ButtonPlus2, ButtonPlus4,
                        ButtonPlus3, ButtonPlus5, ButtonPlus6, ButtonPlus7, ButtonPlus8};
    // Each widget is chained to the next, giving a tab order from the name box through the
    // swatches to close.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Runs after the swatches have their colours; read any earlier, ButtonPlus4 would not yet
    // carry its swatch colour.
    Form_Load();
}

std::array<platform::ButtonPlus*, 5> userdefine::swatches() const {
    return {ButtonPlus2, ButtonPlus4, ButtonPlus3, ButtonPlus5, ButtonPlus6};
}

void userdefine::Form_Load() {
    // ButtonPlus4 is second from the left and gets UserBlockSwatches[1], the same value as
    // DefaultUserBlockColour, so an add without a swatch click uses the default.
    chosenBlockColour_ = ButtonPlus4->faceColor();
}

void userdefine::swatchClick(platform::ButtonPlus* swatch) {
    chosenBlockColour_ = swatch->faceColor();
}

void userdefine::ButtonPlus7_Click() {
    const timetable::UserBlockEntry entry{Text1->text(), Text2->text(), Text3->text(),
                                          chosenBlockColour_};
    // The entry is checked before the search state, so a faulty entry reports its own fault even
    // while a search is filling; either refusal returns with the dialog still open and its fields
    // kept.
    if (const auto refusal = timetable::userBlockRefusal(entry)) {
        platform::show(*refusal);
        return;
    }
    if (receiver_.searchFilling()) {
        platform::show(timetable::messages::searchStillFilling());
        return;
    }
    // The code is read from the receiver at the moment of adding, and the dialog then closes with
    // accept.
    receiver_.showUserBlock(timetable::userBlockRow(entry, receiver_.nextUserBlockCode()));
    accept();
}

void userdefine::ButtonPlus8_Click() {
    reject();
}
