#include "core/host/vantorapplication.h"

#include <QDebug>
#include <QMainWindow>
#include <exception>

VantorApplication::VantorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool VantorApplication::event(QEvent* e)
{
    if (e->type() == QEvent::Close) {
        // The main window decides whether the program ends.
        CloseMainWindow();
        e->ignore();
        return true;
    }
    return QApplication::event(e);
}

bool VantorApplication::notify(QObject* receiver, QEvent* e)
{
    // Qt 6 aborts on an exception that leaves an event handler, so it ends here.
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
        qDebug().noquote() << "VantorApplication::notify:" << ex.what();
    } catch (...) {
        qDebug().noquote() << "VantorApplication::notify: unknown exception";
    }
    return false;
}

void VantorApplication::CloseMainWindow()
{
    for (QWidget* w : topLevelWidgets()) {
        // The list also holds hidden main windows, in no fixed order.
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            w->close();
            return;
        }
    }
}
