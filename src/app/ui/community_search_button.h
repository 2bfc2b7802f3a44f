#pragma once

#include "app/course_lookups.h"
#include "preview/selected_course.h"

#include <QObject>
#include <functional>

class QTimer;

namespace platform {
class ButtonPlus;
} // namespace platform

// The community-search split button: its main part starts the launcher to search the
// community site for the course shown (its name or its professor, as the caption says);
// a press on its arrow opens the drop-down that switches between the two kinds.
class CommunitySearchButton : public QObject {
    Q_OBJECT
public:
    // What the detail panel shows: the course number, the name and the professor.
    using ShownCourse = preview::ShownCourse;
    // Presses right of this x (pixels in the button) are on the arrow.
    static constexpr int ArrowFromX = 170;

    CommunitySearchButton(platform::ButtonPlus& button, std::function<ShownCourse()> shown,
                          QObject* parent);

    // A press at x of the button's pixels, with any mouse button.
    void ButtonPlus6_MouseButton(int x);
    // Drop-down item 1 (course name) or 2 (professor).
    void ButtonPlus6_MenuItemClick(int itemIndex);
    void Timer10_Timer();

    app::CommunitySearch kind() const { return kind_; }

signals:
    // The kind was chosen: the list menus' community item takes this caption.
    void listMenuCaptionChanged(const QString& caption);

private:
    void search();
    void showKind();

    QTimer* Timer10 = nullptr;

    platform::ButtonPlus& button_;
    std::function<ShownCourse()> shown_;
    app::CommunitySearch kind_ = app::CommunitySearch::CourseName;
};
