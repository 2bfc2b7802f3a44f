#include "documents/ui/print_faces.h"

#include <QFont>
#include <QStringList>

namespace printpage {

void installKoreanFaces() {
    // The first installed family of each list is taken; the later ones stand in for a
    // machine that lacks it.
    const QStringList modern{QStringLiteral("NanumBarunGothic"), QStringLiteral("NanumSquare"),
                             QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumGothic")};
    const QStringList classic{QStringLiteral("NanumGothic"), QStringLiteral("UnDotum"),
                              QStringLiteral("Noto Sans CJK KR")};
    QFont::insertSubstitutions(QStringLiteral("맑은 고딕"), modern);
    QFont::insertSubstitutions(QStringLiteral("돋움"), classic);
    QFont::insertSubstitutions(QStringLiteral("굴림"), classic);
}

} // namespace printpage
