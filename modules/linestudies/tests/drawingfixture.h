#pragma once

// The drawing tools module on the kit's fake core, with a main window peer, and one exchange
// record as the chart fills it for a line.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/linestudyrecords.h"
#include "api/moduleinfo.h"
#include "api/windowcomponentmessages.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "modules/linestudies/module/cdrawingmodule.h"
#include "modules/linestudies/objects/cbaseclassls.h"
#include "modules/linestudies/tests/barseries.h"
#include "testsupport/fakecore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>

#include <cstring>
#include <map>
#include <vector>

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Answers the texts the module registered with 3019, by zone and key, as the core's translator.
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

class DrawingFixture
{
public:
    DrawingFixture()
    {
        m_window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        m_core.answer(CORE_INSERT_TRANSLATE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* r = reinterpret_cast<const coreInsertTranslate*>(p1);
            insertions.emplace_back(QByteArray(r->zone), QByteArray(r->key));
            m_texts.texts[{ QByteArray(r->zone), QByteArray(r->key) }] = QString::fromUtf8(r->text);
            return 0;
        });
        QCoreApplication::installTranslator(&m_texts);
    }
    ~DrawingFixture() { QCoreApplication::removeTranslator(&m_texts); }

    // Initialize, the interface and the start, as the core runs them.
    bool start()
    {
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_core.copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
        m_core.copyRecord(CORE_UPDATE_LS, sizeof(coreUpdateLs), true);
        return ::Initialize(m_core.send(), m_core.handle(), &m_moduleHandle) == 0
            && send(CORE_CREATE_INTERFACE) == 0 && send(CORE_START_MODULE) == 0;
    }

    static int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::ReceiveMessage(module(), message, p1, p2);
    }
    static CDrawingModule* module() { return static_cast<CDrawingModule*>(GetModule()); }

    static void* create(const char* kind, BarSeries* series, int background = 0xFFFFFF)
    {
        lsCreateRecord record;
        std::memset(&record, 0, sizeof record);
        std::strncpy(record.kind, kind, sizeof record.kind - 1);
        record.array = series ? series->array() : nullptr;
        record.areaColor = background;
        send(LS_CREATE_OBJECT, P(&record));
        return record.object;
    }

    int changes() const { return m_core.count(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, m_window); }
    int updates() const { return m_core.count(CORE_UPDATE_LS); }

    ZqTest::FakeCore& core() { return m_core; }
    void* window() const { return m_window; }

    // Zone and key of each text the module registered, in order.
    std::vector<std::pair<QByteArray, QByteArray>> insertions;

private:
    ZqTest::FakeCore m_core;
    RegisteredTexts m_texts;
    void* m_window = nullptr;
    int m_moduleHandle = 0;
};

// The chart's side of one exchange with a line: its two points, the points handed back and one
// line shape.
struct LineExchange
{
    lsPointShape a[2] {};
    lsPointShape b[2] {};
    lsShape shape {};
    lsShapeLine line {};
    lsControlPointsShapes record {};

    LineExchange()
    {
        shape.data = &line;
        record.countPoints = 2;
        record.points = a;
        record.countOutPoints = 2;
        record.outPoints = b;
        record.countShapes = 1;
        record.shapes = &shape;
    }
    void set(int i, int state, long long time, int index, double value, int beyondLast = 0)
    {
        a[i] = lsPointShape { state, time, index, value, beyondLast };
    }
    // 4510 as the chart sends it; the answer of the object.
    int exchange(void* object)
    {
        record.error = 0;
        return DrawingFixture::send(
            LS_GET_LIST_CONTROL_POINTER, P(object), reinterpret_cast<ZQ_LPARAM>(&record));
    }
    // The object's own answer to the exchange.
    int call(void* object)
    {
        record.error = 0;
        return static_cast<CBaseClassLS*>(object)->getCPShape(&record);
    }
    QByteArray title(int i) const { return QByteArray(shape.titles[i].text); }
};
