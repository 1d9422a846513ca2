#pragma once

#include "modules/indicators/registry/indicatortype.h"
#include "modules/indicators/registry/sdescriptindicators.h"

#include <QString>

#include <functional>
#include <map>

struct coreCreateIndicator;
struct coreNameInstrument;

namespace Indicators {

// The 33 indicator kinds in kind order: display names, menu groups and visibility.
class ModuleList
{
public:
    using Entries = std::map<Type, sDescriptIndicators>;
    using Translate = std::function<QString(const char* key)>;

    ModuleList();

    int Size() const { return int(m_entries.size()); }
    Entries::const_iterator End() const { return m_entries.end(); }

    // The entry whose display name, key or English name equals the record's name exactly. Before
    // the names are filled nothing matches, nor does an empty name.
    Entries::const_iterator FindIndicatorByCoreNameInstrument(const coreNameInstrument* name) const;
    Entries::const_iterator FindIndicatorByCoreStruct(const coreCreateIndicator* record) const;
    Type FindIndicatorTypeByCoreStruct(const coreCreateIndicator* record) const;
    int FindIndicatorInDataPointArrayByCoreStruct(const coreNameInstrument* name) const;

    int FillListIndicators(indListIndicators* list) const;
    int FillListUserIndicators(indListUserIndicators* list) const;

    // Names from the translations of the keys, then titles from the names.
    void UpdateTranslates(const Translate& translate);
    void UpdateIndicatorTitles();

    QString GetNameByType(Type type) const;
    static const char* KeyOf(Type type);
    static const char* EnglishNameOf(Type type);

private:
    int Fill(int32_t& count, indDescriptIndicator* list) const;

    Entries m_entries;
};

} // namespace Indicators
