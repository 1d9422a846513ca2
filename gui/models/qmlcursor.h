#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The "QmlCursor" object of QML forms: mouse areas change the pointer over an item or the form.
class QmlCursor : public QObject
{
    Q_OBJECT
public:
    explicit QmlCursor(QWidget* widget);
    ~QmlCursor() override;

    Q_INVOKABLE void ChangeCursor(const QString& typeCursor, QObject* item);
    Q_INVOKABLE void ChangeCursor(const QString& typeCursor);

private:
    QWidget* m_widget;
};
