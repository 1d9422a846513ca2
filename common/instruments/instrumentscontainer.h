#pragma once

#include "api/dealingrecords.h"
#include "common/instruments/instrumentweight.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Common {

// The identifier of a dealing record: its leading 8-bit text, at most the field's width.
inline QString DealingIdentifier(const zqdInstrum& record)
{
    return QString::fromLocal8Bit(
        record.identifier, int(strnlen(record.identifier, sizeof(record.identifier))));
}

// Orders instruments by the weight of their identifiers.
struct InstrumentsComparer
{
    template <class T> bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const
    {
        return GetWeightForInstrumentId(a->GetIdentifier()) < GetWeightForInstrumentId(b->GetIdentifier());
    }
};

// Instruments kept in display order. T answers GetIdentifier() and IsEqual(text).
template <class T> class InstrumentsContainer : public std::vector<std::shared_ptr<T>>
{
public:
    bool Contains(const zqdInstrum& record) const
    {
        const QString identifier = DealingIdentifier(record);
        return std::any_of(this->begin(), this->end(),
            [&](const std::shared_ptr<T>& element) { return element->IsEqual(identifier); });
    }

    // Stable, so instruments of equal weight keep the order in which they came.
    void Sort() { std::stable_sort(this->begin(), this->end(), InstrumentsComparer()); }

    // The position of an element, or -1.
    int IndexOf(const T* element) const
    {
        for (size_t i = 0; i < this->size(); ++i) {
            if ((*this)[i].get() == element)
                return int(i);
        }
        return -1;
    }
};

} // namespace Common
