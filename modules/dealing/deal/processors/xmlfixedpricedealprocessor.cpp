#include "modules/dealing/deal/processors/xmlfixedpricedealprocessor.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/deal/processors/limitvalues.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

namespace Deal {

bool XmlFixedPriceDealProcessor::RequestQuoteForDeal(const Properties& properties)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    FillPriceRequestTree(properties, tree);
    return GetIdsObject()->SendXmlPacketToDealer(tree, 15, properties.GetProcessId());
}

bool XmlFixedPriceDealProcessor::DoQuoteRequestDeal(const Properties& properties, int kind)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    FillDealTree(properties, kind, tree);
    return GetIdsObject()->SendXmlPacketToDealer(tree, 14, properties.GetProcessId());
}

void XmlFixedPriceDealProcessor::FillPriceRequestTree(
    const Properties& properties, Common::CSettingsIO& tree) const
{
    tree.SetAttribute(QStringLiteral("InstrumentId"), properties.GetInstrumentId());
    tree.SetAttribute(QStringLiteral("Lot"), properties.GetLot());
    SetLimits(properties, tree);
}

void XmlFixedPriceDealProcessor::FillDealTree(
    const Properties& properties, int kind, Common::CSettingsIO& tree) const
{
    tree.SetAttribute(QStringLiteral("InstrumentId"), properties.GetInstrumentId());
    tree.SetAttribute(QStringLiteral("Lot"), properties.GetLot());
    tree.SetAttribute(QStringLiteral("Price"), GetPrice(properties));
    SetLimits(properties, tree);
    tree.SetAttribute(QStringLiteral("Commission"), properties.GetCommission());
    tree.SetAttribute(QStringLiteral("SubCode"), kind);
}

} // namespace Deal
