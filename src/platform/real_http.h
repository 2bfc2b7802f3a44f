#pragma once

#include "platform/http.h"

namespace platform {

// HTTP on QNetworkAccessManager, waited for in a local event loop that lets the network
// and timers run but holds back user input. Nothing is taken from or written to a cache, and
// bodies are asked for uncompressed.
class RealHttp final : public Http {
public:
    HttpResult send(const HttpRequest& request) override;
};

} // namespace platform
