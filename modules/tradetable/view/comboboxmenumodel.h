#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace Model {

// Where the pop-up menus of a table's QML open: points of the host mapped to the main window, or
// to the screen when there is no main window.
class ComboBoxMenuModel : public QObject
{
    Q_OBJECT
public:
    explicit ComboBoxMenuModel(QWidget* host);

public slots:
    QPoint MapToGlobal(int x, int y) const;
    QPoint MapToGlobal(const QPoint& point) const;

private:
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_mainWindow;
};

} // namespace Model
