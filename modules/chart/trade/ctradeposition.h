#pragma once

#include "modules/chart/trade/ctradeprimitive.h"
#include "modules/dealing/api/positionrecords.h"

// An open position: a line at the open price in the buy or sell colour, a description and a
// close button at the right end of the line.
class CTradePosition : public CTradePrimitive
{
    Q_OBJECT
public:
    enum ButtonState { ButtonNone = 0, ButtonOver = 1, ButtonPressed = 2 };

    CTradePosition(const ChartContext* module, const zqdDealAccount* account, void* dealingInterface,
        const zqdPosition* position);

    bool IsDrawn(CRGraphLayer* layer) const override;
    void TakeSettings(const TradeProp& settings) override;
    virtual void SetAttr(long colour, int width, bool account, bool instrument, bool lot, bool price,
        bool showCorridor, bool showLevel, bool fill, long levelColour, long upColour, long downColour,
        long fillColour);
    virtual QString GetToolTipInfo() const;
    virtual void Update(const zqdPosition* position);
    virtual bool Contains(const QPoint& point, CRGraphLayer* layer) const;
    virtual void Draw(QPainter& painter, CRGraphLayer* layer);
    virtual void Draw_Bg(QPainter& painter, CRGraphLayer* layer);
    virtual bool Contains(double price, const QPoint& point, CRGraphLayer* layer) const;

    bool NameIs(const char* symbol) const;
    const zqdPosition& GetPosition() const { return m_position; }
    double GetAmount() const { return m_position.amount; }
    bool IsVisible() const { return m_visible; }

    QString GetDescription() const;
    QString GetButtonDealToolTipInfo() const;
    QRect GetTitleRect(QPainter& painter, CRGraphLayer* layer, const QString& text) const;

    QRect GetCloseButtonRect(const CRGraphLayer* layer) const;
    bool ContainsButton(const QPoint& point, const CRGraphLayer* layer) const;
    bool mousePressOnBtnCloseDeal(const QPoint& point, const CRGraphLayer* layer, bool pressed);
    int GetStateBtnCloseDeal() const { return m_buttonState; }

protected:
    // The line colour by side and the visible flag from the chart; the chart's settings applied.
    TradeProp* Prepare(CRGraphLayer* layer);
    QString MoneyText(double value) const;

    zqdPosition m_position;
    bool m_visible = true;
    QPixmap m_closeButton;
    int m_buttonState = ButtonNone;
};
