#pragma once

#include "modules/chart/clipboard/objcopynode.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <set>
#include <vector>

class CRGraphArea;
class CRGraphLayer;
class CRGraphWidget;
class CRPrimitive;
class CXMLWorkData;
struct coreSzNode;

// Copy, cut, paste and delete of a chart's objects: the selection goes to the system clipboard as
// one serialised tree under "tavrin/copypaste", the owners of the objects adding their own state to
// each node, and comes back by re-creating every object through the core and its owner.
class ChartClipboard
{
public:
    static constexpr const char* kMimeType = "tavrin/copypaste";

    explicit ChartClipboard(CRGraphWidget* widget);

    // The selection as the tree, or with asText as a plain-text listing.
    void CopyObjects(bool asText);
    void CutObjects(bool asText);
    void PasteObjects();
    // What the Delete key removes, and the selected trade objects.
    void DeleteObjects();

    // The copy's list and tree; an empty tree when nothing is selected or no serializer opens.
    std::vector<objCopyNode> Collect(QString* text) const;
    QByteArray WriteTree(std::vector<objCopyNode>& list);
    // Re-creates the objects of a tree in the current area; false when nothing was read.
    bool PasteTree(const QByteArray& bytes);

private:
    void DeselectTesterObjects(bool asText);
    void BasePoint(objCopyNode& point) const;
    CRPrimitive* ParentLine(const CRPrimitive* line) const;
    void WriteNode(objCopyNode& entry, CXMLWorkData* parent, void* serializer);
    const objCopyNode* NodeOfParent(const std::vector<objCopyNode>& list, const objCopyNode& entry) const;

    void WalkTree(CXMLWorkData* node, CXMLWorkData* parent, int depth);
    void PasteInstrument(CXMLWorkData* node);
    void PasteIndicator(CXMLWorkData* node, CXMLWorkData* parent);
    void PasteLineStudy(CXMLWorkData* node, CXMLWorkData* parent);
    CRGraphLayer* InstrumentLayer(
        CRGraphArea* area, const QString& name, int layerToken, CRGraphArea*& chosen);
    void* Owner(CXMLWorkData* node, int objectType);
    void* NewItemOf(CXMLWorkData* node) const;
    void Created(CXMLWorkData* node, void* item);
    bool IsCreated(CXMLWorkData* node) const;
    void Skip(CXMLWorkData* node, const QString& why) const;
    coreSzNode NodeRef(CXMLWorkData* node) const;

    CRGraphWidget* m_widget;
    // The widget's identity in its trees: a token of the module's counter, never an address.
    int m_token;
    int m_nodeCount = 0;
    int m_pasteArea = -1;
    void* m_pasteSerializer = nullptr;
    // What this paste made, by node: the trees carry no handles.
    std::map<void*, void*> m_newItems;
    std::set<void*> m_created;
};
