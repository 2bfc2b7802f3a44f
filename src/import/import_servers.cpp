/*
 * Reads the import's server addresses. It starts from the defaults, and each of the settings
 * file's first four texts that is a web address replaces its field.
 */
#include "import/import_servers.h"

#include "common/data_folder.h"
#include "common/sequential_file.h"
#include "common/web_links.h"
#include "platform/shell.h"

#include <QUrl>
#include <array>

namespace import {

ImportServers ImportServers::defaults() {
    return {QStringLiteral("http://sugang.example.com"),
            QStringLiteral("http://pelm.example.com:8989"),
            QStringLiteral("http://lecture.example.com:7080"),
            QStringLiteral("http://edu9.example.com")};
}

ImportServers ImportServers::read() {
    ImportServers servers = defaults();
    const SequentialReader file = SequentialReader::fromFile(datafolder::file(FileName));
    const std::array<QString*, 4> fields = {&servers.courseServer, &servers.liberalArtsPages,
                                            &servers.lecturePages, &servers.inquiryPages};
    // Entry i of the file goes to fields[i]; a missing or invalid entry skips only that field.
    for (int i = 0; i < int(fields.size()); ++i) {
        const auto value = file.text(i);
        if (!value || !weblinks::isWebAddress(QUrl(*value)))
            continue;
        QString address = *value;
        while (address.endsWith(QLatin1Char('/')))
            address.chop(1);
        *fields[size_t(i)] = address;
    }
    return servers;
}

} // namespace import
