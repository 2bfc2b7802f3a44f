#pragma once

#include "preview/preview_messages.h"

#include <QString>

namespace favourites {

// The messages of the favourites list, each with an OK button.
namespace messages {

// The course shown is a favourite already.
preview::PanelMessage alreadyKept();
// The favourites file could not be brought in line with an emptied list; `why` says why.
preview::PanelMessage fileNotUpdated(const QString& why);

} // namespace messages
} // namespace favourites
