#pragma once

#include "modules/shell/infopages/tariffinfo.h"

namespace MainGui {

// The account's tariff: 0 none, 1 temporary, 2 demo, 3 real, 4 to 9 the service packages.
enum Tariffs {
    TariffNone = 0,
    TariffTemporary = 1,
    TariffDemo = 2,
    TariffReal = 3,
    TariffMicro = 4,
    TariffSilver = 5,
    TariffGold = 6,
    TariffPlatinum = 7,
    TariffDiamond = 8,
    TariffExclusive = 9,
    TariffLast = 10,
};

// The fixed table of texts behind the Academy page, per tariff for the current and the next one.
class TariffsInformation
{
public:
    TariffsInformation();

    // Builds the table once; the bodies take the link colour of the palette at that moment.
    static void BuildTable();

    // False for a value above 10, leaving the row as it was.
    bool GetCurrentTariffInformation(int tariff, TariffInfo& row) const;
    bool GetNextTariffInformation(int tariff, TariffInfo& row) const;
    QString GetTitleTariffInformationPage() const;
    QString GetFooterTariffInformationPage() const;
};

} // namespace MainGui
