#pragma once

class QWidget;

namespace testsupport {

// Expects every label directly inside `container` to have the height and the width its text
// needs (wrapped, its widest unbreakable piece), and to overlap none of the container's other
// controls.
void expectLabelsFitClearOfControls(const QWidget& container);

} // namespace testsupport
