#pragma once

#include "framework/levels/basepropertymanager.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QObject>

#include <memory>

class CXMLWorkData;

namespace Common {
class CSettings;
}

namespace levels {

// A module's user settings: the factory's defaults, changed by messages and by the properties file.
class PropertyManager : public QObject, public BaseModuleProvider, public BasePropertyManager
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::PropertyManagerType;

    explicit PropertyManager(std::shared_ptr<const BasePropertyProviderFactory> factory);

    int ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int MessageCorePropertySerialize(ZQ_WPARAM p1, ZQ_LPARAM p2);

    void SavePropertyContainer(CXMLWorkData& node) const;
    static void Save(const Property& property, CXMLWorkData& item);
    static Property Load(const PropertyContainer& defaults, CXMLWorkData& item);

    // The same properties in a settings tree, under a child named after the module.
    void Serialize(Common::CSettings& settings, int save);
    // Throws boost::bad_lexical_cast for a value that does not convert to its type.
    static Property MakeProperty(const Common::CSettings& item);

    // The container as a whole, each changed value announced.
    void ReplaceProperties(const PropertyContainer& replacement);

signals:
    void PropertyChanged(int group, int id);

public slots:
    void OnPropertyChanged(int group, int id);
};

} // namespace levels
