/*
 * Runs the message store module's own entry points inside the test process, with the fake core
 * standing between them and the tests. The constructor sets up the core side, and start() then
 * brings the module up. After that control takes two paths: send() hands a request directly to
 * ReceiveMessage with the store's interface as the object, while login(), logout() and
 * raiseNewMessage() emit core events. start() has to succeed before send(), because store() looks
 * up an interface that the started module registered. Results are checked through the answers, or
 * through files found with messages() and read by decode().
 */
#pragma once

// The message store module on the kit's fake core: the dealing desk's "DealingEvent" raised
// through the fake core, the module's own storage client, and the users folder of the core's
// temporary tree.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "api/moduleinfo.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/messages/module/cmailboxmodule.h"
#include "testsupport/fakecore.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstring>

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// Packs a pointer into the integer parameter of a message. Nothing is copied, so the object must
// outlive the call that receives it.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

class MailboxFixture
{
public:
    MailboxFixture()
    {
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        // One interface language, "English", the current one.
        m_core.answer(CORE_GET_COUNT_LANGUAGES, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = 1;
            return 0;
        });
        m_core.answer(CORE_GET_LIST_LANGUAGES, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<coreLanguageList*>(p1);
            std::memset(static_cast<void*>(list->list), 0, sizeof(coreLanguageItem));
            std::strcpy(list->list[0].name, "English");
            list->list[0].active = 1;
            list->count = 1;
            return 0;
        });
    }

    bool start() { return m_core.start<CModule>(&m_moduleHandle) != nullptr; }

    ZqTest::FakeCore& core() { return m_core; }
    CMailboxModule* module() const { return CMailboxModule::Instance(); }
    void* store() const { return m_core.interfaceOf(MSG_STORE_INTERFACE_TYPE); }
    void* dealing() const { return m_dealing; }
    QString users() const { return m_core.folder(ZqFoldUsers); }
    QString messages(const QString& login, const char* state) const
    {
        return QDir(users()).absoluteFilePath(login + QStringLiteral("/Messages/") + QLatin1String(state));
    }

    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::ReceiveMessage(store(), message, p1, p2);
    }

    // The record is zeroed first and at most sizeof name - 1 characters are copied, so a name that
    // is too long is cut but still terminated.
    static zqdDealAccount account(const char* login)
    {
        zqdDealAccount a;
        std::memset(static_cast<void*>(&a), 0, sizeof a);
        std::strncpy(a.name, login, sizeof a.name - 1);
        return a;
    }
    // The event is looked up by name for each call, then emitted with the account record and its
    // exact size. An empty login, the default of logout(), gives a record that is all zeros.
    void raiseDealing(int code, const char* login)
    {
        zqdDealAccount a = account(login);
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QStringLiteral(ZQ_DEALING_EVENT_NAME));
        core.CoreEmitEvent(event, code, ZQ_DEALING_EVENT_NAME, &a, int(sizeof a));
    }
    void login(const char* login) { raiseDealing(ZqDealingAddAccount, login); }
    void logout(const char* login = "") { raiseDealing(ZqDealingDelAccount, login); }

    // A message raised as "New message event", as any module puts one.
    static void raiseNewMessage(MsgStoreMessage& message, int length = 0)
    {
        CCoreModuleWrapper core;
        void* event = core.CoreEventGet(QString::fromLatin1(MSG_NEW_MESSAGE_EVENT));
        core.CoreEmitEvent(event, MSG_EVENT_NEW_MESSAGE, MSG_NEW_MESSAGE_EVENT, &message, length);
    }

    // The fields of a message file as Python's struct reads them.
    static QByteArray decode(const QString& path)
    {
        QProcess python;
        python.start(
            QStringLiteral("python3"), { QStringLiteral(ZQ_TEST_DATA_DIR "/readmessagefile.py"), path });
        // A script that cannot start or runs past 30 seconds gives an empty array, which a caller
        // sees as a file without fields.
        if (!python.waitForFinished(30000))
            return QByteArray();
        return python.readAllStandardOutput();
    }

private:
    ZqTest::FakeCore m_core;
    void* m_dealing = nullptr;
    int m_moduleHandle = 0;
};
