#pragma once

#include <QString>

class QLabel;

// Sets a word-wrapped label's text in its parent's font, stepped down as far as needed
// (to a floor that stays readable) for every line to fit the label's height.
void setTextFittingLabel(QLabel* label, const QString& text);
