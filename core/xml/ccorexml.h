#pragma once

#include "api/xmlrecords.h"
#include "api/zqtypes.h"
#include "framework/module/messagetable.h"

#include <QString>

#include <functional>
#include <vector>

namespace xml {
class Serialize;
}

// The core's serializer messages: modules hold serializers and elements as opaque
// handles and exchange one element's items at a time. The core keeps no list of open
// serializers; the one who opened a handle stops it.
class CCoreXml
{
public:
    // One row per message the serializer answers.
    static const MessageTable& Table();
    // The message ids the core routes to ReceiveMessage, in numeric order.
    static const std::vector<unsigned>& Messages();
    static bool IsXmlMessage(unsigned message);
    // Answers a serializer message; no exception leaves it.
    static int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    // Where a file that could not be written is reported, with its reason.
    static void SetFailureLog(std::function<void(const QString& text)> log);

    static int startSZ(coreSzCreate* record, int mode);
    static int stopSZ(xml::Serialize* serializer);
    static int clearSZ(coreSzNode* node);
    static int createNodeSZ(coreCreateNode* record);
    static int getDataSZ(coreSzNode* node, r2::coreSzArrayItem* items);
    static int writeDataSZ(coreSzNode* node, r2::coreSzArrayItem* items);
    static int getSizeOfDataSZ(coreSzNode* node, r2::coreSzIntArray* sizes);
    static int getCountDataSZ(coreSzNode* node, int* count);
    static int startSZMemo(r2::coreSzCreateMemo* memo);
    static int getSZMemo(r2::coreSzCreateMemo* memo);
    static int stopSZMemo(r2::coreSzCreateMemo* memo);
    static int writeCipherSZ(xml::Serialize* serializer, coreSzCipher* key);
    static int readCipherSZ(coreSzCreate* record, coreSzCipher* key);
    static int checkEncodedSZ(coreSzFileName* name, int* encoded);
};
