/*
 * Lets a test run the quotes module against a fake core. Start registers the answers for the
 * instrument store, the dealing interface and the main window, then starts the module and sends it
 * the main window message. The answers read the fixture's fields at the time of each request, so a
 * test can change the public ones in between. After that a test talks to the module with Send and
 * ends with Stop.
 */
#pragma once

// The quotes module on the kit's fake core with a store of listed instruments, one dealing
// interface whose account, busy state, positions and one-click settings the test sets, and a
// main window.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingpositionrecords.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/instrumentsmanagerrecords.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/transportrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/property.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/quotes/module/cquotesmodule.h"
#include "modules/quotes/tests/quotesexports.h"
#include "testsupport/fakecore.h"

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <list>

namespace QuotesTable {

// An instrument of the core's instruments manager with its alias and currencies.
class Listed : public Common::InstrumentInfo
{
public:
    // The id is kept whole in m_id but narrowed to eight bits in the record, so the two agree for
    // ids 0 to 255.
    Listed(int id, const char* identifier, const char* alias, const char* left, const char* right)
        : m_id(id)
    {
        std::memset(static_cast<void*>(&m_record), 0, sizeof m_record);
        std::memcpy(
            m_record.identifier, identifier, std::min(std::strlen(identifier), sizeof m_record.identifier));
        m_record.precision = 5;
        m_record.id = uint8_t(id);
        Common::SetFixedUtf16Text(
            static_cast<void*>(m_record.alias), 255, QString::fromLatin1(alias), Common::FixedOverflow::Cut);
        Common::SetFixedUtf16Text(static_cast<void*>(m_record.firstName), 255, QString::fromLatin1(left),
            Common::FixedOverflow::Cut);
        Common::SetFixedUtf16Text(static_cast<void*>(m_record.secondName), 255, QString::fromLatin1(right),
            Common::FixedOverflow::Cut);
        std::memset(static_cast<void*>(&m_name), 0, sizeof m_name);
        Common::SetFixedUtf16Text(static_cast<void*>(m_name.name), 255, QString::fromLatin1(identifier),
            Common::FixedOverflow::Cut);
    }
    int GetInstrumentId() const override { return m_id; }
    zqdInstrum GetDealingInfo() const override { return m_record; }
    coreNameInstrument GetInstrumentName() const override { return m_name; }

private:
    int m_id;
    zqdInstrum m_record;
    coreNameInstrument m_name;
};

// The cast is unchecked, so the module behind GetModule must be a CQuotesModule that already
// exists, as after Start.
inline CQuotesModule* Module()
{
    return static_cast<CQuotesModule*>(GetModule());
}

inline int Send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
{
    return ::ReceiveMessage(nullptr, message, p1, p2);
}

// Turns a pointer into a message parameter; the pointed-to object has to live as long as the
// receiver uses it.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

class Fixture
{
public:
    // The store's order: EURUSD, USDJPY, XAUUSD, GBP and one with an identifier of 25 bytes.
    void Start(bool withAccount)
    {
        // The fake core reaches the module through the same entry point as Send, but passes an
        // object along where Send passes null.
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_core.copyRecord(ZQDEALING_SET_POSITION, sizeof(zqdChangePos));
        m_core.copyRecord(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, sizeof(zqdChangePos));
        // The subscriber gets the whole list at once, while its request is still being handled.
        // Positions count from 0 and ids from 1, so GBP has position 3 and id 4.
        m_core.answer(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
            Common::InstrumentPositions positions;
            int at = 0;
            for (const Listed& listed : m_listed)
                positions.push_back({ at++, &listed });
            observer->OnAppendInstruments(positions);
            return 0;
        });
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        m_core.answer(m_dealing, ZQDEALING_GET_COUNT_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<zqdCountAccount*>(p1) = { m_withAccount ? 1 : 0, m_withAccount ? 1 : 0 };
            return 0;
        });
        // This answer does not look at m_withAccount and fills in one entry; having no account is
        // told by the count alone.
        m_core.answer(m_dealing, ZQDEALING_GET_LIST_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
            list->entries[0] = Account();
            list->count = 1;
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_IS_POSITION_EXISTS, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = position;
            return 0;
        });
        m_core.answer(m_dealing, ZQDEALING_IS_BUSY, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            *reinterpret_cast<bool*>(p2) = busy;
            return 0;
        });
        // Two addresses in group 0 are answered, id 0 with simpleDeal and id 2 with simpleChange.
        // For any other the caller's property is left untouched, and the result is still 0.
        m_core.answer(m_dealing, CORE_GET_MODULE_PROPERTY, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
            if (address->group == 0 && address->id == 0)
                *reinterpret_cast<levels::Property*>(p2) = levels::Property(0, 0, simpleDeal);
            if (address->group == 0 && address->id == 2)
                *reinterpret_cast<levels::Property*>(p2) = levels::Property(0, 2, simpleChange);
            return 0;
        });
        m_window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        m_core.answer(m_window, MWI_GET_WINDOW_HANDLE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<QWidget**>(p1) = &mainWindow;
            return 0;
        });
        // Set before the start, so that a request for the account count made during startup
        // already gets the right answer.
        m_withAccount = withAccount;
        m_core.start<CModule>();
        Send(CORE_MAIN_WINDOW_IS_LOADING);
    }
    void Stop() { Send(CORE_STOP_MODULE); }

    static void SetLevel(int level) { Module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level); }
    // The address that stands for the account in the record from Account, so a test can compare it
    // with what the module sends back.
    void* Session() { return &m_session; }
    void* Dealing() const { return m_dealing; }
    ZqTest::FakeCore& Core() { return m_core; }

    bool position = false;
    bool busy = false;
    bool simpleDeal = false;
    bool simpleChange = false;
    // A QWidget needs a QApplication, so one must exist before the fixture is made. Declared ahead
    // of m_core, the window is destroyed after it.
    QWidget mainWindow;

private:
    zqdDealAccount Account()
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_dealing;
        account.account = &m_session;
        return account;
    }

    ZqTest::FakeCore m_core;
    // A std::list keeps its elements in place, so the addresses given to the observer stay good as
    // long as the list is not changed and the fixture lives.
    std::list<Listed> m_listed { { 1, "EURUSD", "EUR/USD", "EUR", "USD" },
        { 2, "USDJPY", "USD/JPY", "USD", "JPY" }, { 3, "XAUUSD", "Gold", "XAU", "USD" },
        { 4, "GBP", "GBP/USD", "GBP", "USD" }, { 5, "ABCDEFGHIJKLMNOPQRSTUVWXY", "Long", "", "" } };
    void* m_dealing = nullptr;
    void* m_window = nullptr;
    // Its address is what matters; the fixture never reads the value.
    char m_session = 0;
    bool m_withAccount = false;
};

} // namespace QuotesTable
