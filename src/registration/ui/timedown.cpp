/*
 * Builds the clock-sync dialog and wires a registration::ClockSync object into it. The object's
 * progress signal sets the status line and the bar, and its message signal is shown as a message
 * box. The start button asks the disclaimer question and starts the run only on Yes. done() stops
 * the run before the dialog ends, whichever way it is closed.
 */
#include "registration/ui/timedown.h"

#include "common/web_links.h"
#include "platform/message_box.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "registration/registration_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace texts = registration::texts;

timedown::timedown(QWidget* parent, const QString& host, quint16 port,
                   registration::ClockSyncTiming timing)
    : QDialog(parent) {
    // An empty host means the configured server; the explanation text names the same server that
    // is contacted.
    const QString server = host.isEmpty() ? weblinks::ClockSyncHost : host;
    setObjectName(QStringLiteral("timedown"));
    setWindowTitle(texts::ClockCaption);
    setFixedSize(440, 236);

    timedownframe = new QGroupBox(texts::ClockFrame, this);
    timedownframe->setObjectName(QStringLiteral("timedownframe"));
    timedownframe->setGeometry(8, 6, 424, 222);
    timedownbar = new QProgressBar(timedownframe);
    timedownbar->setObjectName(QStringLiteral("timedownbar"));
    // The bar runs from 0 to 100; QProgressBar ignores progress values outside that range.
    timedownbar->setRange(0, 100);
    timedownbar->setValue(0);
    timedownbar->setTextVisible(false);
    timedownbar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background-color: #00C000; }"));
    timedownbar->setGeometry(12, 26, 400, 18);
    Label = new QLabel(timedownframe);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setGeometry(12, 50, 400, 20);
    Label1 = new QLabel(texts::clockExplanation(server), timedownframe);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(12, 74, 400, 92);
    ButtonPlus2 = new platform::ButtonPlus(texts::ClockStart, timedownframe);
    ButtonPlus2->setObjectName(QStringLiteral("ButtonPlus2"));
    ButtonPlus2->setGeometry(12, 174, 300, 36);
    ButtonPlus1 = new platform::ButtonPlus(texts::ClockClose, timedownframe);
    ButtonPlus1->setObjectName(QStringLiteral("ButtonPlus1"));
    ButtonPlus1->setGeometry(320, 174, 92, 36);

    // Port 0 means the configured port. The sync object is a child of the dialog and is destroyed
    // with it.
    sync_ = new registration::ClockSync(server, port == 0 ? weblinks::ClockSyncPort : port, timing,
                                        this);
    connect(sync_, &registration::ClockSync::progress, this,
            [this](const QString& status, int bar) {
                Label->setText(status);
                timedownbar->setValue(bar);
            });
    connect(sync_, &registration::ClockSync::message, this,
            [](const platform::Message& message) { platform::show(message); });
    connect(ButtonPlus2, &QPushButton::clicked, this, &timedown::ButtonPlus2_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &timedown::ButtonPlus1_Click);
}

// Uses the default server, port and timing. The dialog lives on the stack, so it and its run are
// gone when exec() returns.
void timedown::showModal(QWidget* parent) {
    timedown dialog(parent);
    dialog.exec();
}

bool timedown::syncRunning() const {
    return sync_->running();
}

void timedown::ButtonPlus2_Click() {
    const platform::MsgAnswer answer =
        platform::messageBoxes().show(texts::disclaimer(), platform::MsgButtons::YesNo,
                                      platform::MsgIcon::None, texts::DisclaimerTitle);
    if (answer == platform::MsgAnswer::Yes)
        sync_->start();
}

// close() on a visible dialog ends in reject() and so in done(), which stops the run.
void timedown::ButtonPlus1_Click() {
    close();
}

void timedown::done(int result) {
    sync_->stop();
    QDialog::done(result);
}
