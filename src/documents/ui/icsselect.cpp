/*
 * Builds the semester dates dialog in code at fixed positions and then drives it. Choosing a
 * semester fills the six date boxes from semesterdates::propose for the year of the given date.
 * The button pads the boxes, writes the padded text back and accepts only when
 * semesterdates::confirm returns dates. ask builds the dialog with the system clock's date, runs
 * it modally and returns result(), which stays nullopt if the dialog closes any other way.
 */
#include "documents/ui/icsselect.h"

#include "documents/document_texts.h"
#include "documents/export_texts.h"
#include "platform/system_clock.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using semesterdates::Semester;

using controls::named;

icsselect::icsselect(const QString& mainWindowTitle, const QDate& today, QWidget* parent)
    : QDialog(parent), year_(today.year()) {
    setWindowTitle(exporttexts::SemesterDatesCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(289, 241);

    std::array<QRadioButton**, 4> options{&Option1, &Option2, &Option3, &Option4};
    const char* const optionNames[] = {"Option1", "Option2", "Option3", "Option4"};
    for (int i = 0; i < 4; ++i) {
        // Option i stands for AllSemesters[i], and the preselection below indexes the buttons by
        // the Semester value, so it picks the right button only if each Semester equals its
        // position in AllSemesters.
        const Semester semester = semesterdates::AllSemesters.at(std::size_t(i));
        QRadioButton* option = named(new QRadioButton(semesterdates::caption(semester), this),
                                     optionNames[i], QRect(8, 8 + 32 * i, 273, 25));
        // Reacting only when a button turns on means a switch of semester fills the boxes once,
        // not again as the previous button turns off.
        connect(option, &QRadioButton::toggled, this, [this, semester](bool on) {
            if (on)
                chooseSemester(semester);
        });
        *options.at(std::size_t(i)) = option;
    }

    std::array<QLineEdit**, 6> texts{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    const char* const textNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    const char* const labelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const char* const labelTexts[] = {"년", "월", "일 시작", "년", "월", "일 종료"};
    const int lefts[] = {16, 104, 184};
    const int widths[] = {49, 41, 41};
    const int labelLefts[] = {72, 152, 232};
    for (int i = 0; i < 6; ++i) {
        // Boxes 0 to 2 form the start row at 136 and boxes 3 to 5 the end row at 168; i % 3 picks
        // year, month or day, so box 4 is the end month at left 104, width 41, with its label at
        // 152.
        const int top = i < 3 ? 136 : 168;
        const int place = i % 3;
        *texts.at(std::size_t(i)) =
            named(new QLineEdit(this), textNames[i], QRect(lefts[place], top, widths[place], 25));
        named(new QLabel(QString::fromUtf8(labelTexts[i]), this), labelNames[i],
              QRect(labelLefts[place], top + 8, 60, 17));
    }

    ButtonPlus1 = controls::button(this, "ButtonPlus1", QStringLiteral("일정 변환 학기 선택"),
                                   QRect(16, 200, 257, 33));
    connect(ButtonPlus1, &QPushButton::clicked, this, &icsselect::ButtonPlus1_Click);

    // Checking the button fires toggled, so the semester's dates are proposed before the dialog
    // first shows; a title naming no semester leaves all four buttons unticked and the boxes
    // empty.
    if (const std::optional<Semester> titled = semesterdates::fromWindowTitle(mainWindowTitle)) {
        const std::array<QRadioButton*, 4> all{Option1, Option2, Option3, Option4};
        all.at(std::size_t(*titled))->setChecked(true);
    }
}

std::optional<semesterdates::SemesterDates> icsselect::ask(const QString& mainWindowTitle,
                                                           QWidget* parent) {
    icsselect dialog(mainWindowTitle, platform::systemClock().now().date(), parent);
    dialog.exec();
    return dialog.result();
}

std::array<QLineEdit*, 6> icsselect::textBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6};
}

semesterdates::DateBoxes icsselect::boxTexts() const {
    semesterdates::DateBoxes boxes;
    const std::array<QLineEdit*, 6> texts = textBoxes();
    for (std::size_t i = 0; i < texts.size(); ++i)
        boxes.at(i) = texts.at(i)->text();
    return boxes;
}

void icsselect::showBoxes(const semesterdates::DateBoxes& boxes) {
    const std::array<QLineEdit*, 6> texts = textBoxes();
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts.at(i)->setText(boxes.at(i));
}

// Whatever the student typed before is replaced by the semester's proposal.
void icsselect::chooseSemester(Semester semester) {
    semester_ = semesterdates::caption(semester);
    showBoxes(semesterdates::propose(semester, year_));
}

void icsselect::ButtonPlus1_Click() {
    // chooseSemester is the only place that sets semester_, so it is empty exactly while no option
    // has been ticked.
    if (semester_.isEmpty()) {
        platform::msgBox(exporttexts::NoSemester, platform::MsgIcon::Exclamation,
                         exporttexts::NoSemesterTitle);
        return;
    }
    const semesterdates::DateBoxes boxes = semesterdates::padded(boxTexts());
    // The padded text is shown before confirming, so the student sees what was checked even when
    // it is refused.
    showBoxes(boxes);
    const semesterdates::Confirmation confirmed = semesterdates::confirm(semester_, boxes);
    if (!confirmed.dates) {
        platform::msgBox(confirmed.refusal, platform::MsgIcon::Exclamation,
                         documenttexts::InputErrorTitle);
        return;
    }
    result_ = confirmed.dates;
    accept();
}
