#pragma once

namespace Common {
class CSettings;
}

namespace Properties {

class SerializableProperty
{
public:
    virtual ~SerializableProperty() = default;
    virtual void Save(Common::CSettings& settings) const = 0;
    virtual void Load(Common::CSettings& settings) = 0;
};

} // namespace Properties
