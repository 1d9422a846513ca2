#pragma once

// The link module's price series: the series list, the module state they need and the core's
// owner messages and the history and quote messages that reach them.

#include "modules/transport/series/clinkserieshost.h"
#include "modules/transport/series/clistindicator.h"

class CLinkModule;
struct coreCopyObject;
struct coreSzNode;
struct coreUndoAtom;
struct coreUndoStart;

class CLinkSeries : public CLinkSeriesHost
{
public:
    explicit CLinkSeries(CLinkModule* module);

    // The series' rows of the link module's message table.
    int createIndicator(coreCreateIndicator* record);
    int onLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onGetOutDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onGetCountDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onGetListTypeShow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeLimitData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onUpdateDpaHistory(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeConnect(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onGetLimitDate(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeLimitStartData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onRenameDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeViewType(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeCountDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeChildDate(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onOwnerChangeTimeFrame(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onSetShowCandle(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeLimitDateForRt(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onClearData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int undoStart(const coreUndoStart* undo);
    int copyCPObject(const coreCopyObject* copy);
    int onUndoCopy(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onUndoPaste(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onAddHistData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int onGetLastCandle(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // The quote server listed its instruments: a series made before the list with the registry's
    // default precision takes the listed one, and the series over it follow.
    int onListChanged(ZQ_WPARAM p1, ZQ_LPARAM p2);

    void CombineData() { m_list.CombineData(); }
    // After the module stopped the series send nothing more.
    void stop();
    CListIndicator& list() { return m_list; }

    ZQ_SEND_MESSAGE sendFunction() const override;
    void* coreHandle() const override;
    void* linkInterface() const override;
    void* storeInterface() const override;
    int serverMode() const override;
    bool multiUser() const override;
    bool systemLoading() const override;
    int defaultCandleShowType() const override;
    void setDefaultCandleShowType(int type) override;
    std::unique_ptr<CXMLWorkData> getDefaultXml() override;
    void saveDefaultXml(std::unique_ptr<CXMLWorkData> document) override;
    QString translate(const char* key) const override;
    void subscribe(void* series, const coreNameInstrument& key) override;
    void unsubscribe(void* series, const coreNameInstrument& key) override;
    void requestHistory(void* series, coreDataRequest& request) override;
    int64_t now() const override;

private:
    CBaseIndicator* ours(ZQ_WPARAM p1) const;
    int deleteIndicator(CBaseIndicator* series);
    void readStartParam(CBaseIndicator* series, const coreSzNode& node);
    int saveLoadReQuest(CBaseIndicator* series, const coreSzNode* node, bool load);
    int UndoCopyPasteData(const coreUndoAtom* item, int direction);
    int updateForHistData(ZQ_WPARAM p1, const zqtrAnswerDataRequest* answer);
    int upDateDpa(CBaseIndicator* series, const zqtrUpdateQuote* quote);
    void notifyCore(CBaseIndicator* series, unsigned start, coreTypeUpdateDpa update);

    CLinkModule* m_module;
    CListIndicator m_list;
    bool m_stopped = false;
};
