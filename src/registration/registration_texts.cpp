#include "registration/registration_texts.h"

#include <QStringList>

namespace registration::texts {

QString clockExplanation(const QString& host) {
    return QStringLiteral(" 이 프로그램은 HTTP 요청을 ") + host +
           QStringLiteral(" 서버로 보내 돌려받는 회신에 들어 있는 서버에서의 발송 시각을 기초로 "
                          "합니다. 따라서 인터넷 환경에 따라 오차가 얼마든지 발생할 수 있으며 "
                          "(특히 접속이 원활하지 않을 때), 정확성을 보장할 수 없습니다. 이 기능의 "
                          "사용에 따르는 모든 책임은 사용자에게 있습니다. 동의하실 때에만 사용해 "
                          "주세요.");
}

QString disclaimer() {
    return QStringList{
        QStringLiteral(
            "이 기능은 사용자 PC의 시스템 시각을 변경합니다. 수강신청 서버와의 접속 환경에 따라"),
        QStringLiteral("얼마든지 오차가 발생할 수 있습니다. 이를 유의해 주십시오."),
        QString(),
        QStringLiteral("이 기능의 사용에 따르는 모든 책임은 사용자 본인의 책임이며, 이에 "
                       "동의하신다면 예(Y)를,"),
        QStringLiteral("동의하지 않으신다면 아니오(N)를 선택해 주십시오."),
        QString(),
        QString(),
        QStringLiteral("※ 또한, 이 기능을 통해 얻은 시스템 시각이 실제 수강신청 기준 시각인지는 알 "
                       "수 없으므로"),
        QStringLiteral("단순히 이런 것도 있다는 수준의 단순한 참고로만 활용해 주세요."),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace registration::texts
