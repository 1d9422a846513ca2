#include "modules/dealing/deal/processors/xmlinstantdealprocessor.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/deal/processors/limitvalues.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

namespace Deal {

bool XmlInstantDealProcessor::MakeInstantDeal(const Properties& properties)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    FillTree(properties, tree);
    return GetIdsObject()->SendXmlPacketToDealer(tree, 16, properties.GetProcessId());
}

void XmlInstantDealProcessor::FillTree(const Properties& properties, Common::CSettingsIO& tree) const
{
    tree.SetAttribute(QStringLiteral("OperationType"), int(properties.GetOperationType()));
    tree.SetAttribute(QStringLiteral("InstrumentId"), properties.GetInstrumentId());
    tree.SetAttribute(QStringLiteral("Lot"), properties.GetLot());
    tree.SetAttribute(QStringLiteral("Rate"), GetPrice(properties));
    tree.SetAttribute(QStringLiteral("MarketRange"), properties.GetRange());
    SetLimits(properties, tree);
    tree.SetAttribute(QStringLiteral("RequoteCount"), properties.GetRequoteCount());
    tree.SetAttribute(QStringLiteral("OperationDateTime"), properties.GetDealDateTime());
}

} // namespace Deal
