#pragma once

#include <QApplication>

// The application object: closing it asks the main window, and an exception out of an
// event handler is logged instead of ending the program.
class VantorApplication : public QApplication
{
    Q_OBJECT
public:
    VantorApplication(int& argc, char** argv);

    bool event(QEvent* e) override;
    bool notify(QObject* receiver, QEvent* e) override;
    void CloseMainWindow();
};
