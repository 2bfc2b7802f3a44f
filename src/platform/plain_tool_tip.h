#pragma once

#include <QString>

namespace platform {

// A tool tip that shows `text` exactly as typed. Qt reads a tool tip as rich text when it
// looks like markup, so a course name such as `<img src="/dev/zero">` would otherwise be
// drawn as an image and make Qt read that file; such a text is escaped into markup that
// shows it letter for letter, keeping its spaces and line breaks. Any other text is
// returned as it is.
QString plainToolTip(const QString& text);

} // namespace platform
