#include "services/properties/dpaserialization.h"

#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "common/series/ccandledatapointarray.h"
#include "framework/module/cmodule.h"
#include "framework/xml/cxmlworkdata.h"

#include <cstring>
#include <memory>

namespace DpaSerialization {

namespace {

int Send(void* object, unsigned message, const void* p1, const void* p2)
{
    CModule* module = GetModule();
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    if (!send)
        return -1;
    return send(object, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

int SendCore(unsigned message, const void* p1, const void* p2)
{
    CModule* module = GetModule();
    return module ? Send(module->GetCoreHandle(), message, p1, p2) : -1;
}

std::unique_ptr<CXMLWorkData> ArrayNode(CXMLWorkData& node, zqDataPointArray* array)
{
    int number = 0;
    if (SendCore(CORE_GET_NUMBER_POINT_ARRAY, array, &number) != 0)
        number = 0;
    const QByteArray name = QStringLiteral("DPA%1").arg(number).toLatin1();
    return std::unique_ptr<CXMLWorkData>(node.createNode(name.constData(), 0));
}

void SaveDpaParams(CXMLWorkData& node, const zqDataPointArray& a)
{
    node.writeInteger("ColorUp", a.colorUp);
    node.writeInteger("ColorDw", a.colorDown);
    node.writeInteger("TypeShowDataPoint", a.typeShowDataPoint);
    node.writeInteger("TypePen", a.typePen);
    node.writeInteger("Weight", a.weight);
    node.writeInteger("TypeSimpleShow", a.typeSimpleShow);
    node.writeString("TypeBorder", QString::number(a.typeBorder, 'f', 8));
}

void LoadDpaParams(CXMLWorkData& node, zqDataPointArray& a)
{
    a.colorUp = node.readInteger("ColorUp", a.colorUp);
    a.colorDown = node.readInteger("ColorDw", a.colorDown);
    a.typeShowDataPoint = node.readInteger("TypeShowDataPoint", a.typeShowDataPoint);
    a.typePen = node.readInteger("TypePen", a.typePen);
    a.weight = node.readInteger("Weight", a.weight);
    a.typeSimpleShow = node.readInteger("TypeSimpleShow", a.typeSimpleShow);
    a.typeBorder = node.readDouble("TypeBorder", a.typeBorder);
}

QByteArray BaseDataName(int i)
{
    return QByteArray("BaseData") + QByteArray::number(i);
}

} // namespace

int Save(CXMLWorkData& node, zqDataPointArray* array)
{
    if (!array)
        return 0;
    std::unique_ptr<CXMLWorkData> child = ArrayNode(node, array);
    if (!child)
        return 0;
    SaveDpaParams(*child, *array);
    child->writeParameters();
    return 1;
}

int Load(CXMLWorkData& node, zqDataPointArray* array)
{
    if (!array)
        return 0;
    std::unique_ptr<CXMLWorkData> child = ArrayNode(node, array);
    if (!child)
        return 0;
    LoadDpaParams(*child, *array);
    return 1;
}

int SaveBaseDpa(CXMLWorkData& node, Common::DataArray::CCandleDataPointArray* base)
{
    if (!base || !base->getBoundArray())
        return 0;
    zqDataPointArray* bound = base->getBoundArray();
    coreAddOwnerDpa owners { 1, &bound };
    Save(node, &owners);
    node.writeParameters();
    return 1;
}

int Save(CXMLWorkData& node, coreAddOwnerDpa* owners)
{
    if (!owners)
        return 1;
    std::unique_ptr<CXMLWorkData> base(node.createNode("BaseData", 0));
    if (!base)
        return 1;
    base->writeInteger("BaseDataCount", owners->count);
    for (int i = 1; i <= owners->count; ++i) {
        std::unique_ptr<CXMLWorkData> child(base->createNode(BaseDataName(i).constData(), 0));
        if (!child)
            return 1;
        zqDataPointArray* array = owners->arrays ? owners->arrays[i - 1] : nullptr;
        if (!array)
            continue;
        coreSzNode ref {};
        child->fillNodeData(ref);
        SendCore(CORE_SAVE_REQUEST_DPA, array->item, &ref);
        child->writeDpaInfo(array);
        child->writeParameters();
        SendCore(CORE_SAVE_REQUEST, array->item, &ref);
        child->writeParameters();
    }
    base->writeParameters();
    return 0;
}

int LoadBaseDpa(CXMLWorkData& node, void* item)
{
    zqDataPointArray* array = nullptr;
    coreAddOwnerDpa owners { 1, &array };
    Load(node, &owners, item);
    SendCore(CORE_ADD_OWNER_DPA, item, &owners);
    return 1;
}

int Load(CXMLWorkData& node, coreAddOwnerDpa* owners, void* item)
{
    if (!owners)
        return 1;
    std::unique_ptr<CXMLWorkData> base(node.getFirstNode("BaseData"));
    if (!base)
        return 0;
    const int count = base->readInteger("BaseDataCount", 0);
    for (int i = 1; i <= count && i <= owners->count; ++i) {
        std::unique_ptr<CXMLWorkData> child(base->getFirstNode(BaseDataName(i).constData()));
        if (!child)
            return 1;
        coreSzNode ref {};
        child->fillNodeData(ref);
        SendCore(CORE_LOAD_REQUEST_DPA, item, &ref);
        auto request = std::make_unique<coreDemandsIndicator>();
        std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
        int line = 0;
        child->readDpaInfo(request.get(), &line);
        if (SendCore(CORE_CREATE_DPA_ITEM, request.get(), nullptr) != 0 || !request->item)
            return 1;
        SendCore(CORE_LOAD_REQUEST, request->item, &ref);
        zqDataPointArray* found = nullptr;
        coreListCreateData list { line, &found };
        if (SendCore(CORE_GET_OUT_DATARRAY_BY_NUMBER, request->item, &list) != 0 || !found)
            return 1;
        owners->arrays[i - 1] = found;
    }
    return 0;
}

} // namespace DpaSerialization
