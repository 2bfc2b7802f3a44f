#include "platform/real_http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {
namespace {

QNetworkReply* start(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest netRequest(request.url);
    netRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                            QNetworkRequest::AlwaysNetwork);
    netRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const auto& [name, value] : request.headers)
        netRequest.setRawHeader(name, value);
    if (request.method == "GET")
        return manager.get(netRequest);
    if (request.method == "POST")
        return manager.post(netRequest, request.body);
    return manager.sendCustomRequest(netRequest, request.method, request.body);
}

HttpError classify(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpError::Refused;
    case QNetworkReply::HostNotFoundError:
        return HttpError::HostNotFound;
    case QNetworkReply::TimeoutError:
        return HttpError::TimedOut;
    default:
        return HttpError::Failed;
    }
}

} // namespace

HttpResult RealHttp::send(const HttpRequest& request) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = start(manager, request);

    // One byte past the limit tells whether more came. The reply holds no more than that
    // unread, so the connection stops taking the body from the server until it is read,
    // and the reply is dropped as soon as the byte past the limit is in.
    const bool limited = request.maxBytes >= 0;
    if (limited)
        reply->setReadBufferSize(request.maxBytes + 1);
    QByteArray body;
    bool enough = false;
    bool timedOut = false;
    auto take = [&] {
        if (!limited) {
            body += reply->readAll();
            return;
        }
        if (enough)
            return;
        body += reply->read(request.maxBytes + 1 - body.size());
        if (body.size() > request.maxBytes) {
            enough = true;
            body.truncate(request.maxBytes);
            reply->abort();
        }
    };

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    limit.start(request.timeLimit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    limit.stop();
    if (!timedOut)
        take();

    HttpResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut)
        result.error = HttpError::TimedOut;
    else if (!status.isValid())
        result.error = classify(reply->error());
    if (!result.ok()) {
        result.errorText = httpErrorText(result.error);
        return result;
    }
    result.response.status = status.toInt();
    result.response.headers = reply->rawHeaderPairs();
    result.response.body = body;
    result.response.truncated = enough;
    return result;
}

} // namespace platform
