#pragma once

#include <QString>

namespace import {

// Where the import fetches its pages: the base addresses of the course servers, each
// without a trailing "/". They come from the optional settings file "TavelorImport.ini"
// in the data folder (one quoted address a line, in the order of the fields); an address
// that is missing there or is not an absolute http or https address takes its default.
struct ImportServers {
    QString courseServer;     // the university's course server (cn4000.jsp, cn4001.jsp)
    QString liberalArtsPages; // the liberal-arts course system, port 8989
    QString lecturePages;     // the lecture lists of the further course system, port 7080
    QString inquiryPages;     // the catalog inquiry page the import window links to

    static inline const QString FileName = QStringLiteral("TavelorImport.ini");

    static ImportServers defaults();
    static ImportServers read();
};

} // namespace import
