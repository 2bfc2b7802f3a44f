/*
 * Builds the panel messages of the favourites list, each a text, a title and an exclamation icon.
 */
#include "favourites/favourite_messages.h"

using platform::MsgIcon;
using preview::PanelMessage;

namespace favourites {
namespace messages {

PanelMessage alreadyKept() {
    return {QStringLiteral("이 강의는 이미 관심 과목에 등록되어 있습니다."),
            QStringLiteral("중복 입력 불가"), MsgIcon::Exclamation};
}

// The given reason is the whole text of the message, under a file-error title.
PanelMessage fileNotUpdated(const QString& why) {
    return {why, QStringLiteral("파일 오류"), MsgIcon::Exclamation};
}

} // namespace messages
} // namespace favourites
