#include "platform/ui/install_real.h"

#include "platform/ui/real_message_boxes.h"

namespace platform {

void installReal() { setMessageBoxes(std::make_unique<RealMessageBoxes>()); }

} // namespace platform
