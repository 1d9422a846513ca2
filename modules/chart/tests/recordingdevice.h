/*
 * Lets a test paint with an ordinary QPainter and inspect the result. The device hands its engine
 * to the painter; the engine appends text items to texts, adds line counts to lines and discards
 * other shapes. Nothing resets the two between paintings, so results add up until a test clears
 * them.
 */
#pragma once

// A paint device that keeps the texts a painter draws, at 96 dpi, so that labels can be read
// back with their places and fonts, and counts the lines it is given.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

#include <climits>
#include <vector>

class RecordingEngine : public QPaintEngine
{
public:
    struct Text
    {
        QPointF baseline;
        QString text;
        QString family;
        qreal width;
    };

    // Claims all features, so that the painter passes its calls on instead of emulating them with
    // simpler ones.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawRects(const QRectF*, int) override { }
    void drawLines(const QLineF*, int count) override { lines += count; }
    void drawLines(const QLine*, int count) override { lines += count; }
    void drawPath(const QPainterPath&) override { }
    Type type() const override { return QPaintEngine::User; }
    // The point lies on the baseline, and the width is measured afresh from the item's font.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({ p, item.text(), item.font().family(),
            QFontMetricsF(item.font()).horizontalAdvance(item.text()) });
    }

    std::vector<Text> texts;
    int lines = 0;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // The sizes agree with 96 dpi: 1920 / 96 = 20 inches = 508 mm, and 400 / 96 * 25.4 rounds to
    // 106 mm.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 1920;
        case PdmHeight:
            return 400;
        case PdmWidthMM:
            return 508;
        case PdmHeightMM:
            return 106;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

    // Mutable because paintEngine() is const but must return a pointer the painter can write
    // through.
    mutable RecordingEngine engine;
};
