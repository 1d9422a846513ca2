/*
 * Copies the texts of one tariff and derives the emblem's path from the key, so "Gold" gives
 * ":/ServiceLevelGold.png".
 */
#include "modules/shell/infopages/tariffinfo.h"

namespace MainGui {

TariffInfo::TariffInfo(const QString& key, const QString& title, const QString& panelTitle,
    const QString& body, const QString& buttonTitle, const QString& buttonLink)
    : key(key)
    , picturePath(QStringLiteral(":/ServiceLevel") + key + QStringLiteral(".png"))
    , title(title)
    , panelTitle(panelTitle)
    , body(body)
    , buttonTitle(buttonTitle)
    , buttonLink(buttonLink)
{
}

} // namespace MainGui
