/*
 * Builds the catalog, links and help menus and wires the advert and syllabus buttons, sending each
 * menu click to its handler as the item's index. addItems names each action after its menu and
 * index and has its trigger pass that index on, and each handler switches on it, ignoring indices
 * it does not know. The links menu takes its items from the web links read once when it is built,
 * while its click reads the links again to find the page.
 */
#include "app/ui/frmDemo.h"

#include "app/course_lookups.h"
#include "app/links_menu.h"
#include "app/ui/community_search_button.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/help_windows.h"
#include "app/ui/usersetup.h"
#include "app/version_check.h"
#include "common/web_links.h"
#include "import/import_servers.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/window_registry.h"
#include "registration/ui/timedown.h"
#include "timetable/list_menus.h"

#include <QLabel>
#include <QMenu>

// The catalog, links and help menus, the advert, the syllabus and community buttons and the
// settings dialog. Every menu item has a fixed index, as other parts of the program call the
// handlers by index; the gaps have no item.

namespace {

// Index 5 of the catalog menu and index 2 of the help menu are separators, so no handler case
// matches them.
enum CatalogItem { WizardItem = 0, UserBlockItem = 3, StatusItem = 4, LookupItem = 6 };
enum HelpItem { HowToItem = 0, UpdateItem = 1, AboutItem = 3 };

// The index is not the action's position in the menu: it is what the click handler receives and
// what the object name ends with.
struct MenuItem {
    int index;
    QString caption; // "-" for a separator
    QKeySequence shortcut;
};

// Separators get an object name, the empty shortcut and a trigger connection too. With the menu as
// the connection's context, the connection ends when the menu is destroyed. For example, menu name
// "mnuhelp" and index 3 give the object name "mnuhelp_3".
void addItems(QMenu& menu, const QString& name, const QList<MenuItem>& items,
              const std::function<void(int)>& click) {
    for (const MenuItem& item : items) {
        QAction* action =
            item.caption == QLatin1String("-") ? menu.addSeparator() : menu.addAction(item.caption);
        action->setObjectName(QStringLiteral("%1_%2").arg(name).arg(item.index));
        action->setShortcut(item.shortcut);
        QObject::connect(action, &QAction::triggered, &menu,
                         [click, index = item.index] { click(index); });
    }
}

} // namespace

void frmDemo::createLookupMenus() {
    addItems(*mnuSugangTOP, QStringLiteral("mnusugang"),
             {{WizardItem, QStringLiteral("수강편람 마법사"), Qt::Key_F2},
              {UserBlockItem, QStringLiteral("사용자 정의 시간대 입력"), Qt::CTRL | Qt::Key_U},
              {StatusItem, QStringLiteral("현재 수강편람 상태"), {}},
              {5, QStringLiteral("-"), {}},
              {LookupItem, QStringLiteral("수강편람 조회"), Qt::Key_F4}},
             [this](int index) { mnusugang_Click(index); });

    const weblinks::WebLinks links = weblinks::WebLinks::read();
    QList<MenuItem> linkItems;
    // Each link keeps the index the links menu assigned, so mnuNET_Click can look the page up by
    // that index later.
    for (const app::LinkItem& item : app::linksMenu(links))
        linkItems.append({item.index, item.caption, {}});
    addItems(*mnuNetTOP, QStringLiteral("mnuNET"), linkItems,
             [this](int index) { mnuNET_Click(index); });

    addItems(*mnuHelpTOP, QStringLiteral("mnuhelp"),
             {{HowToItem, QStringLiteral("&How To Use?"), Qt::Key_F1},
              {UpdateItem, QStringLiteral("업데이트 확인"), {}},
              {2, QStringLiteral("-"), {}},
              {AboutItem, QStringLiteral("&About Tavelor"), {}}},
             [this](int index) { mnuhelp_Click(index); });

    ad1->setToolTip(QStringLiteral("맛집 안내 사이트에서 학교 주변의 맛집을 찾아보세요!"));
    ad1->setCaption(QStringLiteral("학교 앞 맛집 찾기"));
    ad1->show();
    connect(ad1, &QPushButton::clicked, this, &frmDemo::ad1_Click);
    ButtonPlus1->setToolTip(
        QStringLiteral("해당 교과목의 강의계획서를 수강편람 서버에 접속해 조회하실 수 있습니다."));
    connect(ButtonPlus1, &QPushButton::clicked, this, &frmDemo::ButtonPlus1_Click);
}

// The shown course is looked up each time the panel asks, so it follows later selections; the
// caption change is copied to the community-search item of the list menus.
void frmDemo::createCommunitySearch() {
    FramePlus1->setShownCourse(
        [this] { return preview::shownCourse(timetableSession.selected()); });
    connect(FramePlus1, &DetailPanelView::communitySearchCaptionChanged, this,
            [this](const QString& caption) {
                SSTab1->setMenuItemCaption(timetable::CommunitySearchItem, caption);
            });
}

void frmDemo::mnusugang_Click(int index) {
    switch (index) {
    case WizardItem:
        mnuCatalogWizard_Click();
        break;
    case UserBlockItem:
        ButtonPlus4_Click();
        break;
    case StatusItem:
        showCatalogStatus();
        break;
    case LookupItem:
        platform::openWebPageOrSaySo(
            app::catalogLookupPage(import::ImportServers::read().courseServer));
        break;
    default:
        break;
    }
}

void frmDemo::mnuNET_Click(int index) {
    // The clock-sync entry opens a modal window instead of a web page.
    if (index == app::ClockSyncLinkIndex) {
        timedown::showModal();
        return;
    }
    // An index with no page does nothing.
    if (const std::optional<QUrl> page = app::linksMenuPage(index, weblinks::WebLinks::read()))
        platform::openWebPageOrSaySo(*page);
}

void frmDemo::mnuhelp_Click(int index) {
    switch (index) {
    case HowToItem:
        m_windows.fresh<show1>().exec();
        break;
    case UpdateItem:
        // When the version check returns true, the main window closes.
        if (app::checkVersion(app::VersionCheckKind::Menu, weblinks::WebLinks::read().versionPage,
                              platform::show))
            close();
        break;
    case AboutItem:
        m_windows.fresh<show2>().exec();
        break;
    default:
        break;
    }
}

void frmDemo::ad1_Click() {
    platform::openWebPageOrSaySo(weblinks::WebLinks::read().advertSite);
}

// The syllabus is looked up by the shown course's number and the installed catalog's year and
// term; a message appears only when the result carries one.
void frmDemo::ButtonPlus1_Click() {
    platform::showIfAny(app::openSyllabus(preview::shownCourse(timetableSession.selected()).number,
                                          catalog_.year, catalog_.term)
                            .message);
}

void frmDemo::showSettingsDialog() {
    usersetup& dialog = m_windows.fresh<usersetup>();
    // The dialog gets the session's palette before it opens modally.
    dialog.Form_Load(timetableSession.palette());
    dialog.exec();
}
