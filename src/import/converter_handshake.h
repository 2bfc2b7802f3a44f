#pragma once

#include "import/import_texts.h"

#include <QString>
#include <chrono>
#include <optional>

namespace import {

// How long the import waits for the converter's output.
inline constexpr std::chrono::milliseconds ConverterWait{60000};

// The converter program: "AConvert" beside this program, else in the data folder; empty
// when neither is there.
QString converterProgram();

// Starts the converter with the page name as its one argument in the data folder, and
// waits until its output "A" + name exists, the converter has ended or the wait is over (the
// window repaints meanwhile; user input waits). The converter writes its output beside and
// renames it, so its presence means the page is whole. A converter that ends without it has
// failed; one still running when the wait is over is ended, so it cannot write its page
// later. Then removes the by-product "O" + name. Callers remove any older output first.
// nullopt when the converted page is there.
std::optional<ImportMessage> runConverterHandshake(const QString& datafile,
                                                   std::chrono::milliseconds wait = ConverterWait);

// Only starts the converter, for the downloads whose callers do not wait for it.
std::optional<ImportMessage> startConverter(const QString& datafile);

} // namespace import
