/*
 * Defines how leverage intervals are read without knowing where they come from. A caller takes an
 * iterator, checks IsValid before reading the instrument and its interval, and moves on with
 * GoToNext.
 */
#pragma once

#include "modules/dealing/leverage/cleverageitem.h"

#include <memory>

namespace Leverage {

// A source of leverage intervals, walked entry by entry.
class CLeverageInitInterface
{
public:
    class Iterator
    {
    public:
        virtual ~Iterator() = default;
        virtual bool IsValid() const = 0;
        virtual int GetCurrentInstrumentId() const = 0;
        virtual CLeverageItem GetCurrentIntervalSettings() const = 0;
        virtual void GoToNext() = 0;
    };

    CLeverageInitInterface() = default;
    // Not copyable, so a source is passed by reference and keeps its derived type.
    CLeverageInitInterface(const CLeverageInitInterface&) = delete;
    CLeverageInitInterface& operator=(const CLeverageInitInterface&) = delete;
    virtual ~CLeverageInitInterface() = default;

    virtual std::shared_ptr<Iterator> GetIterator() const = 0;
};

} // namespace Leverage
