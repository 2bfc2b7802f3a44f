#pragma once

#include <QThread>
#include <QUrl>
#include <atomic>

namespace bench {

// The version page served on 127.0.0.1 the way the maker's web server serves it: a short
// text naming the running build, the product and the download page, with the headers of
// a plain static file. It runs on a thread of its own, so the window measured does none of
// the server's work; start-up reads it through the program's real HTTP.
class VersionPageServer {
public:
    VersionPageServer();
    ~VersionPageServer();
    VersionPageServer(const VersionPageServer&) = delete;
    VersionPageServer& operator=(const VersionPageServer&) = delete;

    // Empty when the server could not listen.
    QUrl url() const { return url_; }
    // The requests answered so far.
    int requests() const { return requests_; }

private:
    class Thread;
    Thread* thread_;
    QUrl url_;
    std::atomic<int> requests_{0};
};

// The data folder's web settings file with every page at its default but the version page,
// which is `versionPage`. False when it cannot be written.
bool pointVersionPageAt(const QUrl& versionPage);

} // namespace bench
