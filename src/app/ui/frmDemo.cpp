#include "app/ui/frmDemo.h"

#include "app/ui/status_strip.h"
#include "app/window_title.h"
#include "platform/ui/message_show.h"
#include "platform/ui/window_registry.h"

#include <QVBoxLayout>

frmDemo::frmDemo(WindowRegistry& windows, QWidget* parent)
    : QMainWindow(parent), m_windows(windows) {
    timetableSession.setTell(platform::show);
    setObjectName(QStringLiteral("frmDemo"));
    setWindowTitle(windowtitle::DesignCaption);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(8.25);
    setFont(windowFont);

    // The content: a canvas whose controls sit at fixed pixel positions, and the status
    // strip docked below it over the full width.
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_canvas = new QWidget(content);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    column->addWidget(m_canvas, 1);
    setCentralWidget(content);

    createMenus();
    createListTabs();
    createTimetable();
    createOptions();
    createTimetableControls();
    createPrintCommand();
    createEditingActions();
    createStatusStrip();
    column->addWidget(picStatus);
    applyGridDesign();
    createSearch();
    createLookupMenus();
    createCommunitySearch();
    wireDialogs();

    // The design size, until start-up lays the window out for the screen.
    resize(app::DesignClientWidthPx, 700 + menuHeight());
}

frmDemo::~frmDemo() {
    m_windows.clear();
}

void frmDemo::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}
