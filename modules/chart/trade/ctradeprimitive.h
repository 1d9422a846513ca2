#pragma once

#include "api/dealingrecords.h"
#include "modules/chart/trade/stradeshape.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class CRGraphLayer;
class ChartContext;
class CTradeModule;
class QPainter;
struct TradeProp;
struct zqdInstrum;

// A trade object on the chart: one dealing record of a logged-in account, drawn as a price line
// in the layers of its instrument.
class CTradePrimitive : public QObject
{
    Q_OBJECT
public:
    enum Kind { KindBase = 0, KindPosition = 1, KindOrder = 2 };
    enum OffScreen { Visible = 0, Below = 1, Above = 2 };
    enum Picture { UpDeal, DownDeal, UpLimit, DownLimit, UpProfit, DownProfit, PictureCount };

    CTradePrimitive(const ChartContext* module, const zqdDealAccount* account, void* dealingInterface);
    ~CTradePrimitive() override;

    virtual bool IsDrawn(CRGraphLayer* layer) const = 0;
    virtual bool IsDrawnTunnel(CRGraphLayer* layer) const;
    virtual bool IsUnderMouse(double price, const QPoint& point, const CRGraphLayer* layer) const;
    bool IsUnderMouse(const QPoint& point, const CRGraphLayer* layer) const;

    // One price line across the layer; records the layer, the row and the off-screen state.
    void Draw(double price, const sTradeShape* shape, QPainter& painter, CRGraphLayer* layer);

    void* GetDealingInterface() const { return m_interface; }
    const zqdDealAccount& GetAccount() const { return m_account; }
    void* GetSession() const { return m_account.account; }
    double GetLinePrice() const { return m_linePrice; }
    const sTradeShape& GetShape() const { return m_shape; }
    int GetKind() const { return m_kind; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsLinked() const { return m_linked; }
    void SetLinked(bool linked) { m_linked = linked; }
    int GetOffScreenState() const { return m_offScreen; }
    int GetLastRow() const { return m_lastRow; }
    CRGraphLayer* GetLastLayer() const { return m_lastLayer; }
    const QPixmap& GetPicture(Picture which) const { return m_pictures[which]; }
    void SetPictures(const QPixmap pictures[PictureCount]);

    // The symbol, within its seven bytes; the digits clamped to 0-10.
    static QByteArray Symbol(const zqdInstrum& instrument);
    static int Digits(const zqdInstrum& instrument);
    static QString PriceText(double price, int digits);

protected:
    // The chart's settings, applied to this object first; null without a record.
    TradeProp* ApplySettings(const CRGraphLayer* layer) const;
    // Takes the look the settings give this kind of object.
    virtual void TakeSettings(const TradeProp& settings) = 0;
    CTradeModule* Manager() const;
    void WritePriceText(double price, int digits);
    static int Half(int width) { return width / 2; }

    const ChartContext* m_module;
    void* m_interface;
    zqdDealAccount m_account;
    double m_linePrice = 0;
    sTradeShape m_shape;
    bool m_selected = false;
    bool m_linked = false;
    int m_kind = KindBase;
    int m_offScreen = Visible;
    int m_lastRow = 0;
    QPixmap m_pictures[PictureCount];
    CRGraphLayer* m_lastLayer = nullptr;
};
