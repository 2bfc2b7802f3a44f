#pragma once

class QMessageBox;

namespace platform {

// A text taller than the screen would push a message box's buttons off it: such a text is
// put into a scrolling area that leaves room for the buttons. Shorter texts stay as they are.
void fitMessageBoxToScreen(QMessageBox& box);

} // namespace platform
