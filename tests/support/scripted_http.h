#pragma once

#include "platform/http.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

// Stands in for HTTP while it lives: each request is recorded and answered with the next
// scripted response or failure. Like the real one, a response body is cut at the
// request's byte limit, and marked as cut. An unexpected request fails the test and fails as
// unreachable.
//
//     ScriptedHttp web;
//     web.expectResponse("1150 Tavelor https://example.com/get");
//     web.expectError(platform::HttpError::TimedOut);
class ScriptedHttp {
public:
    ScriptedHttp();

    ScriptedHttp& expectResponse(const QByteArray& body, int status = 200,
                                 const platform::HttpHeaders& headers = {});
    // `errorText` empty: the program's own text for that kind of failure.
    ScriptedHttp& expectError(platform::HttpError error, const QString& errorText = QString());
    const std::vector<platform::HttpRequest>& calls() const { return calls_; }

private:
    class Forwarder;
    platform::HttpResult answer(const platform::HttpRequest& request);

    AnswerQueue<platform::HttpResult> answers_{"HTTP request"};
    std::vector<platform::HttpRequest> calls_;
    SeamInstall<platform::Http> install_;
};

} // namespace testsupport
