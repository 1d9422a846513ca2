#pragma once

#include "modules/chart/skin/czqgraphfont.h"

#include <QImage>
#include <QPixmap>
#include <QRgb>
#include <QString>

class ChartContext;
class CXMLWorkData;

// The chart's look: fonts, colours, pictures. It starts with built-in values; Load takes a skin
// file's values in their place. Chart windows and trade marks copy what they need when they are
// made.
class CSkin
{
public:
    explicit CSkin(ChartContext* module);
    ~CSkin();
    CSkin(const CSkin&) = default;
    CSkin& operator=(const CSkin&) = default;

    // Reads the file (never writes it). A load that cannot start (no file, an empty path or one
    // longer than 254 UTF-16 units, no serializer) or that finds no "PICT" node changes nothing.
    bool Load(const QString& path);
    bool LoadSkin(const QString& path);
    // The values a load starts from.
    void InitSkinData();
    bool ReadSkinData(CXMLWorkData* root);

    QString skinFolder;
    CZqGraphFont chartFont;
    CZqGraphFont areaTitleFont;
    QRgb backColor;
    QRgb areaGridColor;
    QRgb fontColor;
    QRgb timeBackColor;
    QRgb timeGridColor;
    QRgb timeFontColor;
    QRgb toolbarBackColor;
    QRgb toolbarFrontColor;
    QRgb tradeBuyColor;
    QRgb tradeSellColor;
    QRgb tradeActiveColor;
    QRgb tradePendingColor;
    QRgb tradeRemovedColor;
    QRgb tradeDoneColor;
    QRgb corridorLineColor;
    QRgb corridorLineUpColor;
    QRgb corridorLineDownColor;
    QRgb corridorFillColor;
    bool autoScroll;
    QPixmap addPixmap;
    QPixmap propertiesPixmap;
    QPixmap zoomInPixmap;
    QPixmap zoomOutPixmap;
    QPixmap autoTradePixmap;
    QPixmap dealPixmap;
    QImage backImage;
    int32_t backPosition;
    QPixmap dealAbovePixmap;
    QPixmap dealBelowPixmap;
    QPixmap lossAbovePixmap;
    QPixmap lossBelowPixmap;
    QPixmap profitAbovePixmap;
    QPixmap profitBelowPixmap;
    QPixmap goodSmilePixmap;
    QPixmap badSmilePixmap;
    QImage toolbarImage;
    QPixmap showCandlePixmap;
    ChartContext* module;
};
