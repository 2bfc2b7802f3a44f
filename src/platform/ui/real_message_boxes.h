#pragma once

#include "platform/message_box.h"

#include <memory>

class QMessageBox;

namespace platform {

// Message boxes on QMessageBox, with Korean button texts.
class RealMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override;
};

// The box show() runs, built but not yet shown. Its text is always plain text: texts
// often carry names from files, the catalog or the user, and as rich text a name such as
// `<img src="/dev/zero">` would make the box load that "image".
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                            const QString& title);

} // namespace platform
