/*
 * Keeps the HTTP implementation in a seam slot paired with NoHttp, whose send hands the URL to
 * refuseUninstalled. Next to the slot sit the non-virtual helpers: header lookup, a GET shortcut
 * over send, and the user text for each error.
 */
#include "platform/http.h"

#include "platform/seam_slot.h"

namespace platform {
namespace {

class NoHttp final : public Http {
public:
    HttpResult send(const HttpRequest& request) override {
        refuseUninstalled("HTTP request to " + request.url.toString().toStdString());
    }
};

using Slot = SeamSlot<Http, NoHttp>;

} // namespace

QByteArray HttpResponse::header(const QByteArray& name) const {
    // The first match wins; an empty result cannot tell a missing header from one sent with an
    // empty value.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The request keeps its defaults otherwise: method GET, no headers, no body.
HttpResult Http::get(const QUrl& url, std::chrono::milliseconds timeLimit, qint64 maxBytes) {
    HttpRequest request;
    request.url = url;
    request.timeLimit = timeLimit;
    request.maxBytes = maxBytes;
    return send(request);
}

Http& http() {
    return Slot::get();
}

std::unique_ptr<Http> setHttp(std::unique_ptr<Http> next) {
    return Slot::replace(std::move(next));
}

// None gives empty text, as HttpResult's errorText requires; Failed and any value not listed fall
// through to the general sentence.
QString httpErrorText(HttpError error) {
    switch (error) {
    case HttpError::None:
        return {};
    case HttpError::TimedOut:
        return QStringLiteral("서버가 제한 시간 안에 응답하지 않았습니다.");
    case HttpError::Refused:
        return QStringLiteral("서버가 접속을 거부했습니다.");
    case HttpError::HostNotFound:
        return QStringLiteral("서버를 찾을 수 없습니다.");
    case HttpError::Failed:
        break;
    }
    return QStringLiteral("서버와 통신하지 못했습니다.");
}

} // namespace platform
