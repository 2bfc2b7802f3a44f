/*
 * Fills each platform seam with its real implementation: message boxes, prompts, dialogs, shell,
 * network, clock and screen. Each setter is handed a new object through a unique_ptr, so the seam
 * owns it from then on.
 */
#include "platform/ui/install_real.h"

#include "platform/real_http.h"
#include "platform/real_screen_info.h"
#include "platform/real_shell.h"
#include "platform/real_system_clock.h"
#include "platform/real_tcp_connections.h"
#include "platform/ui/real_colour_dialog.h"
#include "platform/ui/real_file_dialogs.h"
#include "platform/ui/real_font_dialog.h"
#include "platform/ui/real_message_boxes.h"
#include "platform/ui/real_print_dialog.h"
#include "platform/ui/real_text_prompt.h"

namespace platform {

void installReal() {
    setMessageBoxes(std::make_unique<RealMessageBoxes>());
    setTextPrompt(std::make_unique<RealTextPrompt>());
    setFileDialogs(std::make_unique<RealFileDialogs>());
    setColourDialog(std::make_unique<RealColourDialog>());
    setFontDialog(std::make_unique<RealFontDialog>());
    // setPrintDialog returns the dialog it replaces; that result is discarded here, so the
    // previous dialog is destroyed at once.
    setPrintDialog(std::make_unique<RealPrintDialog>());
    setShell(std::make_unique<RealShell>());
    setHttp(std::make_unique<RealHttp>());
    setSystemClock(std::make_unique<RealSystemClock>());
    setTcpConnections(std::make_unique<RealTcpConnections>());
    setScreenInfo(std::make_unique<RealScreenInfo>());
}

} // namespace platform
