#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionButton;

namespace GuiStyles {

// Paints a timeframe button from three image pieces per state: left cap, tiled middle, right cap.
class TimeframeButtonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Over Fusion, so that the pieces look the same on every platform.
    TimeframeButtonStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

    virtual void GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const = 0;
    virtual void GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const = 0;
    virtual void GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const = 0;

    void DrawButton(const QStyleOptionButton* option, QPainter* painter, const QWidget* widget) const;
    void DrawButtonBevel(const QStyleOption* option, QPainter* painter) const;

protected:
    // A piece by its resource path, loaded at its first use: a paint looks up no path.
    QPixmap Piece(const QString& path) const;

private:
    mutable QHash<QString, QPixmap> m_pieces;
};

} // namespace GuiStyles
