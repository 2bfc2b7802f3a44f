#pragma once

#include "platform/message_box.h"

#include <QString>

namespace preview {

// A message box of the course selection and its preview, shown with an OK button.
struct PanelMessage {
    QString text;
    QString title;
    platform::MsgIcon icon = platform::MsgIcon::Exclamation;

    friend bool operator==(const PanelMessage&, const PanelMessage&) = default;
};

void show(const PanelMessage& message);

namespace messages {

// A selected course whose time is undecided ("미정").
PanelMessage undecidedTime();
// A selected course whose time has no day letter or is a single character.
PanelMessage timeNotRegistered();
// A preview that could not be drawn; it asks the student to select the course again.
PanelMessage scrollWarning();

} // namespace messages
} // namespace preview
