#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace Common {
class CommonInstrument;
}

namespace model {

// The number of decimals the quote feed gives each instrument's prices, as the link module
// lists them (the digits the chart's series carry). An instrument the list does not hold keeps
// the digits of its dealing record. The list is read at the first question after a change.
class FeedDigits : public QObject
{
    Q_OBJECT
public:
    int Digits(const Common::CommonInstrument& instrument);
    // The link module's list changed.
    void Invalidate();

signals:
    void Changed();

private:
    void Read();

    bool m_read = false;
    // Name, then the price side letter; the name alone under side 0 for the first side listed.
    QHash<QString, int> m_digits;
};

} // namespace model
