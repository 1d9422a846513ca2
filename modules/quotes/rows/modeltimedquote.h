#pragma once

#include <QDateTime>
#include <QString>

namespace model {
class Item;
}

namespace Table {

// A value with the time it was valid for, shown as "hh:mm:ss" in UTC.
template <class Base> class ModelTimedQuote : public Base
{
public:
    explicit ModelTimedQuote(model::Item* owner)
        : Base(owner)
        , m_timeText(QStringLiteral("n/a"))
    {
    }

    using Base::SetQuote;
    // The value (with the base's marks) and its time in seconds since 1970, all 64 bits kept.
    void SetQuote(double value, qint64 time)
    {
        this->TakeValue(value);
        SetTime(time);
    }
    void SetTime(qint64 time)
    {
        m_time = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
        this->m_owner->setTime(m_time, m_timeText);
    }
    void Reset()
    {
        Base::Reset();
        m_time = QDateTime();
        this->m_owner->setTime(m_time, m_timeText);
    }

    const QDateTime& GetTime() const { return m_time; }
    const QString& GetTimeText() const { return m_timeText; }

private:
    QDateTime m_time;
    QString m_timeText;
};

} // namespace Table
