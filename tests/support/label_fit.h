#pragma once

class QWidget;

namespace testsupport {

// Expects every label directly inside `container` to have the height (and, unwrapped, the
// width) its text needs, and to overlap none of the container's other controls.
void expectLabelsFitClearOfControls(const QWidget& container);

} // namespace testsupport
