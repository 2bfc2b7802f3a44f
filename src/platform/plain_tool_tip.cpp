/*
 * Escapes text Qt might take for markup so it shows literally, spaces and breaks kept.
 */
#include "platform/plain_tool_tip.h"

#include <QTextDocument>

namespace platform {

QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace platform
