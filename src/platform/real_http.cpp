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
    // The body is asked for as the server holds it. A compressed body would be expanded on
    // the way in and taken for whole however much of it came; as it is, the connection tells
    // a body cut short.
    netRequest.setRawHeader("Accept-Encoding", "identity");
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

// An answer with an error status is reported as an error of the reply too: one of the
// content, server or protocol-operation errors (or, for status 407, the proxy's). Any other
// error means the answer did not come whole.
bool errorOfTheStatus(QNetworkReply::NetworkError error, int status) {
    if (status < 400)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           error == QNetworkReply::ProxyAuthenticationRequiredError;
}

// Whether all of the answer came, in a form its body can be read in. The length is checked
// here too: the network layer does not always report a connection closed before it.
bool cameWhole(const QNetworkReply& reply, int status, const QByteArray& body) {
    const QNetworkReply::NetworkError error = reply.error();
    if (error != QNetworkReply::NoError && !errorOfTheStatus(error, status))
        return false;
    bool announced = false;
    const qint64 length = reply.rawHeader("Content-Length").trimmed().toLongLong(&announced);
    if (announced && body.size() < length)
        return false;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed();
    return encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0;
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
    else if (!enough && !cameWhole(*reply, status.toInt(), body))
        result.error = HttpError::Failed;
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
