#pragma once

#include "app/ui/frmDemo.h"
#include "documents_fixture.h"
#include "support/started_main_window.h"

namespace documentstest {

// The main window after its start-up, with the dialogs and boxes scripted. Without an
// installed catalog the first-run question is answered No (the options' default answers).
// Block colours are always the first palette colour still free; courses added get the stamp
// of the first semester of 2014.
class Window : public testsupport::StartedMainWindow {
public:
    explicit Window(testsupport::MainWindowStart start = {});
};

// The row as the only search result, selected with a click and added with the add button.
void addByButton(frmDemo& w, const CourseListRow& row);

} // namespace documentstest
