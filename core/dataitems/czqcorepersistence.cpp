/*
 * Saves a data item's line studies, its owner's state and the tree of computed items it reads from
 * into serializer nodes, and rebuilds them from there. SaveRequestDpa and LoadRequestDpa handle
 * the tree, descending through saveDpaItem and loadDpaItem, which pass each item they reach to
 * SaveRequest or LoadRequest. The root item is not described in its own tree; its own state goes
 * through separate SaveRequest and LoadRequest calls. On loading, the tree must come first:
 * LoadRequest sets the loaded mark, and LoadRequestDpa returns at once when it finds that mark.
 */
#include "core/dataitems/czqcorepersistence.h"

#include "api/coremessages.h"
#include "common/text/fixedcopy.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dataitems/czqcoresahpeitem.h"
#include "core/lists/czqindata.h"
#include "framework/xml/cxmlworkdata.h"

#include <cstring>
#include <exception>
#include <vector>

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

coreSzNode nodeOf(const CXMLWorkData& data)
{
    coreSzNode node;
    std::memset(&node, 0, sizeof(node));
    data.fillNodeData(node);
    return node;
}

// Copies the entry pointers out first, so the recursive saves below do not depend on the list's
// links while messages go out to owners and drawings.
std::vector<CZqInData*> inputEntries(CZqCoreDataItem* item)
{
    std::vector<CZqInData*> entries;
    for (BaseList* node = item->inputs().head(); node; node = node->next)
        entries.push_back(static_cast<CZqInData*>(node->element));
    return entries;
}

CZqCoreDataItem* itemOf(const CZqInData* entry)
{
    return static_cast<CZqCoreDataItem*>(entry->item());
}
} // namespace

// Each call makes a new accessor owned by the caller, so a walk over its children does not share a
// position with another accessor on the same node.
std::unique_ptr<CXMLWorkData> CZqCorePersistence::accessor(const coreSzNode& node) const
{
    return std::make_unique<CXMLWorkData>(
        m_table->coreHandle(), node.serializer, node.node, m_table->coreSend());
}

// Turns a saved type, provider and name back into a live handle. The core answers by writing into
// the one-element array that request.handles points to, here the local itself; a missing send
// function or a nonzero answer gives null.
void* CZqCorePersistence::findInterface(const char* type, const char* provider, const char* name) const
{
    coreNameInterface request;
    std::memset(&request, 0, sizeof(request));
    Common::CopyFixed(request.type, type);
    Common::CopyFixed(request.provider, provider);
    Common::CopyFixed(request.name, name);
    void* found = nullptr;
    request.count = 1;
    request.handles = &found;
    ZQ_SEND_MESSAGE send = m_table->coreSend();
    if (!send || send(m_table->coreHandle(), CORE_GET_INTERFACE, param(&request), 0) != 0)
        return nullptr;
    return found;
}

void CZqCorePersistence::saveLineStudies(CZqCoreDataItem* item, CXMLWorkData& data)
{
    if (item->lineStudies().count() == 0)
        return;
    std::unique_ptr<CXMLWorkData> list(data.createNode("ListLsForDPA", 0));
    if (!list)
        return;
    list->clearNode();
    for (BaseList* node = item->lineStudies().head(); node; node = node->next) {
        const CZqCoreSahpeItem* study = CZqCoreSahpeList::entry(node);
        // A study already marked for deletion is still in the list but must not come back with the
        // next load.
        if (study->pendingDelete())
            continue;
        const CORE_OBJECT_SYSTEM object = study->object();
        lsName name;
        // The table sends nothing while the core is stopping; the zeroed record then leaves an
        // empty name rather than stray bytes.
        std::memset(&name, 0, sizeof(name));
        m_table->send(object.m_if, LS_GET_NAME, param(object.m_object), param(&name));
        name.name[sizeof(name.name) - 1] = 0;
        std::unique_ptr<CXMLWorkData> child(list->createNode("LsForDataPointArray", 1));
        if (!child)
            continue;
        // A handle has no meaning in a later run, so the drawing is saved by the three names that
        // findInterface looks up on loading.
        coreInterfaceTriple triple;
        std::memset(&triple, 0, sizeof(triple));
        m_table->interfaceTriple(object.m_if, &triple);
        child->writeString("FInterface", triple.type);
        child->writeString("FProvider", triple.provider);
        child->writeString("FName", triple.name);
        child->writeString("NameLs", name.name);
        // The array is stored as a number counted from 1, because its pointer does not survive:
        // the second output is written as 2 and read back with outputArray(1).
        child->writeInteger("NumDataForLs", item->getNumberPointArray(study->array()));
        coreSzNode childNode = nodeOf(*child);
        m_table->send(object.m_if, CORE_SAVE_REQUEST, param(object.m_object), param(&childNode));
        child->writeParameters();
    }
    list->writeParameters();
}

int CZqCorePersistence::SaveRequest(CZqCoreDataItem* item, const coreSzNode& node)
{
    // The message carries a writable address, so the owner gets a copy and the accessor below
    // still starts from the caller's node.
    coreSzNode copy = node;
    item->SendMessageToOwner(CORE_SAVE_REQUEST, param(&copy));
    std::unique_ptr<CXMLWorkData> data = accessor(node);
    saveLineStudies(item, *data);
    data->writeParameters();
    return 0;
}

void CZqCorePersistence::loadLineStudies(CZqCoreDataItem* item, CXMLWorkData& data)
{
    std::unique_ptr<CXMLWorkData> list(data.getFirstNode("ListLsForDPA"));
    if (!list)
        return;
    for (std::unique_ptr<CXMLWorkData> child(list->getFirstNode("LsForDataPointArray")); child;
         child.reset(list->getNextNode())) {
        char type[255], provider[255], name[255];
        lsCreateRecord create;
        std::memset(&create, 0, sizeof(create));
        child->readString("FInterface", "", type, sizeof(type));
        child->readString("FProvider", "", provider, sizeof(provider));
        child->readString("FName", "", name, sizeof(name));
        child->readString("NameLs", "", create.kind, sizeof(create.kind));
        // A missing number reads as 0 and fails the test below, so a study without an output to
        // stand on is skipped before anything is created for it.
        const int number = child->readInteger("NumDataForLs", 0);
        zqDataPointArray* anchor = number >= 1 ? item->outputArray(number - 1) : nullptr;
        if (!anchor)
            continue;
        void* drawing = findInterface(type, provider, name);
        if (!drawing)
            continue;
        create.array = anchor;
        m_table->send(drawing, LS_CREATE_OBJECT, param(&create), 0);
        // The receiver returns the new object in the record. It stays null from the memset if
        // nothing was sent or created.
        void* object = create.object;
        if (!object)
            continue;
        coreSzNode childNode = nodeOf(*child);
        // A drawing that throws while reading its settings is logged and still added to the item,
        // and the remaining studies go on loading.
        try {
            m_table->send(drawing, CORE_LOAD_REQUEST, param(object), param(&childNode));
        } catch (const std::exception& e) {
            m_table->logError(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            m_table->logError(QStringLiteral("lpDataCore->SendMessage(sObjLs.m_if, CORE_LOAD_REQUEST, "
                                             "(ZQ_WPARAM)sObjLs.m_object, (ZQ_LPARAM)&sSzNode) ;"));
        }
        const coreLsAdd add { anchor, drawing, object };
        item->addLs(&add);
    }
}

int CZqCorePersistence::LoadRequest(CZqCoreDataItem* item, const coreSzNode& node)
{
    if (item->isLoaded())
        return 0;
    coreSzNode copy = node;
    item->SendMessageToOwner(CORE_LOAD_REQUEST, param(&copy));
    std::unique_ptr<CXMLWorkData> data = accessor(node);
    loadLineStudies(item, *data);
    // Marked last, so an exception on the way here leaves the item unmarked and a later request
    // does the work again.
    item->setLoaded();
    return 0;
}

// Recursion ends at items without inputs, which are not written. Nothing records visited items:
// one read along two paths is written once under each, and a cycle would never end.
void CZqCorePersistence::saveDpaItem(CZqCoreDataItem* item, zqDataPointArray* used, CXMLWorkData& node)
{
    if (!item->hasInputs())
        return;
    // The array the dependent reads, so that it is computed on the same output again; the
    // item's first output when that one is unknown.
    zqDataPointArray* described = used && item->getNumberPointArray(used) >= 1 ? used : item->outputArray(0);
    if (described) {
        std::unique_ptr<CXMLWorkData> base(node.createNode("CoreBaseData", 0));
        if (base) {
            base->writeDpaInfo(described);
            base->writeParameters();
        }
    }
    SaveRequest(item, nodeOf(node));
    for (CZqInData* input : inputEntries(item)) {
        if (!itemOf(input)->hasInputs())
            continue;
        std::unique_ptr<CXMLWorkData> nested(node.createNode("DPA_ITEM", 1));
        if (nested)
            saveDpaItem(itemOf(input), input->array(), *nested);
    }
}

// Having no inputs counts as success with nothing written; 1 means the tree node could not be
// created or something below threw.
int CZqCorePersistence::SaveRequestDpa(CZqCoreDataItem* item, const coreSzNode& node)
{
    if (!item->hasInputs())
        return 0;
    try {
        std::unique_ptr<CXMLWorkData> data = accessor(node);
        std::unique_ptr<CXMLWorkData> tree(data->createNode("DATA_DPA_ITEM", 0));
        if (!tree)
            return 1;
        tree->clearNode();
        for (CZqInData* input : inputEntries(item)) {
            if (!itemOf(input)->hasInputs())
                continue;
            std::unique_ptr<CXMLWorkData> child(tree->createNode("DPA_ITEM", 1));
            if (child)
                saveDpaItem(itemOf(input), input->array(), *child);
        }
    } catch (...) {
        return 1;
    }
    return 0;
}

// Restores one node and everything nested in it, inputs after the item that reads them. Without a
// base description, an owner or an item it returns two nulls, and the nodes nested below are not
// visited.
CZqCorePersistence::Loaded CZqCorePersistence::loadDpaItem(CXMLWorkData& node)
{
    std::unique_ptr<CXMLWorkData> base(node.getFirstNode("CoreBaseData"));
    if (!base)
        return { nullptr, nullptr };
    coreDemandsIndicator request;
    // Stays below 1 unless the description supplies an output number, and the caller then gets the
    // item with a null array. A line of 3 selects outputArray(2).
    int line = -1;
    base->readDpaInfo(&request, &line);
    if (!request.owner)
        return { nullptr, nullptr };
    CZqCoreDataItem* item = m_table->addItem(&request);
    if (!item)
        return { nullptr, nullptr };
    LoadRequest(item, nodeOf(node));
    for (std::unique_ptr<CXMLWorkData> nested(node.getFirstNode("DPA_ITEM")); nested;
         nested.reset(node.getNextNode())) {
        const Loaded input = loadDpaItem(*nested);
        if (!input.item)
            continue;
        // The link is kept on both sides: the reader lists its input, and the input lists the
        // reader as a dependent. Adding only one would leave the graph half connected.
        item->addInListIn(input.item, input.array);
        input.item->dependents().addItem(item);
    }
    return { item, line >= 1 ? item->outputArray(line - 1) : nullptr };
}

// Rebuilds the inputs but leaves the item's loaded mark unset, so a following LoadRequest still
// restores its line studies. A missing tree or an exception gives 1, and inputs linked before the
// exception stay linked.
int CZqCorePersistence::LoadRequestDpa(CZqCoreDataItem* item, coreszNodeDpa& record)
{
    if (item->isLoaded())
        return 0;
    try {
        std::unique_ptr<CXMLWorkData> data = accessor(record.node);
        std::unique_ptr<CXMLWorkData> tree(data->getFirstNode("DATA_DPA_ITEM"));
        if (!tree)
            return 1;
        const int32_t capacity = record.arrays.count;
        zqDataPointArray** arrays = record.arrays.arrays;
        int32_t position = 0;
        for (std::unique_ptr<CXMLWorkData> child(tree->getFirstNode("DPA_ITEM")); child;
             child.reset(tree->getNextNode())) {
            const Loaded input = loadDpaItem(*child);
            if (!input.item)
                continue;
            item->addInListIn(input.item, input.array);
            input.item->dependents().addItem(item);
            // Positions count restored inputs, not saved nodes: if the second of three fails, the
            // third lands in slot 1. Inputs beyond the capacity are still linked to the item, just
            // not reported.
            if (arrays && position < capacity)
                arrays[position++] = input.array;
        }
    } catch (...) {
        return 1;
    }
    return 0;
}
