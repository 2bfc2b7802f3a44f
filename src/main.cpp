/*
 * Starts the program after setting the file-size signal to be ignored.
 */
#include "app/file_size_signal.h"
#include "app/ui/application.h"

int main(int argc, char** argv) {
    app::ignoreFileSizeSignal();
    return app::runApplication(argc, argv);
}
