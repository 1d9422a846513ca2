#pragma once

// What the store's tests expect of it wherever it runs: its descriptor as the core lists it, and
// its answers while nobody is logged in, with a request record for each message.

#include "framework/highlight/messagestorerecords.h"
#include "testsupport/moduledescriptor.h"

#include <QtTest>

#include <utility>

namespace StoreAnswers {

// The core keeps every descriptor's zone terminated: 19 of the module's 20 bytes.
inline QByteArray ListedDescriptor()
{
    return ZqTest::ModuleDescriptor(
        "Ovmar.Message storage module", "Message storage module (vantor)", 90, "CTranslateMessageStore", 19);
}

inline void LoggedOutRows()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("answer");
    const std::pair<unsigned, int> rows[] = { { 7502, 1 }, { 7503, 1 }, { 7504, 1 }, { 7505, 1 }, { 7506, 0 },
        { 7507, 0 }, { 7508, 0 }, { 7509, 0 }, { 7510, 1 }, { 7511, 1 }, { 7512, 0 }, { 7513, 0 },
        { 7514, 0 }, { 7515, 0 }, { 7516, 0 }, { 7517, 0 }, { 7518, 1 }, { 7519, 0 }, { 7520, 0 },
        { 7521, 1 }, { 7522, 1 }, { 7525, 0 }, { 7526, 1 } };
    for (const auto& row : rows)
        QTest::newRow(QByteArray::number(row.first).constData()) << row.first << row.second;
}

// The records a request of each message points to; p2 is an int or a pointer out where one is taken.
struct Request
{
    MsgStoreMessage record = MsgStoreFreshMessage();
    MsgStoreMessageArray array { &record, 1 };
    int32_t id = 1;
    MsgStoreIdList ids { &id, 1 };
    MsgMessageToLoad load { 1, 166, false, false };
    MsgInfoToDelete forget { 1, &id };
    // An int out, or a window handle out (7515, 7518).
    alignas(8) int32_t out = 0;
    int32_t outRest = 0;

    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    ZQ_WPARAM p1(unsigned message)
    {
        switch (message) {
        case MSG_STORE_GET_MESSAGE:
            return reinterpret_cast<ZQ_WPARAM>(&record);
        case MSG_STORE_GET_MESSAGE_LIST:
        case MSG_STORE_GET_MESSAGE_LIST_ALL:
            return reinterpret_cast<ZQ_WPARAM>(&array);
        case MSG_STORE_CHANGE_MESSAGE_STATUS:
        case MSG_STORE_DELETE_MESSAGE:
            return reinterpret_cast<ZQ_WPARAM>(&ids);
        case MSG_PROVIDER_LOAD_MSG:
            return reinterpret_cast<ZQ_WPARAM>(&load);
        case MSG_PROVIDER_DEL_INFO_ABOUT_MSG:
            return reinterpret_cast<ZQ_WPARAM>(&forget);
        default:
            return 0;
        }
    }
    ZQ_LPARAM p2() { return reinterpret_cast<ZQ_LPARAM>(&out); }
};

} // namespace StoreAnswers
