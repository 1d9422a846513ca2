#pragma once

#include "modules/chart/trade/ctradeposition.h"

// A position of an account that trades in corridors: besides the position line a level line,
// a positive and a negative border with titles, and a filled band between the borders.
class CTradePosCorr : public CTradePosition
{
    Q_OBJECT
public:
    // The account's corridor flag, the int after its type.
    static bool AsksForCorridors(const zqdDealAccount& account) { return account.reserved1 == 1; }
    CTradePosCorr(const ChartContext* module, const zqdDealAccount* account, void* dealingInterface,
        const zqdPosition* position);

    bool IsDrawn(CRGraphLayer* layer) const override;
    bool IsDrawnTunnel(CRGraphLayer* layer) const override;
    bool IsUnderMouse(double price, const QPoint& point, const CRGraphLayer* layer) const override;
    void SetAttr(long colour, int width, bool account, bool instrument, bool lot, bool price,
        bool showCorridor, bool showLevel, bool fill, long levelColour, long upColour, long downColour,
        long fillColour) override;
    QString GetToolTipInfo() const override;
    void Update(const zqdPosition* position) override;
    bool Contains(const QPoint& point, CRGraphLayer* layer) const override;
    void Draw(QPainter& painter, CRGraphLayer* layer) override;
    void Draw_Bg(QPainter& painter, CRGraphLayer* layer) override;
    using CTradePosition::Contains;

    void DrawTitle(
        const QString& title, double price, const sTradeShape& shape, QPainter& painter, CRGraphLayer* layer);

    bool IsShowCorridor() const { return m_showCorridor; }
    bool IsShowLevel() const { return m_showLevel; }
    bool IsFill() const { return m_fill; }
    QRgb GetFillColour() const { return m_fillColour; }
    const sTradeShape& GetLevelShape() const { return m_level; }
    const sTradeShape& GetUpShape() const { return m_up; }
    const sTradeShape& GetDownShape() const { return m_down; }

private:
    sTradeShape m_level;
    sTradeShape m_up;
    sTradeShape m_down;
    bool m_showCorridor = true;
    bool m_showLevel = true;
    bool m_fill = true;
    QRgb m_fillColour = 255;
};
