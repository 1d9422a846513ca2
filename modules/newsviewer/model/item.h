#pragma once

#include "modules/news/api/newsdatapoint.h"

#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace Model {

// One title row of a news panel.
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QString dateTime READ dateTime WRITE setDateTime)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
public:
    // The colour is the panel's group colour; the rows paint their own.
    Item(const NewsfeedModule::CNewsDataPointTitle& title, long candleTime, const QColor& colour,
        QWidget* widget);

    const NewsfeedModule::CNewsDataPointTitle& GetNewsTitleData() const { return m_title; }
    long GetCandleTime() const { return m_candleTime; }
    // Every byte of the two records is equal.
    bool IsEqualTo(const NewsfeedModule::CNewsDataPointTitle& title) const;
    void DeleteLater();

    QString description() const { return m_description; }
    QString dateTime() const { return m_dateTime; }
    int itemHeight() const { return m_itemHeight; }
    void setDescription(const QString& description);
    void setDateTime(const QString& dateTime);
    void setItemHeight(int height);

    // "hh:mm dd.MM" of a time in seconds since 1970.
    static QString FormatTime(long time);

signals:
    void dataChanged();

private:
    NewsfeedModule::CNewsDataPointTitle m_title;
    long m_candleTime;
    QString m_description;
    QString m_dateTime;
    QWidget* m_widget;
    int m_itemHeight = 0;
};

} // namespace Model
