#pragma once

#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QString>

namespace font {

// Numbered as Model::FontModel::ElementCode.
using elementCode = int;

// A module's font table: family, pixel size and weight of every screen element.
class Manager : public BaseModuleProvider
{
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::FontManagerType;

    virtual bool IsBold(elementCode code) const = 0;
    virtual int GetSize(elementCode code) const = 0;
    virtual QString GetFamily(elementCode code) const = 0;
};

} // namespace font
