#pragma once

// The chart module on the kit's fake core: a main window peer that answers the cross-cursor
// mode and the branding name, and the chart's default texts as the core's translator would
// give them back.

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/folderrecords.h"
#include "api/languagemessages.h"
#include "api/moduleinfo.h"
#include "api/propertymessages.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/fakecore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>

// Answers the texts the module registered with 3019, by zone and key.
class RegisteredTexts : public QTranslator
{
public:
    std::map<std::pair<QByteArray, QByteArray>, QString> texts;
    bool isEmpty() const override { return texts.empty(); }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        auto it = texts.find({ QByteArray(context), QByteArray(key) });
        return it == texts.end() ? QString() : it->second;
    }
};

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

class ChartFixture
{
public:
    ChartFixture()
    {
        m_window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        m_core.answer(m_window, MWI_CROSS_CURSOR_MODE, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<int32_t*>(p2) = crossCursorMode;
            return 0;
        });
        m_core.answer(CORE_GET_CUSTOMIZE_NAME, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            if (productName.isEmpty())
                return 1;
            Common::SetFixedUtf16Text(reinterpret_cast<csmNameCompany*>(p1)->productName, productName);
            return 0;
        });
        m_core.answer(CORE_INSERT_TRANSLATE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* pair = reinterpret_cast<const coreInsertTranslate*>(p1);
            insertions.push_back({ QByteArray(pair->zone), QByteArray(pair->key) });
            m_texts.texts.emplace(insertions.back(), QString::fromUtf8(pair->text));
            return 0;
        });
        QCoreApplication::installTranslator(&m_texts);
    }
    ~ChartFixture() { QCoreApplication::removeTranslator(&m_texts); }

    // Initialize, 3007 and 3004, as the core runs them.
    bool start() { return m_core.start<CRGraphModule>(&m_moduleHandle) != nullptr; }

    static CRGraphModule* module() { return static_cast<CRGraphModule*>(GetModule()); }
    ZqTest::FakeCore& core() { return m_core; }
    void* window() const { return m_window; }
    void* moduleHandle() { return &m_moduleHandle; }

    // 5003 into the host; the chart, or null.
    CRGraphWidget* create(QWidget* host, int mode = 0)
    {
        zqwcCreateComponent request { host, nullptr, &m_moduleHandle, mode };
        if (::ReceiveMessage(module()->GetModuleInterface(), ZQ_WINDOW_COMPONENT_CREATE, P(&request), 0) != 0)
            return nullptr;
        return static_cast<CRGraphWidget*>(request.component);
    }
    static int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::ReceiveMessage(module()->GetModuleInterface(), message, p1, p2);
    }

    int32_t crossCursorMode = 0;
    QString productName;
    std::vector<std::pair<QByteArray, QByteArray>> insertions;

private:
    ZqTest::FakeCore m_core;
    void* m_window = nullptr;
    char m_moduleHandle = 0;
    RegisteredTexts m_texts;
};

// Answers the data items' descriptions (3055) for a test's items whose `array` holds their
// instrument: a candle series of the local quote source under that name.
template <class Item> void AnswerCandleDescriptions(ZqTest::FakeCore& core)
{
    core.answer(CORE_GET_DPA_DESC, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        auto* description = reinterpret_cast<coreFullNameDpa*>(p2);
        Common::CopyFixed(description->triple.type, "CANDLE");
        Common::CopyFixed(description->triple.provider, "QUORVEL");
        Common::CopyFixed(description->triple.name, "CANDLE_QUORVEL");
        const coreNameInstrument name = reinterpret_cast<Item*>(p1)->array.name;
        std::memcpy(
            reinterpret_cast<char*>(description) + offsetof(coreFullNameDpa, name), &name, sizeof name);
        return 0;
    });
}
