/*
 * Turns a failed date-shape test into a Korean exclamation message asking the user to set the
 * system's regional format to Korean; a passing text gives nothing.
 */
#include "catalog/date_format_check.h"

#include "common/local_date_text.h"

namespace catalog {

std::optional<platform::Message> dateFormatWarning(const QString& dateText) {
    if (isLocalDateText(dateText))
        return std::nullopt;
    return platform::Message{
        QStringLiteral("시스템 시각이 한국어 표시(YYYY-MM-DD)로 설정되어 있지 "
                       "않습니다!\r\n\r\n시스템 시각 표시가 한국어로 이루어지지 "
                       "않은 경우 오류가 발생할 것입니다.\r\n\r\n제어판에서 [국가 및 "
                       "언어 옵션]을 한국어로 설정해 주세요."),
        QStringLiteral("Tavelor - 경고!"), platform::MsgIcon::Exclamation};
}

} // namespace catalog
