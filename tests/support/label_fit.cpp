/*
 * Checks each visible direct child label: it must be tall and wide enough for its text, judged by
 * its wrap mode, and must overlap no other visible direct child, other labels included.
 */
#include "support/label_fit.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace testsupport {

void expectLabelsFitClearOfControls(const QWidget& container) {
    const QList<QWidget*> controls = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : container.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(&container))
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            // No piece it cannot break runs past its edge.
            EXPECT_LE(label->minimumSizeHint().width(), label->width());
        } else {
            EXPECT_LE(label->sizeHint().height(), label->height());
            EXPECT_LE(label->sizeHint().width(), label->width());
        }
        for (const QWidget* other : controls) {
            if (other != label && other->isVisibleTo(&container)) {
                // The geometries can be compared as they are because all direct children share the
                // container's coordinates.
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
}

} // namespace testsupport
