/*
 * Serves the version page from a thread of its own and writes web settings pointing at it. The
 * constructor starts a Thread and waits on a semaphore until the thread reports its port. The
 * thread's LoopbackHttpServer answers every request with the same reply and counts it. The
 * destructor quits the thread's event loop and joins it. pointVersionPageAt() writes every default
 * web link with the version page replaced.
 */
#include "window/version_page_server.h"

#include "app/version_check.h"
#include "common/data_folder.h"
#include "common/sequential_file.h"
#include "common/web_links.h"
#include "support/loopback_http_server.h"

#include <QSemaphore>

namespace bench {

namespace {

QByteArray versionPageReply() {
    const QByteArray body = QByteArray::number(app::OwnBuild) + " Tavelor " +
                            weblinks::MakerAddress.toUtf8() + "/tavelor/download.html\r\n";
    return testsupport::LoopbackHttpServer::reply(
        "200 OK", body,
        "Content-Type: text/plain\r\nLast-Modified: Fri, 07 Mar 2014 09:00:00 GMT\r\n"
        "Accept-Ranges: bytes\r\n");
}

} // namespace

class VersionPageServer::Thread : public QThread {
public:
    explicit Thread(std::atomic<int>& requests) : requests_(requests) {}

    // Waits until the server listens; its port, 0 when it could not.
    quint16 waitForPort() {
        listening_.acquire();
        return port_;
    }

protected:
    void run() override {
        testsupport::LoopbackHttpServer server;
        const QByteArray reply = versionPageReply();
        // Ignores the request and counts it in the atomic shared with VersionPageServer, which the
        // main thread reads while this thread runs.
        server.setResponder([this, reply](const QByteArray&) {
            ++requests_;
            return testsupport::LoopbackHttpServer::Reply{reply};
        });
        // port_ is written before the release, so waitForPort() reads it only after it is set; 0
        // stands for a server that could not listen.
        port_ = server.listening() ? server.port() : 0;
        listening_.release();
        exec();
    }

private:
    std::atomic<int>& requests_;
    QSemaphore listening_;
    quint16 port_ = 0;
};

VersionPageServer::VersionPageServer() : thread_(new Thread(requests_)) {
    thread_->start();
    // A port of 0 leaves url_ empty, which is how callers learn the server failed.
    if (const quint16 port = thread_->waitForPort())
        url_ = QUrl(QStringLiteral("http://127.0.0.1:%1/tavelor/version.txt").arg(port));
}

VersionPageServer::~VersionPageServer() {
    thread_->quit();
    thread_->wait();
    delete thread_;
}

bool pointVersionPageAt(const QUrl& versionPage) {
    weblinks::WebLinks links = weblinks::WebLinks::defaults();
    links.versionPage = versionPage;
    SequentialWriter file;
    for (const QUrl* page : {&links.makerSite, &links.versionPage, &links.university,
                             &links.classPortal, &links.mainCampusMap, &links.moraenCampusMap,
                             &links.communitySite, &links.advertSite, &links.communitySearch})
        file.text(page->toString());
    return file.save(datafolder::file(weblinks::WebLinks::FileName));
}

} // namespace bench
