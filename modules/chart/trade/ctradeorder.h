#pragma once

#include "modules/chart/trade/ctradeprimitive.h"
#include "modules/dealing/api/orderrecords.h"

// A profit limit or loss limit order of a position: a shaded zone beyond its price and a thin
// line with its money label.
class CTradeOrder : public CTradePrimitive
{
    Q_OBJECT
public:
    enum Status { NoStatus = 0, Active = 1, Done = 2, Removed = 3, Pending = 4 };

    CTradeOrder(const ChartContext* module, const zqdDealAccount* account, void* dealingInterface,
        const zqdOrder* order);

    bool IsDrawn(CRGraphLayer* layer) const override;
    void TakeSettings(const TradeProp& settings) override;
    void Update(const zqdOrder* order);
    void SetAttr(long colour, int width, int pen, bool account, bool instrument, bool lot, bool price);
    bool NameIs(const char* symbol) const;
    QString GetToolTipInfo() const;
    bool Contains(const QPoint& point, CRGraphLayer* layer) const;
    bool IsAbovePicture(const QPoint& point, CRGraphLayer* layer) const;
    void Draw(QPainter& painter, CRGraphLayer* layer, bool label);
    void DrawLimitsLine(QPainter& painter, CRGraphLayer* layer, int row);

    const zqdOrder& GetOrder() const { return m_order; }
    int GetOrderId() const { return m_order.orderId; }
    bool IsLossLimit() const { return m_order.kind != 0; }
    int GetStatus() const { return StatusOf(m_order); }
    int GetFirstLink() const { return FirstLinkOf(m_order); }
    int GetSecondLink() const { return SecondLinkOf(m_order); }
    void SetLinks(int first, int second) { SetLinksOf(m_order, first, second); }

    // The fields of the record that lie in its reserved bytes: the status byte and the two links.
    static int StatusOf(const zqdOrder& order);
    static int FirstLinkOf(const zqdOrder& order);
    static int SecondLinkOf(const zqdOrder& order);
    static void SetStatusOf(zqdOrder& order, int status);
    static void SetLinksOf(zqdOrder& order, int first, int second);

private:
    zqdOrder m_order;
};
