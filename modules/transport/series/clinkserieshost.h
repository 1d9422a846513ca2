#pragma once

// What the price series need of the link module: its send function and handles, its modes and
// its server links. The module object implements it; tests give a scripted one.

#include "api/dataitemrecords.h"
#include "api/instrumentrecords.h"
#include "api/zqtypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class CXMLWorkData;

class CLinkSeriesHost
{
public:
    virtual ~CLinkSeriesHost() = default;

    virtual ZQ_SEND_MESSAGE sendFunction() const = 0;
    virtual void* coreHandle() const = 0;
    virtual void* linkInterface() const = 0;
    virtual void* storeInterface() const = 0;
    // 1 in game mode: nothing is written to the bar store and history answers are dropped.
    virtual int serverMode() const = 0;
    virtual bool multiUser() const = 0;
    virtual bool systemLoading() const = 0;
    virtual void subscribe(void* series, const coreNameInstrument& key) = 0;
    virtual void unsubscribe(void* series, const coreNameInstrument& key) = 0;
    virtual void requestHistory(void* series, coreDataRequest& request) = 0;
    virtual int defaultCandleShowType() const = 0;
    // Makes `type` the default candle show type when it is an accepted one.
    virtual void setDefaultCandleShowType(int type) = 0;
    // The module defaults document, null when it cannot be opened.
    virtual std::unique_ptr<CXMLWorkData> getDefaultXml() = 0;
    // Writes the document back to its file and closes it.
    virtual void saveDefaultXml(std::unique_ptr<CXMLWorkData> document) = 0;
    // The module's text for a translation key.
    virtual QString translate(const char* key) const = 0;
    // Seconds since 1970, UTC.
    virtual int64_t now() const = 0;

    int sendToCore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
    {
        ZQ_SEND_MESSAGE send = sendFunction();
        return send ? send(coreHandle(), message, p1, p2) : 1;
    }
};
