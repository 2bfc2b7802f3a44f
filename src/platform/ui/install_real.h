#pragma once

namespace platform {

// Installs the real implementation of every seam (message boxes, dialogs, shell,
// network, clock, screen). Tests install their scripted doubles instead.
void installReal();

} // namespace platform
