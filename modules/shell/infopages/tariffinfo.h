#pragma once

#include <QString>

namespace MainGui {

// What the Academy page shows of one tariff: key, emblem, title, panel title, body, button.
class TariffInfo
{
public:
    TariffInfo() = default;
    // The emblem is the resource ":/ServiceLevel<key>.png".
    TariffInfo(const QString& key, const QString& title, const QString& panelTitle, const QString& body,
        const QString& buttonTitle, const QString& buttonLink);

    QString key;
    QString picturePath;
    QString title;
    QString panelTitle;
    QString body;
    QString buttonTitle;
    QString buttonLink;
};

} // namespace MainGui
