#pragma once

#include "api/dealingrecords.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/trade/ctradepropwidget.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "properties/model/cpropertyhead.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <any>
#include <map>
#include <vector>

class CRGraphArea;
class CRGraphLayer;
class ChartContext;
class CTradeOrder;
class CTradePosition;
class CTradePrimitive;
class CXMLWorkData;
class QPainter;
struct PROPERTY_CHANGE;
struct TradeProp;
struct ZQEvent;

// The chart's link to the dealing desk: the logged-in accounts' positions and orders as trade
// objects on the charts of their instruments, kept in step with "DealingEvent", repainted on
// every new price, and the user's trade commands; also every chart's trade display settings.
class CTradeModule : public CPropertyHead
{
public:
    struct acc_interf_struct
    {
        void* dealingInterface;
        zqdDealAccount account;
    };

    explicit CTradeModule(ChartContext* module);
    ~CTradeModule() override;
    CTradeModule(const CTradeModule&) = delete;
    CTradeModule& operator=(const CTradeModule&) = delete;

    // Settings page, when the user opens a chart's properties and applies or cancels them.
    virtual void ShowPropertyPage(void* chart);
    virtual void ApplyPropertyPage(PROPERTY_CHANGE* change);

    // Life and loading.
    void Start();
    bool IsStarted() const { return m_started; }
    void GetInterfacesList();
    void GetDealingInterface();
    void SubscribeEvents();
    bool GetTradeData(bool);
    bool ZqDealingAddAccount();
    bool ZqDealingDelAccount();
    void ClearTradePrimitives();
    bool GetOrderPositionList();
    // The "DealingEvent" handler; true while an account is known.
    bool Update(const ZQEvent* event);

    // Queries of the layers and widgets.
    int GetPositionList(const char* symbol, std::vector<CTradePosition*>* out) const;
    int GetOrderList(const char* symbol, std::vector<CTradeOrder*>* out) const;
    const std::vector<CTradePosition*>& Positions() const { return m_positions; }
    const std::vector<CTradeOrder*>& Orders() const { return m_orders; }
    const std::vector<void*>& DealingInterfaces() const { return m_interfaces; }
    const std::vector<acc_interf_struct>& Accounts() const { return m_accounts; }
    const std::vector<zqdOutPlEvent>& Subscriptions() const { return m_subscriptions; }
    const char* GetAccName(int index) const;
    void* GetInterfaceByAccountName(const char* name) const;
    void* GetAccountByName(const char* name) const;
    bool GetAccountByHandle(void* session, zqdDealAccount* out) const;
    void* GetInterfaceByAccount(const zqdDealAccount* account) const;
    bool IsDealingBusy() const;
    // No chart has the instrument's quotes stopped: a deal is offered and sent at its price.
    bool IsPriceLive(const char* symbol) const;

    // Selection.
    void SelectOne(CTradePrimitive* object);
    void SelectAll(bool select);
    bool IsSomeSelected() const;
    CTradePrimitive* GetSelected() const;
    void FindLinkedOrders(const CTradeOrder* order, int& first, int& second) const;
    void ClearLinks();
    void ClearLinks(const zqdOrder* removed);

    // Trade commands; the answer of the dealing desk, or 0 when not sent. A deal or close of an
    // instrument whose price is not live is not sent.
    int AddOrder(const char* account, const char* symbol, double price, bool send, zqdChangeOrder& request);
    int AddPosition(const char* account, const char* symbol, bool send, zqdChangePos& request);
    int ClosePosition(const char* account, const char* symbol, bool send, zqdChangePos& request);
    int ChangePosition(const char* account, const char* symbol, bool send, zqdChangePos& request);
    void GraphEventDelete();
    void GraphEventChange();

    // Drawing and tool-tips.
    void Draw(QPainter& painter, CRGraphArea* area);
    QString GetToolTipInfo(const QPoint& point, CRGraphLayer* layer);
    void LoadSkinData();
    const QPixmap& GetGoodSmile() const { return m_goodSmile; }
    const QPixmap& GetBadSmile() const { return m_badSmile; }

    // Price callbacks.
    int RegisterCallback(const zqdPosition* position);
    int UnRegisterCallback(const zqdPosition* position);
    int PlCallback(std::any event);

    // The folder for pictures of the chart.
    QString GetDirForSavingCharts() const { return m_imageFolder; }
    void SetDirForSavingCharts(const QString& folder) { m_imageFolder = folder; }
    QString GetDefaultDirForSavingCharts() const;

    // Settings.
    TradeProp* FindProperty(void* chart) const;
    void CreateProperty(void* chart);
    void RemoveProperty(void* chart);
    void LoadFromXml(CXMLWorkData* node, void* chart);
    void SaveToXml(CXMLWorkData* node, void* chart);
    void LoadDefaultProperties(void* chart);
    void SaveDefaultProperties(void* chart);
    void InitProperties();
    void InitStrings();
    void Create();
    void InitDefaultStrings();
    void SetPropertyMessage(int group, int item, const QVariant& value);
    int CreatePropertyPage(const QString& title, const QString& text);
    void ChangePrimitivesParameters(void* chart);
    // One object's look from a chart's settings.
    static void ApplyParameters(CTradePosition* position, const TradeProp& settings);
    static void ApplyParameters(CTradeOrder* order, const TradeProp& settings);
    // The defaults file's path: the user folder's "/etc/graph_ids.qvd"; empty when no folder.
    QString DefaultsPath() const;
    int PageId() const { return m_pageId; }
    int DefaultsGroup() const { return m_defaultsGroup; }
    int DefaultsItem() const { return m_defaultsItem; }
    void* PageChart() const { return m_pageChart; }
    // The open settings page; null when none is shown.
    CTradePropWidget* GetPage() const { return m_page; }

private:
    int Send(void* to, unsigned message, const void* p1, const void* p2) const;
    void Log(const QString& text) const;
    void ClearAndReload();
    void ClosePage();
    void ForgetPage();
    CTradePosition* MakePosition(const acc_interf_struct& account, const zqdPosition* record) const;
    bool KnowsInterface(const void* handle);
    const acc_interf_struct* AccountOfSession(const void* session) const;
    int FillPosition(const char* account, const char* symbol, int operation, zqdChangePos& request) const;
    // A deal request for the instrument, unless its price is not live (logged).
    int SendDeal(void* to, const char* symbol, const zqdChangePos& request) const;
    std::vector<zqdOutPlEvent>::iterator FindSubscription(const zqdPosition& position);

    ChartContext* m_module;
    bool m_started = false;
    int m_pageId = 0;
    int m_generalGroup = 0;
    int m_widgetItem = 0;
    int m_defaultsGroup = 0;
    int m_defaultsItem = 0;
    std::map<void*, TradeProp*> m_settings;
    // The chart whose settings page the host shows; null when none is open.
    void* m_pageChart = nullptr;
    QPointer<CTradePropWidget> m_page;
    QPixmap m_goodSmile;
    QPixmap m_badSmile;
    QString m_imageFolder;
    std::vector<void*> m_interfaces;
    std::vector<acc_interf_struct> m_accounts;
    std::vector<CTradePosition*> m_positions;
    std::vector<CTradeOrder*> m_orders;
    std::vector<zqdOutPlEvent> m_subscriptions;
};
