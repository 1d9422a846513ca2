#pragma once

#include "framework/wrappers/cabstractmodulewrapper.h"

namespace Common {

// The quotes table ("Windowcomponent", "QUORVEL", "QuoteVantorTable").
class QuotesModuleWrapper : public CAbstractModuleWrapper
{
public:
    explicit QuotesModuleWrapper(void* object)
        : m_object(object)
    {
    }

    // Asks the table with the object handle to fill its default instrument list.
    bool FillTableDefaultInstruments() const;

protected:
    void* InitHandle() const override;

private:
    void* m_object;
};

} // namespace Common
