/*
 * Answers the program's HTTP requests from a script. The forwarder passes each request to answer,
 * which records it, takes the next queued result and cuts the body to the request's byte limit.
 */
#include "support/scripted_http.h"

namespace testsupport {

using platform::HttpError;
using platform::HttpResult;

class ScriptedHttp::Forwarder final : public platform::Http {
public:
    explicit Forwarder(ScriptedHttp& owner) : owner_(owner) {}
    HttpResult send(const platform::HttpRequest& request) override {
        return owner_.answer(request);
    }

private:
    ScriptedHttp& owner_;
};

ScriptedHttp::ScriptedHttp() : install_(platform::setHttp, std::make_unique<Forwarder>(*this)) {}

ScriptedHttp& ScriptedHttp::expectResponse(const QByteArray& body, int status,
                                           const platform::HttpHeaders& headers) {
    HttpResult result;
    result.response = {status, headers, body};
    answers_.push(result);
    return *this;
}

ScriptedHttp& ScriptedHttp::expectError(HttpError error, const QString& errorText) {
    HttpResult result;
    result.error = error;
    result.errorText = errorText.isEmpty() ? platform::httpErrorText(error) : errorText;
    answers_.push(result);
    return *this;
}

HttpResult ScriptedHttp::answer(const platform::HttpRequest& request) {
    calls_.push_back(request);
    std::optional<HttpResult> result = answers_.next(
        QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), request.url.toString()));
    // With no queued result, the request fails with HttpError::Failed and its standard text.
    if (!result) {
        HttpResult unreachable;
        unreachable.error = HttpError::Failed;
        unreachable.errorText = platform::httpErrorText(HttpError::Failed);
        return unreachable;
    }
    // A negative limit skips the cut. With limit 4, a 10-byte body keeps its first 4 bytes and is
    // marked truncated, while a body of exactly 4 bytes is left unmarked.
    if (request.maxBytes >= 0 && result->response.body.size() > request.maxBytes) {
        result->response.body.truncate(request.maxBytes);
        result->response.truncated = true;
    }
    return *result;
}

} // namespace testsupport
