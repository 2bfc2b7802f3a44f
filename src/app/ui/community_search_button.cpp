/*
 * Drives a split button that searches the community site, through the launcher, for either the
 * shown course's name or its professor. The constructor fills the button's two-item drop-down,
 * captions the button with the current kind and lays an arrow label over its right part. A press
 * left of ArrowFromX searches at once. A press right of it starts Timer10, whose timeout stops the
 * timer and drops the menu. Choosing an item sets kind_, recaptions the button, announces the new
 * list-menu caption and, when a course is shown, searches right away.
 */
#include "app/ui/community_search_button.h"

#include "common/web_links.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "registration/launcher.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {

using app::CommunitySearch;

constexpr int DropDelayMs = 50;

} // namespace

CommunitySearchButton::CommunitySearchButton(platform::ButtonPlus& button,
                                             std::function<ShownCourse()> shown, QObject* parent)
    : QObject(parent), button_(button), shown_(std::move(shown)) {
    // The timer is not single-shot: Timer10_Timer stops it, so each arrow press drops the menu
    // once, DropDelayMs (50 ms) after the press rather than from inside the press handler.
    Timer10 = new QTimer(this);
    Timer10->setObjectName(QStringLiteral("Timer10"));
    Timer10->setInterval(DropDelayMs);
    connect(Timer10, &QTimer::timeout, this, &CommunitySearchButton::Timer10_Timer);

    button_.clearMenu();
    // The order of adding gives the indexes: course name becomes item 1 and professor item 2, as
    // ButtonPlus6_MenuItemClick expects.
    button_.addMenuItem(app::communitySearchCaption(CommunitySearch::CourseName));
    button_.addMenuItem(app::communitySearchCaption(CommunitySearch::Professor));
    showKind();
    // The arrow part, drawn over the button; presses go to the button.
    auto* arrow = new QLabel(QStringLiteral("▼"), &button_);
    arrow->setObjectName(QStringLiteral("ButtonPlus6Arrow"));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // For a 200-pixel button the arrow spans x 171 to 199 (width 200 - 170 - 1 = 29). On a button
    // narrower than 183 pixels the width stays at 12 and the label runs past the right edge.
    arrow->setGeometry(ArrowFromX + 1, 0, qMax(12, button_.width() - ArrowFromX - 1),
                       button_.height());

    connect(
        &button_, &platform::ButtonPlus::mouseButton, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) { ButtonPlus6_MouseButton(x); });
    connect(&button_, &platform::ButtonPlus::menuItemClick, this,
            [this](int itemIndex) { ButtonPlus6_MenuItemClick(itemIndex); });
}

void CommunitySearchButton::showKind() {
    button_.setCaption(app::communitySearchCaption(kind_));
    button_.setToolTip(app::communitySearchToolTip(kind_));
}

void CommunitySearchButton::ButtonPlus6_MouseButton(int x) {
    // A press exactly at ArrowFromX still counts as the main part.
    if (x > ArrowFromX) {
        Timer10->start();
        return;
    }
    search();
}

void CommunitySearchButton::search() {
    // A broken installation is said before anything about the course.
    if (!QFileInfo(registration::launcherPath()).isFile()) {
        platform::showIfAny(
            registration::launcherStartMessage(registration::LauncherStart::Missing));
        return;
    }
    const ShownCourse course = shown_();
    if (const std::optional<QString> refusal = app::lookupRefusal(course.number)) {
        platform::show(app::lookupRefusalMessage(*refusal));
        return;
    }
    // kind_ picks which of the shown course's texts becomes the search words.
    const QString& words = kind_ == CommunitySearch::CourseName ? course.name : course.professor;
    // The launcher only opens the search page, so its failure is the browser's.
    platform::showIfAny(registration::launcherStartMessage(
        registration::startLauncher(app::launcherSearchArguments(words),
                                    [] { platform::show(platform::noBrowserMessage()); })));
}

void CommunitySearchButton::Timer10_Timer() {
    Timer10->stop();
    button_.showDropMenu();
}

void CommunitySearchButton::ButtonPlus6_MenuItemClick(int itemIndex) {
    // Any other index leaves the kind, the caption and the search untouched.
    if (itemIndex != 1 && itemIndex != 2)
        return;
    kind_ = itemIndex == 1 ? CommunitySearch::CourseName : CommunitySearch::Professor;
    showKind();
    emit listMenuCaptionChanged(weblinks::CommunitySiteName + QStringLiteral("에서 검색"));
    // Switching kind searches again only when the panel shows a course.
    if (!app::noCourseShown(shown_().number))
        search();
}
