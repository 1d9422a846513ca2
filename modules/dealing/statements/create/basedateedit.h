#pragma once

#include <QDate>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QString>

namespace Gui {

// A date editor of the create-report form, known to QML as "DateEdit2": its date as
// "dd.MM.yyyy" and where its calendar pop-up opens, below the editor's left edge.
class BaseDateEdit : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
public:
    explicit BaseDateEdit(QQuickItem* parent = nullptr);

    QString date() const { return m_date; }
    void setDate(const QString& text);
    // The date as a QDate for the calendar.
    Q_INVOKABLE QDate currentDate() const;
    // The editor's bottom-left corner in its own coordinates, where the calendar opens.
    Q_INVOKABLE QPointF popupPosition() const;
    // An item point in screen coordinates; unchanged without a window.
    Q_INVOKABLE QPoint MapToGlobal(const QPoint& point) const;

signals:
    void dateChanged();

public slots:
    void OnCurrentDateChanged(const QDate& date);

private:
    QString m_date;
};

} // namespace Gui
