#pragma once

#include <QMainWindow>

// The main window: the program's shell. It owns the widgets and the state and routes
// events to the subsystems.
class frmDemo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDemo(QWidget* parent = nullptr);
};
