#include "search/first_search_warm_up.h"

#include "catalog/database_error.h"
#include "search/area_filter.h"
#include "search/course_search_query.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

namespace search {

namespace {

const QEvent::Type SliceEvent = QEvent::Type(QEvent::registerEventType());

// Characters drawn in one go: a few dozen glyphs take well under a slice.
constexpr int CharactersAtOnce = 24;

// The rows held while the catalog is read: the heap of a list about this long is there for
// the first search, and dropping them when a search stops the warm-up stays short. Rows past
// them are read and dropped at once.
constexpr size_t HeldRows = 10000;

} // namespace

FirstSearchWarmUp::FirstSearchWarmUp(const QString& catalogPath, const QFont& listFont,
                                     QObject* parent)
    : QObject(parent), catalogPath_(catalogPath), font_(listFont) {}

void FirstSearchWarmUp::start() {
    if (started_ || !isRunning())
        return;
    started_ = true;
    postSlice();
}

void FirstSearchWarmUp::stop() {
    if (isRunning())
        end();
}

void FirstSearchWarmUp::postSlice() {
    QCoreApplication::postEvent(this, new QEvent(SliceEvent), Qt::LowEventPriority);
}

bool FirstSearchWarmUp::event(QEvent* event) {
    if (event->type() != SliceEvent)
        return QObject::event(event);
    if (runSlice())
        postSlice();
    return true;
}

bool FirstSearchWarmUp::runSlice() {
    if (!isRunning())
        return false;
    const auto until = std::chrono::steady_clock::now() + sliceTime;
    try {
        switch (step_) {
        case Step::Cursor:
            makeWaitCursor();
            step_ = Step::OpenCatalog;
            break;
        case Step::OpenCatalog:
            openCatalog();
            break;
        case Step::ReadRows:
            readRows(until);
            break;
        case Step::Glyphs:
            drawGlyphs(until);
            if (drawn_ >= characters_.size())
                step_ = Step::Done;
            break;
        case Step::Done:
            break;
        }
    } catch (const catalog::DatabaseError&) {
        // The search meets the same failure and says so.
        step_ = Step::Glyphs;
    }
    if (step_ == Step::Done) {
        end();
        return false;
    }
    return true;
}

// The window system makes a cursor the first time a window shows it, reading its cursor
// theme from disk; the cursor is kept for every window after. A window of our own that is
// never shown takes it, so no window on the screen changes its cursor.
void FirstSearchWarmUp::makeWaitCursor() {
    QWindow unseen;
    unseen.create();
    unseen.setCursor(Qt::WaitCursor);
}

void FirstSearchWarmUp::openCatalog() {
    db_ = catalog::Catalog::open(catalogPath_);
    if (!db_) {
        step_ = Step::Glyphs;
        return;
    }
    SearchOptions wholeCatalog;
    wholeCatalog.areaText = wholeCatalogAreaText();
    rows_ = db_->run(areaSearchQuery(wholeCatalog).query.query);
    reader_.emplace(*rows_);
    step_ = Step::ReadRows;
}

void FirstSearchWarmUp::readRows(const std::chrono::steady_clock::time_point& until) {
    // The characters met so far are drawn first: a search that comes before the whole
    // catalog is read still finds the glyphs of the rows read.
    drawGlyphs(until);
    while (std::chrono::steady_clock::now() < until) {
        if (rows_->eof()) {
            rows_.reset();
            db_.reset();
            step_ = Step::Glyphs;
            return;
        }
        platform::PackedRow row = reader_->read(*rows_);
        noteCharacters(row);
        if (held_.size() < HeldRows)
            held_.push_back(std::move(row));
        rows_->moveNext();
        ++rowsRead_;
    }
}

void FirstSearchWarmUp::noteCharacters(const platform::PackedRow& row) {
    for (int cell = 0; cell < row.cellCount(); ++cell) {
        const QByteArrayView utf8 = row.cellUtf8(cell);
        for (const QChar c : QString::fromUtf8(utf8)) {
            if (c.isSpace() || seen_.test(c.unicode()))
                continue;
            seen_.set(c.unicode());
            characters_.append(c);
        }
    }
}

void FirstSearchWarmUp::drawGlyphs(const std::chrono::steady_clock::time_point& until) {
    if (drawn_ >= characters_.size())
        return;
    if (canvas_.isNull())
        canvas_ = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas_);
    painter.setFont(font_);
    do {
        const QString some = characters_.mid(drawn_, CharactersAtOnce);
        painter.drawText(QPointF(0, 12), some);
        drawn_ += int(some.size());
    } while (drawn_ < characters_.size() && std::chrono::steady_clock::now() < until);
}

void FirstSearchWarmUp::end() {
    step_ = Step::Done;
    reader_.reset();
    rows_.reset();
    db_.reset();
    held_ = {};
    characters_.clear();
    canvas_ = QImage();
    emit finished();
}

} // namespace search
