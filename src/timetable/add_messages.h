#pragma once

#include "preview/preview_messages.h"

namespace timetable {

// The messages of adding a course to the timetable, each with an OK button.
namespace messages {

// No course is shown in the detail panel.
preview::PanelMessage noCourseSelected();
// Too few free course blocks, or more meeting days than a course can have.
preview::PanelMessage noRoomForBlocks();
// The course is on the timetable already.
preview::PanelMessage alreadyAdded();
// Fifteen catalog courses are on the timetable.
preview::PanelMessage courseLimit();
// A cell of the course is taken.
preview::PanelMessage timeTaken();
// All ten codes of user-defined blocks are in use.
preview::PanelMessage userBlocksFull();

} // namespace messages

// The question whether a course without a usable time goes in all the same, untimed; Yes
// puts it in.
platform::Message addWithoutTimeQuestion();

} // namespace timetable
