#pragma once

#include "common/course_record.h"
#include "import/import_choices.h"
#include "import/import_texts.h"
#include "support/data_folder_scope.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_system_clock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace import {

// A message as its title and text in failure messages.
inline void PrintTo(const ImportMessage& message, std::ostream* out) {
    *out << '[' << message.title.toStdString() << "] " << message.text.toStdString();
}

} // namespace import

namespace importtest {

// A fresh data folder with an empty installed catalog, and message boxes that must be
// scripted.
struct CatalogFolder {
    CatalogFolder();

    testsupport::DataFolderScope folder;
    testsupport::ScriptedMessageBoxes boxes;
    // Load records are stamped 2014-02-20 오전 10:00:00.
    testsupport::ScriptedSystemClock clock;
};

// The courses of the installed catalog in table order, Null fields as null texts.
std::vector<CourseRecord> storedCourses();
// The load records of the installed catalog in table order: the `log` text and the time.
std::vector<std::pair<QString, QString>> storedLoadRecords();

// A course record from its 20 fields in table order.
CourseRecord course(std::initializer_list<QString> fields);

// Writes code page 949 text to a file of the data folder.
void writeDataFile(const QString& name, const QString& text);

// The year, term, campus and track of most tests: 2009, term 1, 모랜, 비공학계열.
import::ImportChoices firstTerm2009();

} // namespace importtest
