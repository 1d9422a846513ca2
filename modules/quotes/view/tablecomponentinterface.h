#pragma once

#include <QObject>
#include <QString>

class CXMLWorkData;
class QWidget;

namespace Common {
class CommonInstrument;
}

namespace QuotesModule {

// What the module asks of a quotes table; the raw pointer is the component handle the host
// passes back.
class TableComponentInterface
{
public:
    virtual ~TableComponentInterface() = default;
    virtual void RemoveFromModelList(const Common::CommonInstrument* instrument) = 0;
    virtual void AppendToModelList(const Common::CommonInstrument* instrument) = 0;
    virtual void AppendToModelList(int row, const Common::CommonInstrument* instrument) = 0;
    virtual void SetCurrentInstrument(const QString& identifier) = 0;
    virtual void Serialize(CXMLWorkData& node) = 0;
    virtual void Deserialize(CXMLWorkData& node) = 0;
    virtual QWidget* GetWidget() = 0;
};

} // namespace QuotesModule

// A cast by name answers for the interface.
Q_DECLARE_INTERFACE(QuotesModule::TableComponentInterface, "QuotesModule::TableComponentInterface")
