#pragma once

#include <QString>

namespace model {
class Item;
}

namespace Table {

// One value of a row and its text as shown; the row formats the text and announces changes.
class ModelQuote
{
public:
    explicit ModelQuote(model::Item* owner);

    bool IsQuoteReceived() const { return m_received; }
    const QString& GetQuote() const { return m_text; }
    double GetQuoteValue() const { return m_value; }
    void SetQuote(double value);
    void SetQuoteReceived(bool received);
    void Reset();

protected:
    // What the timed cell calls to take a value: plain here, with direction marks in a
    // directed cell.
    void TakeValue(double value) { SetQuote(value); }

    model::Item* m_owner;
    bool m_received = false;
    double m_value = 0;
    QString m_text;
};

} // namespace Table
