/*
 * Drives the indicator module in tests through its exported functions, with a fake core on the
 * other side. StartModule comes first; Create, Make or MakeWith then yields an indicator, Bind
 * attaches bars to it, ParamsText reads its parameters as text, and Drop asks the module to delete
 * it. Make and MakeWith write the parameters into a temporary serializer file and pass a reference
 * to its node along with the create request.
 */
#pragma once

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/moduleinfo.h"
#include "api/modulemessages.h"
#include "common/utf16/fixedutf16.h"
#include "modules/indicators/api/indicatormessages.h"
#include "modules/indicators/base/cbaseindicator.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"

#include <QTemporaryDir>

#include <QString>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace IndicatorsTest {

// Messages carry pointers as integers; this is the conversion for the first parameter.
inline ZQ_WPARAM param(const void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

inline int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
{
    return ::ReceiveMessage(nullptr, message, p1, p2);
}

// A create request of the core for an item named after the kind.
inline std::unique_ptr<coreCreateIndicator> Request(const QString& name, void* item)
{
    // Zeroing leaves ownerObject null, so Create returns null even if the module answers 0 without
    // setting an object. A name too long for the field is cut.
    auto r = std::make_unique<coreCreateIndicator>();
    std::memset(r.get(), 0, sizeof(coreCreateIndicator));
    Common::SetFixedUtf16Text(
        r->name.name, sizeof(r->name.name) / sizeof(char16_t), name, Common::FixedOverflow::Cut);
    r->item = item;
    return r;
}

inline void SetName(coreNameInstrument& key, const QString& name)
{
    Common::SetFixedUtf16Text(
        key.name, sizeof(key.name) / sizeof(char16_t), name, Common::FixedOverflow::Cut);
}

// The module's object for a new item of the kind, or null.
inline CBaseIndicator* Create(const QString& name, void* item, const coreSzNode* node = nullptr)
{
    auto r = Request(name, item);
    if (node)
        r->node = *node;
    if (send(CORE_CREATE_INDICATOR_OBJECT, param(r.get())) != 0)
        return nullptr;
    return static_cast<CBaseIndicator*>(r->ownerObject);
}

// The list and the record live in this call, so they are valid only while the message is handled;
// the bars belong to the caller. The module's answer is not passed on.
inline void Bind(CBaseIndicator* indicator, zqDataPointArray* bars)
{
    zqDataPointArray* arrays[1] = { bars };
    coreAddOwnerDpa record { 1, arrays };
    send(CORE_ADD_OWNER_DPA, param(indicator), ZQ_LPARAM(&record));
}

inline void Drop(CBaseIndicator* indicator)
{
    send(CORE_DELETE_INDICATOR_OBJECT, param(indicator));
}

inline QString ParamsText(CBaseIndicator* indicator)
{
    char16_t text[255];
    // Filled with non-zero units, so the end of the text has to come from a terminator the module
    // writes within the 255 units.
    std::memset(text, 0xFF, sizeof(text));
    send(CORE_GET_IND_PARAMS_STRING, param(indicator), ZQ_LPARAM(text));
    return QString::fromUtf16(text);
}

// Values that Make writes under the keys Short, Long, TimePeriod, TypeCalc and CalcDepth, in this
// order.
struct Params
{
    int shortPeriod;
    int longPeriod;
    int signal;
    int method;
    int depth;
};

// An indicator of the kind made from a node with the parameters, as a template brings them.
inline CBaseIndicator* Make(ZqTest::FakeCore& core, const QString& kind, const Params& p, void* item)
{
    QTemporaryDir dir;
    ZqTest::SerializerFile file(core, dir.filePath("params.qvd"));
    auto root = file.node("T");
    {
        // A kind other than "MACD" gets the histogram's node name, so Make suits these two kinds;
        // MakeWith takes the node name from the caller. The inner scope releases the node before
        // the root's data are taken.
        std::unique_ptr<CXMLWorkData> node(root->createNode(kind == "MACD" ? "MACD" : "MACDGISTO", 0));
        node->writeInteger("Short", p.shortPeriod);
        node->writeInteger("Long", p.longPeriod);
        node->writeInteger("TimePeriod", p.signal);
        node->writeInteger("TypeCalc", p.method);
        node->writeInteger("CalcDepth", p.depth);
        node->writeParameters();
    }
    coreSzNode ref {};
    root->fillNodeData(ref);
    // Create runs before the file and its directory go out of scope, so the node can still be read
    // while the request is handled.
    return Create(kind, item, &ref);
}

// An indicator of the kind made from a create node `node` holding the keys; whole numbers are
// written as integers.
inline CBaseIndicator* MakeWith(ZqTest::FakeCore& core, const QString& kind, const char* node,
    const std::vector<std::pair<const char*, double>>& keys, void* item)
{
    QTemporaryDir dir;
    ZqTest::SerializerFile file(core, dir.filePath("params.qvd"));
    auto root = file.node("T");
    {
        std::unique_ptr<CXMLWorkData> child(root->createNode(node, 0));
        for (const auto& [key, value] : keys) {
            // 14.0 is written as the integer 14 and 0.5 as a double. The value must fit an int,
            // since the conversion back and forth is the test for a whole number.
            if (value == double(int(value)))
                child->writeInteger(key, int(value));
            else
                child->writeDouble(key, value, 8);
        }
        child->writeParameters();
    }
    coreSzNode ref {};
    root->fillNodeData(ref);
    return Create(kind, item, &ref);
}

// Starts the module on the fake core: interface, texts and the catalogue's names.
inline void StartModule(ZqTest::FakeCore& core, bool start = true)
{
    if (start) {
        core.start<CModule>();
        return;
    }
    ::Initialize(core.send(), core.handle(), nullptr);
    send(CORE_CREATE_INTERFACE);
}

} // namespace IndicatorsTest
