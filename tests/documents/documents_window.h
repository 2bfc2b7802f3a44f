#pragma once

#include "app/ui/frmDemo.h"
#include "documents_fixture.h"
#include "platform/ui/window_registry.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_screen_info.h"
#include "support/scripted_system_clock.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace documentstest {

// The main window after its start-up, with the dialogs and boxes scripted. Without an
// installed catalog the first-run question is answered No. Block colours are always the
// first palette colour still free; courses added get the stamp of the first semester of 2014.
class Window {
public:
    struct Start {
        QStringList arguments;
        // Answers for the boxes start-up shows after the first-run question, in order.
        QList<platform::MsgAnswer> answers;
        bool catalogInstalled = false;
        // Runs in the test's data folder before start-up (files to find there).
        std::function<void()> prepare;
    };

    Window();
    explicit Window(const Start& start);

    frmDemo& operator*() const { return *w; }
    frmDemo* operator->() const { return w.get(); }

    DataFolderScope folder;
    testsupport::ScriptedScreenInfo screen;
    testsupport::ScriptedSystemClock clock;
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedFileDialogs dialogs;
    WindowRegistry windows;
    std::unique_ptr<frmDemo> w;
    bool started = false;
};

// The row as the only search result, selected with a click and added with the add button.
void addByButton(frmDemo& w, const CourseListRow& row);

} // namespace documentstest
