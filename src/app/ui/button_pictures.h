#pragma once

#include <QIcon>

// The pictures of the main window's picture buttons, drawn at run time.
namespace buttonpictures {

// A magnifying glass: the search button.
QIcon search();
// A block with a plus sign: the button that adds a user-defined block.
QIcon userBlock();

} // namespace buttonpictures
