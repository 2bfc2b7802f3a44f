#pragma once

#include "platform/message.h"

#include <QString>

namespace preview {

// A message box of the course selection and its preview, shown with an OK button.
using PanelMessage = platform::Message;

namespace messages {

// A selected course whose time is undecided ("미정").
PanelMessage undecidedTime();
// A selected course whose time has no day letter or is a single character.
PanelMessage timeNotRegistered();
// A preview that could not be drawn; it asks the student to select the course again.
PanelMessage scrollWarning();

} // namespace messages
} // namespace preview
