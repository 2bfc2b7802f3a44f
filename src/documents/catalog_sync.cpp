#include "documents/catalog_sync.h"

#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"
#include "common/course_list_file.h"
#include "documents/catalog_reconciliation.h"
#include "documents/document_texts.h"
#include "platform/message.h"

#include <array>
#include <memory>

namespace documents {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

struct ListTexts {
    ReconciledList list;
    QString title;
    QString question;
    QString failure;
};

const ListTexts& textsFor(ReconciledList list) {
    static const ListTexts timetable{
        ReconciledList::Timetable, documenttexts::TimetableDiffersTitle,
        documenttexts::TimetableUpdateQuestion, documenttexts::TimetableCheckFailed};
    static const ListTexts favourites{
        ReconciledList::Favourites, documenttexts::FavouritesDifferTitle,
        documenttexts::FavouritesUpdateQuestion, documenttexts::FavouritesCheckFailed};
    return list == ReconciledList::Timetable ? timetable : favourites;
}

// The catalog fields one list row is compared with, by a bound course number. One statement
// serves every row of the list.
CourseLookup lookupIn(const catalog::Catalog& db) {
    std::shared_ptr<catalog::Statement> lookup = db.prepare(catalog::courseLookupQuery(QString()));
    // The statement's fields are known once it is prepared; a missing one fails the first row
    // that matches, as a lookup by name would.
    const std::array<int, 4> fields{lookup->fieldIndex(u"prof"), lookup->fieldIndex(u"fulltime"),
                                    lookup->fieldIndex(u"wheredong"), lookup->fieldIndex(u"bigo")};
    return [lookup, fields](const QString& number) -> std::optional<CatalogCourse> {
        lookup->bind({number});
        if (!lookup->step())
            return std::nullopt;
        const auto text = [&lookup](int field) {
            if (field < 0)
                throw catalog::DatabaseError("the catalog's course table lacks a field");
            return lookup->value(field).value_or(QString());
        };
        return CatalogCourse{text(fields[0]), text(fields[1]), text(fields[2]), text(fields[3])};
    };
}

template <class Row>
bool sameSemester(const catalog::CatalogStamp& catalogStamp, const QList<Row>& rows) {
    const qint64 installed = semesterStampOf(catalogStamp);
    return installed != 0 &&
           installed == courseOf(rows.first()).data[CourseListRow::SemesterStampData];
}

// Asks about the report; on OK the rows take the catalog's values.
template <class Row>
bool offerUpdate(QList<Row>& rows, const Reconciliation& found, const ListTexts& texts,
                 const platform::MessageSink& ask) {
    if (found.changeCount == 0)
        return false;
    const MsgAnswer answer = ask({found.report + QStringLiteral("\r\n") + texts.question,
                                  texts.title, MsgIcon::None, MsgButtons::OkCancel});
    if (answer != MsgAnswer::Ok)
        return false;
    rows = applyReconciliation(rows, found);
    return true;
}

// The steps both lists share; `otherSemester` decides what another semester's list gets.
template <class Row, class OtherSemester>
SyncOutcome synchronise(QList<Row>& rows, const QString& catalogFile, const ListTexts& texts,
                        const platform::MessageSink& tell, OtherSemester otherSemester) {
    SyncOutcome outcome;
    if (rows.isEmpty())
        return outcome;
    try {
        // A catalog that fails the presence test is no catalog: nothing is shown.
        const std::optional<catalog::Catalog> db = catalog::Catalog::open(catalogFile);
        if (!db)
            return outcome;
        outcome.catalogStamp = catalog::readCatalogStamp(*db);
        if (!outcome.catalogStamp) {
            tell({documenttexts::DamagedCatalog, documenttexts::FileErrorTitle});
            return outcome;
        }
        if (!sameSemester(*outcome.catalogStamp, rows)) {
            outcome.changed = otherSemester(rows);
            return outcome;
        }
        // Every lookup is made before anything changes, so a failure part way leaves the
        // rows as they were.
        QList<CourseListRow> courses;
        courses.reserve(rows.size());
        for (const Row& row : rows)
            courses.append(courseOf(row));
        const Reconciliation found = reconcile(courses, texts.list, lookupIn(*db));
        outcome.changed = offerUpdate(rows, found, texts, tell);
    } catch (const catalog::DatabaseError&) {
        tell({texts.failure, documenttexts::ProgramTitle});
    }
    return outcome;
}

} // namespace

qint64 semesterStampOf(const catalog::CatalogStamp& stamp) {
    const QString text = stamp.year + stamp.termCode();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const qint64 number = text.left(digits).toLongLong(&ok);
    return ok ? number : 0;
}

SyncOutcome syncTimetableWithCatalog(QList<courselistfile::MemoRow>& rows,
                                     const platform::MessageSink& tell,
                                     const QString& catalogFile) {
    return synchronise(rows, catalogFile, textsFor(ReconciledList::Timetable), tell,
                       [](QList<courselistfile::MemoRow>&) { return false; });
}

SyncOutcome syncFavouritesWithCatalog(QList<CourseListRow>& rows, const platform::MessageSink& tell,
                                      const QString& favouritesFile, const QString& catalogFile) {
    SyncOutcome outcome = synchronise(
        rows, catalogFile, textsFor(ReconciledList::Favourites), tell,
        [&](QList<CourseListRow>& list) {
            if (tell({documenttexts::OtherSemesterFavourites, documenttexts::ProgramTitle,
                      MsgIcon::None, MsgButtons::OkCancel}) != MsgAnswer::Ok)
                return false;
            list.clear();
            return true;
        });
    // An emptied list must not come back from the old file at the next start.
    if (outcome.changed && rows.isEmpty())
        courselistfile::forget(favouritesFile);
    return outcome;
}

} // namespace documents
