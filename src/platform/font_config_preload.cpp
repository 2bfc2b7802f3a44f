/*
 * Starts fontconfig's FcInit on a worker thread at construction; wait() and the destructor join
 * it, so the object never outlives the thread.
 */
#include "platform/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontConfigPreload::FontConfigPreload() : worker_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (worker_.joinable())
        worker_.join();
}

} // namespace platform
