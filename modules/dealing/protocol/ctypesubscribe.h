#pragma once

namespace instruments {
class Item;
}

// A position's binding to one of its instruments.
class CTypeSubscribe
{
public:
    enum TypeInsrument { TypeInstrumentQuote = 0 };

    TypeInsrument getType() const { return m_type; }
    void setType(TypeInsrument type) { m_type = type; }
    instruments::Item* getInstrumrnt() const { return m_item; }
    void setInstrumrnt(instruments::Item* item) { m_item = item; }
    bool operator==(const CTypeSubscribe& other) const
    {
        return m_type == other.m_type && m_item == other.m_item;
    }

private:
    TypeInsrument m_type = TypeInstrumentQuote;
    instruments::Item* m_item = nullptr;
};
