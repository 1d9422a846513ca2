#pragma once

#include "fonts/elementcode.h"
#include "fonts/font.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <map>

namespace font {

// A module's font table: the font of every screen element by its code. A table class fills it
// in its constructor; from then on it never changes.
class Manager : public BaseModuleProvider
{
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::FontManagerType;

    explicit Manager(const Font& fallback);

    // The entry of the code, or the fallback when the table has none.
    const Font& GetFont(elementCode code) const;
    QString GetFamily(elementCode code) const { return GetFont(code).GetFamily(); }
    unsigned long GetSize(elementCode code) const { return GetFont(code).GetSize(); }
    bool IsBold(elementCode code) const { return GetFont(code).IsBold(); }

protected:
    // The first entry of a code stays.
    void AddElement(elementCode code, const QString& family, unsigned long size, bool bold);

private:
    Font m_fallback;
    std::map<elementCode, Font> m_entries;
};

} // namespace font
