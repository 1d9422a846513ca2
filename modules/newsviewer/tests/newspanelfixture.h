/*
 * Drives the viewer module through its message entry point and keeps what the module sends back
 * for the test to check. The fixture's constructor registers the core's answers before start
 * creates the module; create and bind then make a panel and tie it to an instrument. A chart is a
 * pair of series whose own addresses serve as item handles: Info puts them in a record,
 * raiseIndicator announces it, and the data array requests find the series again by that address.
 */
#pragma once

// The viewer module on the kit's fake core: a chart interface that answers whether it wants news,
// a news interface that records the bodies asked for, the core's instruments manager, and news
// and price series held by the test that the core hands out for their items.

#include "api/chartmessages.h"
#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/eventmessages.h"
#include "api/instrumentsmanagerrecords.h"
#include "api/languagemessages.h"
#include "api/newsmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/newsviewer/module/cnewspanelmodule.h"
#include "modules/newsviewer/panel/newspanel.h"
#include "testsupport/fakecore.h"
#include "testsupport/instrumentkey.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

using NewsTitle = NewsfeedModule::CNewsDataPointTitle;
using NewsPoint = NewsfeedModule::CNewsDataPoint;

// Puts an address into a message parameter. Nothing is copied, so the object has to live until the
// message has been handled.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A title record: time, id, headline and its HTML.
inline NewsTitle Title(int64_t time, int32_t id, const QString& text = QString(), uint8_t important = 0)
{
    NewsTitle title;
    // Zeroing the whole record ends both texts, because the copies below bring over only the
    // headline's units and no terminator. The headline therefore has to fit both fields.
    std::memset(static_cast<void*>(&title), 0, sizeof title);
    title.time = time;
    title.id = id;
    // Without a text the headline comes from the id, so Title(t, 7) reads "News 7" and rows can be
    // told apart by id alone.
    const QString headline = text.isEmpty() ? QStringLiteral("News %1").arg(id) : text;
    std::memcpy(reinterpret_cast<char*>(&title) + offsetof(NewsTitle, title), headline.utf16(),
        size_t(headline.size()) * sizeof(char16_t));
    std::memcpy(reinterpret_cast<char*>(&title) + offsetof(NewsTitle, html), headline.utf16(),
        size_t(headline.size()) * sizeof(char16_t));
    title.important = important;
    return title;
}

// Reads back what Title stored. The units are first copied by offset into a local array, so the
// field's alignment in the record does not matter.
inline QString Headline(const NewsTitle& title)
{
    char16_t units[NewsTitle::kTitleUnits];
    std::memcpy(units, reinterpret_cast<const char*>(&title) + offsetof(NewsTitle, title), sizeof units);
    return Common::FixedUtf16Text(units);
}

inline coreNameInstrument Instrument(const QString& name, char kind = 'I', int32_t minutes = 1)
{
    return ZqTest::InstrumentKey(name, kind, minutes);
}

// A series the core hands out for an item: its array over points the test writes.
struct HeldSeries
{
    explicit HeldSeries(const coreNameInstrument& name, int32_t pointSize = sizeof(NewsPoint))
    {
        std::memset(static_cast<void*>(&array), 0, sizeof array);
        array.name = name;
        array.pointSize = pointSize;
        // The series is its own item handle, so it must stay at one address once the module has
        // seen it; addChart keeps it behind a unique_ptr for that reason. Until SetNews runs, the
        // array has no points and a count of 0.
        array.item = this;
    }
    // One point per title, as the news module writes them: the candle's time and one title.
    void SetNews(const std::vector<std::pair<int64_t, NewsTitle>>& points)
    {
        bytes.assign(points.size() * sizeof(NewsPoint), 0);
        for (size_t i = 0; i < points.size(); ++i) {
            NewsPoint point;
            std::memset(static_cast<void*>(&point), 0, sizeof point);
            point.time = points[i].first;
            point.titles[0] = points[i].second;
            // Titles are not grouped by candle: two titles given with the same time become two
            // points with that time, each with a count of 1, not one point with two titles.
            point.count = 1;
            std::memcpy(bytes.data() + i * sizeof point, &point, sizeof point);
        }
        // Refreshed after every fill, because assign may move the buffer. A points pointer read
        // before the call is stale afterwards, while the address of the array itself stays the
        // same.
        array.points = bytes.data();
        array.count = int32_t(points.size());
    }
    zqDataPointArray array;
    std::vector<unsigned char> bytes;
};

// One instrument of the manager's list, as the core hands it to observers.
class ListedNewsInstrument : public Common::InstrumentInfo
{
public:
    ListedNewsInstrument(int id, const QString& identifier, const QString& alias)
        : m_id(id)
        , m_name(Instrument(identifier))
    {
        std::memset(static_cast<void*>(&m_record), 0, sizeof m_record);
        // At most seven characters go into the record, so "ABCDEFGHI" is listed there as
        // "ABCDEFG". The instrument key in m_name is built from the whole identifier.
        const QByteArray ascii = identifier.toLatin1().left(7);
        std::memcpy(m_record.identifier, ascii.constData(), size_t(ascii.size()));
        std::memcpy(reinterpret_cast<char*>(&m_record) + offsetof(zqdInstrum, alias), alias.utf16(),
            size_t(alias.size()) * sizeof(char16_t));
    }
    int GetInstrumentId() const override { return m_id; }
    zqdInstrum GetDealingInfo() const override { return m_record; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }

private:
    int m_id;
    zqdInstrum m_record;
    coreNameInstrument m_name;
};

// Answers the texts the module registered, by zone and key.
class NewsPanelTexts : public QTranslator
{
public:
    std::map<std::pair<QByteArray, QByteArray>, QString> texts;
    bool isEmpty() const override { return texts.empty(); }
    // A pair that was not registered gives a null string, which Qt takes as no translation and so
    // goes on to other translators or the source text.
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        auto it = texts.find({ QByteArray(context), QByteArray(key) });
        return it == texts.end() ? QString() : it->second;
    }
};

// The registered answers capture this, so the fixture has to stay at one address for as long as
// the core may call them.
class NewsPanelFixture
{
public:
    NewsPanelFixture()
    {
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_chart = m_core.addPeer("Windowcomponent", "QUORVEL", "Graphics Vantor");
        m_news = m_core.addPeer("Windowcomponent", "QUORVEL", "zqNewsVantor");
        m_core.answer(CORE_INSERT_TRANSLATE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* pair = reinterpret_cast<const coreInsertTranslate*>(p1);
            // A pair registered twice appears twice in insertions, in order of arrival, while the
            // translator's map keeps only the later text.
            insertions.push_back({ QByteArray(pair->zone), QByteArray(pair->key) });
            m_texts.texts[insertions.back()] = QString::fromUtf8(pair->text);
            return 0;
        });
        m_core.answer(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            m_observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
            return 0;
        });
        m_core.answer(CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM, ZQ_LPARAM) {
            // Clearing the pointer stops addInstrument from calling an observer that has
            // unsubscribed.
            m_observer = nullptr;
            return 0;
        });
        // The answer travels through the int that p1 points to; the returned 0 is only the status.
        // The flag is read at each request, so a test can change it between messages.
        m_core.answer(m_chart, GRAPH_NEED_SHOW_NEWS, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int*>(p1) = chartWantsNews ? 1 : 0;
            return 0;
        });
        m_core.answer(m_news, NI_SHOW_NEWS, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            bodies.push_back(int32_t(p1));
            return 0;
        });
        // Every item the test names is its own series; the core gives that one array.
        m_core.answer(CORE_GET_COUNT_DATA_ARRAY, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            *reinterpret_cast<int*>(p2) = Held(p1) ? 1 : 0;
            // An item that is not held gives a count of 0 and the status 1, the same status the
            // array request below returns for it.
            return Held(p1) ? 0 : 1;
        });
        m_core.answer(CORE_GET_OUT_DATA_ARRAY, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            auto* list = reinterpret_cast<coreListCreateData*>(p2);
            HeldSeries* series = Held(p1);
            if (!series || !list || list->count < 1)
                return 1;
            // Hands out the address of the array and not a copy, so a later SetNews shows through
            // the pointer the module received.
            list->arrays[0] = &series->array;
            return 0;
        });
        // Needs an application object to exist already. The map is still empty here and fills as
        // the module registers its texts.
        QCoreApplication::installTranslator(&m_texts);
    }
    ~NewsPanelFixture() { QCoreApplication::removeTranslator(&m_texts); }

    bool start() { return m_core.start<CNewsPanelModule>(&m_moduleHandle) != nullptr; }
    static CNewsPanelModule* module() { return CNewsPanelModule::Instance(); }
    ZqTest::FakeCore& core() { return m_core; }
    void* chart() const { return m_chart; }
    void* news() const { return m_news; }
    void* interface() { return m_core.interfaceOf("Windowcomponent"); }
    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::ReceiveMessage(interface(), message, p1, p2);
    }

    // 5003 into the host; the panel, or null.
    Components::NewsPanel* create(QWidget* host)
    {
        zqwcCreateComponent request { host, nullptr, nullptr, 0 };
        // The module writes the new panel into request.component; on any status but 0 that field
        // is not read.
        if (send(ZQ_WINDOW_COMPONENT_CREATE, P(&request), 0) != 0)
            return nullptr;
        return static_cast<Components::NewsPanel*>(request.component);
    }
    // 5036 with the chart's instrument.
    int bind(Components::NewsPanel* panel, const QString& instrument)
    {
        zqwcShowNews record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        // Only the two instruments are filled in. Both sources stay null, so the panel has to find
        // its series by the instrument, which must match the one given to addChart.
        record.firstInstrument = Instrument(instrument);
        record.secondInstrument = Instrument(QStringLiteral("Dow Jones (English)"));
        return send(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, P(panel), P(&record));
    }

    // A price series and a news series over it, announced as the news module does.
    struct Chart
    {
        std::unique_ptr<HeldSeries> price;
        std::unique_ptr<HeldSeries> news;
    };
    // Only stores the pair; a test announces it by passing Info to raiseIndicator. The returned
    // reference stays valid when more charts are added, since the vector holds pointers. Both
    // series carry the same instrument key, so only their addresses tell price from news.
    Chart& addChart(const QString& instrument, char kind = 'I', int32_t minutes = 1)
    {
        auto chart = std::make_unique<Chart>();
        chart->price = std::make_unique<HeldSeries>(Instrument(instrument, kind, minutes), 48);
        chart->news = std::make_unique<HeldSeries>(Instrument(instrument, kind, minutes));
        m_held[chart->price.get()] = chart->price.get();
        m_held[chart->news.get()] = chart->news.get();
        m_charts.push_back(std::move(chart));
        return *m_charts.back();
    }
    static coreInfoCreateIndicator Info(const Chart& chart, int32_t action = 0)
    {
        coreInfoCreateIndicator info;
        std::memset(static_cast<void*>(&info), 0, sizeof info);
        // With ZQ_NEWS_INDICATOR_ADDED, action 0 announces the series and action 1 announces its
        // end, which detaches the panel.
        info.action = action;
        info.indicatorName = chart.news->array.name;
        info.indicatorItem = chart.news.get();
        info.baseName = chart.price->array.name;
        info.baseItem = chart.price.get();
        return info;
    }
    // "NewsIndicatorEvent" through the core, with the code and the record.
    static void raiseIndicator(int code, coreInfoCreateIndicator info)
    {
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QString::fromLatin1(ZQ_NEWS_INDICATOR_EVENT));
        // The length here is in bytes, unlike in raiseSelection, where two titles give a length of
        // 2. Both take their data by value, so handlers get a buffer apart from the test's own.
        core.CoreEmitEvent(event, code, ZQ_NEWS_INDICATOR_EVENT, &info, int(sizeof info));
    }
    // "Quorvel Select News" as the chart raises it: the length counts records.
    static void raiseSelection(int code, std::vector<NewsTitle> titles)
    {
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QStringLiteral("Quorvel Select News"));
        core.CoreEmitEvent(event, code, "Quorvel Select News", titles.data(), int(titles.size()));
    }
    // 3009 of an item, as the core delivers it to the subscribed part.
    int update(void* item, void* subscriber, int32_t kind)
    {
        coreCoreUpdateDpaData data;
        std::memset(static_cast<void*>(&data), 0, sizeof data);
        data.item = item;
        // The subscriber is named by the module's interface together with the object passed in, so
        // the update is meant for that one part and not for everyone following the item.
        data.subscriberInterface = interface();
        data.subscriberObject = subscriber;
        data.update.kind = kind;
        return send(CORE_UPDATE_DPA, P(&data), 0);
    }
    void addInstrument(const QString& identifier, const QString& alias)
    {
        m_listed.push_back(
            std::make_unique<ListedNewsInstrument>(int(m_listed.size()) + 1, identifier, alias));
        // Ids start at 1 and positions at 0: the first instrument has id 1 at position 0, the
        // second id 2 at position 1. An instrument added while nobody observes is stored but not
        // reported later.
        Common::InstrumentPositions positions { { int(m_listed.size()) - 1, m_listed.back().get() } };
        if (m_observer)
            m_observer->OnAppendInstruments(positions);
    }

    bool chartWantsNews = false;
    std::vector<int32_t> bodies;
    std::vector<std::pair<QByteArray, QByteArray>> insertions;

private:
    HeldSeries* Held(ZQ_WPARAM item) const
    {
        // The item is only compared as an address and never dereferenced, so an unknown or null
        // handle simply yields null.
        auto it = m_held.find(reinterpret_cast<const void*>(item));
        return it == m_held.end() ? nullptr : it->second;
    }

    ZqTest::FakeCore m_core;
    void* m_chart = nullptr;
    void* m_news = nullptr;
    // Only the address of this byte is used, as the module handle given to start.
    char m_moduleHandle = 0;
    NewsPanelTexts m_texts;
    Common::InstrumentsManagerObserver* m_observer = nullptr;
    // Observers receive raw pointers to these instruments, so entries are kept until the fixture
    // goes.
    std::vector<std::unique_ptr<ListedNewsInstrument>> m_listed;
    std::vector<std::unique_ptr<Chart>> m_charts;
    std::map<const void*, HeldSeries*> m_held;
};
