#pragma once

#include "registration/clock_sync.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace platform {
class ButtonPlus;
}

// The clock-sync dialog: behind a disclaimer question, its start button sets the PC's
// clock from the course-registration server's answers (registration::ClockSync) and shows
// the progress in its status line and bar. Closing it in the middle of a run drops the run.
class timedown : public QDialog {
    Q_OBJECT
public:
    // The server is the setting's unless given (tests point it at a loopback server).
    explicit timedown(QWidget* parent = nullptr, const QString& host = QString(), quint16 port = 0,
                      registration::ClockSyncTiming timing = {});

    // Opens a fresh dialog, modal, and returns when it is closed.
    static void showModal(QWidget* parent = nullptr);

    // Whether a run is going on.
    bool syncRunning() const;

    // However the dialog ends (close button, window frame, Esc), the run ends with it.
    void done(int result) override;

private:
    void ButtonPlus2_Click();
    void ButtonPlus1_Click();

    QGroupBox* timedownframe = nullptr;
    QProgressBar* timedownbar = nullptr;
    QLabel* Label = nullptr;                     // status line
    QLabel* Label1 = nullptr;                    // explanation
    platform::ButtonPlus* ButtonPlus2 = nullptr; // start
    platform::ButtonPlus* ButtonPlus1 = nullptr; // close
    registration::ClockSync* sync_ = nullptr;
};
