#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <utility>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    // The whole exchange must end within this; a later answer counts as none.
    std::chrono::milliseconds timeLimit{5000};
    // Stop reading after this many body bytes and drop the rest of the reply unread;
    // negative: read everything.
    qint64 maxBytes = -1;
};

// What the server answered, whatever its status: an error page is an answer too.
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    // More came than the request's byte limit: the body is only the first maxBytes bytes.
    bool truncated = false;

    // The first header of that name, compared without case; empty when there is none.
    QByteArray header(const QByteArray& name) const;
};

enum class HttpError { None, TimedOut, Refused, HostNotFound, Failed };

struct HttpResult {
    HttpError error = HttpError::None;
    QString errorText; // a sentence for the user; empty when there is no error
    HttpResponse response;

    bool ok() const { return error == HttpError::None; }
};

// Blocking HTTP requests with a time limit. User input waits while a request runs. An answer
// counts only when all of it came: one the connection cut short, or one whose body came
// compressed, fails with HttpError::Failed and hands on nothing of what came.
class Http {
public:
    virtual ~Http() = default;
    virtual HttpResult send(const HttpRequest& request) = 0;

    HttpResult get(const QUrl& url, std::chrono::milliseconds timeLimit, qint64 maxBytes = -1);
};

Http& http();
// Installs the implementation in use; returns the previous one.
std::unique_ptr<Http> setHttp(std::unique_ptr<Http> http);

// The user's text for each kind of failure.
QString httpErrorText(HttpError error);

} // namespace platform
