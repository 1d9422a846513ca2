/*
 * Turns a chart's selection into an XML tree for the system clipboard and builds chart objects
 * back from such a tree. On copy, Collect flattens the selection into entries, WriteTree nests
 * them by parent and WriteNode fills one node each, after which the object's owner appends its own
 * data. On paste, PasteTree checks the text, opens a serializer and lets WalkTree hand each node
 * to the paste method for its type. Parents are made before children, because a child finds its
 * new parent through m_newItems. That map, m_created and m_pasteSerializer are valid only while
 * one PasteTree call runs.
 */
#include "modules/chart/clipboard/chartclipboard.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/instrumentrecords.h"
#include "api/logtypes.h"
#include "api/registrymessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/clipboard/clipboardtree.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The scan stops at N, so an array filled to its last byte without a NUL is still read within its
// bounds.
template <size_t N> QString Latin(const char (&text)[N])
{
    return QString::fromLatin1(text, qsizetype(strnlen(text, N)));
}

// Only the first 32 lines of an indicator have a bit in the mask.
uint32_t Bit(int lineNumber)
{
    return lineNumber >= 0 && lineNumber < 32 ? uint32_t(1) << lineNumber : 0;
}

// Keeps the order of the input. Each pointer is dereferenced, so the list must hold no null.
template <class T> std::vector<T*> Selected(const std::vector<T*>& objects)
{
    std::vector<T*> out;
    for (T* object : objects) {
        if (object->IsSelected())
            out.push_back(object);
    }
    return out;
}

// The serializer ends its memory text with NUL units that are no part of the document.
QByteArray WithoutTerminator(QByteArray bytes)
{
    // Works in steps of one UTF-16 unit, so the zero high byte of a last Latin letter survives: 41
    // 00 00 00 loses one pair and stops at 41 00. A buffer of zeros alone becomes empty, which the
    // callers treat as no tree.
    while (bytes.size() >= 2 && bytes.at(bytes.size() - 1) == 0 && bytes.at(bytes.size() - 2) == 0)
        bytes.chop(2);
    return bytes;
}

} // namespace

// The widget must not be null, since its context is used at once to draw the token. The token then
// stays the same for every tree this object writes.
ChartClipboard::ChartClipboard(CRGraphWidget* widget)
    : m_widget(widget)
    , m_token(widget->Context()->NextId())
{
}

// Both forms start from the same Collect call. When there is nothing to copy, the clipboard keeps
// its former content, because it is only set once there is text or a tree to put there.
void ChartClipboard::CopyObjects(bool asText)
{
    // This has to come before Collect, which takes whatever is still selected.
    if (m_widget->IsReportChart())
        DeselectTesterObjects(asText);
    QString text;
    std::vector<objCopyNode> list = Collect(&text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (asText) {
        if (!text.isEmpty())
            clipboard->setText(text);
        return;
    }
    const QByteArray bytes = WriteTree(list);
    if (bytes.isEmpty())
        return;
    // The clipboard takes ownership of the mime data, so it is not deleted here. It holds the
    // tree's format alone, with no plain-text version beside it.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), bytes);
    clipboard->setMimeData(data);
}

// The copy goes first because the tree is read from the live objects. On a report chart it also
// drops lines from the selection, so the deletion that follows no longer sees those lines as
// selected.
void ChartClipboard::CutObjects(bool asText)
{
    CopyObjects(asText);
    DeleteObjects();
}

// Takes out of the selection each line that CStSign does not allow to be deleted, so that neither
// a copy nor the delete step of a cut acts on it.
void ChartClipboard::DeselectTesterObjects(bool asText)
{
    // The widget's selection leaves tester lines out, so every line is looked at.
    std::vector<CRPrimitive*> lines;
    m_widget->GetAllPrimitives(lines, true);
    bool deselected = false;
    for (CRPrimitive* line : lines) {
        if (!line->IsSelected() || CStSign::MayBeDeleted(line))
            continue;
        const QString name = line->GetDisplayName();
        // In text mode lines with these two display names stay selected and so reach the listing.
        // For a tree they are dropped like the others.
        if (asText && (name == QLatin1String("St") || name == QLatin1String("St deal")))
            continue;
        line->SetSelected(false);
        deselected = true;
    }
    // One warning covers the whole pass, however many lines were deselected.
    if (deselected)
        m_widget->ShowWarningAndLog(m_widget->Context()->tr("G0159"));
}

// The smallest time, x, y and highest value over the selected studies; x and y as fractions of the
// current area's first layer.
void ChartClipboard::BasePoint(objCopyNode& point) const
{
    // Without a selected study that has points, the function returns before touching the point, so
    // the extreme start values below never leak into it.
    bool any = false;
    qint64 time = std::numeric_limits<qint64>::max();
    int x = std::numeric_limits<int>::max();
    int y = std::numeric_limits<int>::max();
    double value = std::numeric_limits<double>::max();
    for (int g = 0; g < m_widget->GetIndicatorCount(); ++g) {
        const CRIndicator* group = m_widget->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            for (CRLineStudy* study : Selected(CRLineStudy::OfPrimitive((*group)[i]))) {
                // A study without points would offer lowest() as its highest value and drag the
                // shared minimum down with it.
                if (study->GetPointCount() == 0)
                    continue;
                any = true;
                // Starts from lowest() and not from min(), which for a double is the smallest
                // positive number and would hide negative values.
                double highest = std::numeric_limits<double>::lowest();
                for (int k = 0; k < study->GetPointCount(); ++k) {
                    const lsPointShape& p = study->GetPoint(k);
                    time = std::min<qint64>(time, p.time);
                    const QPoint screen = study->ScreenPoint(p);
                    x = std::min(x, screen.x());
                    y = std::min(y, screen.y());
                    highest = std::max(highest, p.value);
                }
                // The base value is the lowest of the studies' tops, not the lowest point. Studies
                // with values 1.10 to 1.30 and 1.05 to 1.20 have tops 1.30 and 1.20, so the base
                // value is 1.20.
                value = std::min(value, highest);
            }
        }
    }
    if (!any)
        return;
    // Time and value are stored before the area is looked up, so they are kept even when there is
    // no layer to measure the fractions against.
    point.baseTime = time;
    point.baseValue = value;
    const CRGraphArea* area = m_widget->GetArea(m_widget->GetCurrentArea());
    if (!area || area->GetLayers().empty())
        return;
    const QRect r = area->GetLayers().front()->GetRect();
    // QRect::right() is left plus width minus one, hence the added 1 to get the width. With left
    // 100, right 899 and x 300 the fraction is 200 / 800 = 0.25.
    point.baseTimeOffs = double(x - r.left()) / double(r.right() - r.left() + 1);
    point.baseValueOffs = double(y - r.top()) / double(r.bottom() - r.top() + 1);
}

// The widget's first line of the item's first parent item, when it is selected.
CRPrimitive* ChartClipboard::ParentLine(const CRPrimitive* line) const
{
    const std::vector<void*> path
        = Interface::Core(m_widget->Context()).GetFullPathHandleDpa(line->GetIndicator()->GetHandle());
    if (path.empty() || !path.front())
        return nullptr;
    const CRIndicator* parent = m_widget->FindIndicator(path.front());
    for (int i = 0; parent && i < parent->GetCount(); ++i) {
        // The first line that exists decides alone. If it is not selected the answer is null, even
        // when a later line of the same parent is.
        if ((*parent)[i])
            return (*parent)[i]->IsSelected() ? (*parent)[i] : nullptr;
    }
    return nullptr;
}

// Walks the groups in widget order and makes one entry per selected root line (type 0), one per
// indicator with selected lines (type 1) and one per selected study (type 2). With a null text the
// listing is left out; studies are never listed.
std::vector<objCopyNode> ChartClipboard::Collect(QString* text) const
{
    // Computed once for the whole selection, so all copied studies carry the same base point.
    objCopyNode base;
    BasePoint(base);
    std::vector<objCopyNode> list;
    // A line without a data array is left out of the listing, though it still gets its entry in
    // the list.
    auto listing = [text](const CRPrimitive* line) {
        if (!text || !line->GetDpa())
            return;
        QString data;
        line->GetStringRepresentation(data);
        *text += Common::FixedUtf16Text(line->GetDpa()->name.name) + QLatin1Char(' ')
            + Latin(line->GetDpa()->name.type) + QLatin1Char('\n') + data;
    };
    for (int g = 0; g < m_widget->GetIndicatorCount(); ++g) {
        CRIndicator* group = m_widget->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (!line)
                continue;
            if (line->IsSelected() && group->IsRoot()) {
                objCopyNode entry;
                entry.type = 0;
                entry.line = line;
                list.push_back(entry);
                listing(line);
            } else if (line->IsSelected()) {
                auto same = std::find_if(list.begin(), list.end(),
                    [group](const objCopyNode& e) { return e.type == 1 && e.line->GetIndicator() == group; });
                if (same != list.end()) {
                    same->mask |= Bit(line->GetLineNumber());
                } else {
                    objCopyNode entry;
                    entry.type = 1;
                    entry.line = line;
                    entry.lineIndex = line->GetLineNumber();
                    entry.mask = Bit(line->GetLineNumber());
                    entry.parent = ParentLine(line);
                    list.push_back(entry);
                }
                listing(line);
            }
            // Studies are looked for on unselected lines too, so a study can be copied without the
            // line it is drawn on.
            for (CRLineStudy* study : Selected(CRLineStudy::OfPrimitive(line))) {
                objCopyNode entry = base;
                entry.type = 2;
                entry.line = line;
                entry.study = study;
                // A null parent marks a free study: it is written directly under the root and
                // placed at the menu point on paste. With a selected line it is nested and pasted
                // without a move.
                entry.parent = line->IsSelected() ? line : nullptr;
                entry.lineIndex = line->GetLineNumber();
                list.push_back(entry);
            }
        }
    }
    return list;
}

// A study on any selected line of an indicator lies under the indicator's one node.
const objCopyNode* ChartClipboard::NodeOfParent(
    const std::vector<objCopyNode>& list, const objCopyNode& entry) const
{
    for (const objCopyNode& e : list) {
        if (!e.written || e.type == 2)
            continue;
        if (e.line == entry.parent
            || (entry.type == 2 && e.type == 1 && e.line->GetIndicator() == entry.parent->GetIndicator()))
            return &e;
    }
    return nullptr;
}

// Returns empty bytes when there is no send function, no entry or no serializer. The entries are
// marked written and lose their nodes again before the call ends.
QByteArray ChartClipboard::WriteTree(std::vector<objCopyNode>& list)
{
    ChartContext* module = m_widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send || list.empty())
        return QByteArray();
    void* core = module->GetCoreHandle();
    // Zero size and no buffer open the memo for writing. PasteTree fills both fields to open one
    // for reading.
    r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
    send(core, CORE_SZ_START_MEMO, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    if (!memo.serializer)
        return QByteArray();
    {
        CXMLWorkData root(core, memo.serializer, "CopyPaste", send);
        root.clearNode();
        root.writeInteger("SourceObject", m_token);
        root.writeParameters();
        // Node numbers start again at 1 in each tree.
        m_nodeCount = 0;
        // Instruments come first in the document. Paste visits siblings in document order, so a
        // free indicator or study then finds the instrument's line already on the chart.
        for (objCopyNode& e : list) {
            if (e.type == 0 && !e.parent)
                WriteNode(e, &root, memo.serializer);
        }
        // Next come the indicators and studies that hang on nothing copied.
        for (objCopyNode& e : list) {
            if (!e.written && !e.parent)
                WriteNode(e, &root, memo.serializer);
        }
        // The children are handled in one pass and need their parent's node open. An indicator
        // under another copied indicator therefore relies on the list having its parent ahead of
        // it.
        for (objCopyNode& e : list) {
            if (e.written)
                continue;
            if (const objCopyNode* parent = NodeOfParent(list, e))
                WriteNode(e, parent->node.get(), memo.serializer);
        }
        // Child nodes are released before the root, which closes at the end of this block, and all
        // of them before the serializer is asked for its text.
        for (objCopyNode& e : list)
            e.node.reset();
    }
    send(core, CORE_SZ_WRITE_TO_BUFFER, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    // The size is known only after the write-to-buffer request, so the array is made here and its
    // memory given to the memo for the next request to fill. A negative size is taken as zero.
    QByteArray bytes(std::max(0, int(memo.size)), '\0');
    memo.bytes = reinterpret_cast<unsigned char*>(bytes.data());
    send(core, CORE_SZ_GET_MEMO, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    return WithoutTerminator(bytes);
}

// Writes the common keys, the keys of the entry's type and the owner's three names, then passes
// the node to the owner. If the node can't be created the entry stays unwritten, and so can't
// become a parent in NodeOfParent.
void ChartClipboard::WriteNode(objCopyNode& entry, CXMLWorkData* parent, void* serializer)
{
    ChartContext* module = m_widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    void* core = module->GetCoreHandle();
    auto ask = [&](unsigned message, const void* p1, void* p2) {
        return send(core, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
    };
    entry.node.reset(parent->createNode("CopyObject", 1));
    if (!entry.node)
        return;
    entry.written = true;
    CXMLWorkData* node = entry.node.get();
    const zqDataPointArray* array = entry.line->GetDpa();
    void* item = entry.line->GetIndicator()->GetHandle();
    const CRGraphArea* area = entry.line->GetArea();
    node->writeInteger("NodeIndex", ++m_nodeCount);
    node->writeInteger("SourceArea", area ? area->GetToken() : 0);
    // A line has its own unique id to write; a study gets a fresh number from the module's
    // counter.
    node->writeInteger(
        "ObjectInternalPointer", entry.type == 2 ? module->NextId() : entry.line->GetUniqueId());
    node->writeInteger("ObjectType", entry.type);

    // Zeroed because its strings are written below whatever the request did: a field left unfilled
    // then comes out as an empty string.
    auto owner = std::make_unique<coreNameInterface>();
    std::memset(owner.get(), 0, sizeof(coreNameInterface));
    void* ownerHandle = nullptr;
    owner->count = 1;
    // Room for exactly one handle, matching the count. The variable must outlive the request,
    // which gets its address.
    owner->handles = &ownerHandle;
    if (entry.type == 0) {
        node->writeString("ObjectName", array ? Common::FixedUtf16Text(array->name.name) : QString());
        node->writeString("ObjectViewType", array ? Latin(array->name.type) : QString());
        // Without a data array the period starts as kind 'I', length 1, start 0, the same values
        // PasteInstrument uses for missing keys. The core receives this struct by pointer and may
        // change it before it is written.
        namePeriod period = array ? array->name.period : namePeriod { 'I', 1, 0 };
        ask(CORE_GET_REAL_NAME_PERIOD, item, &period);
        // Going through unsigned char keeps the number from turning negative where char is signed.
        // 'I' is written as 73.
        node->writeInteger("ObjectPeriod", int(static_cast<unsigned char>(period.kind)));
        node->writeInteger("ObjectPeriodLen", period.lenPeriod);
        node->writeInteger("ObjectPeriodStart", period.startTimePeriod);
    } else if (entry.type == 1) {
        auto key = std::make_unique<coreNameInstrument>();
        std::memset(key.get(), 0, sizeof(coreNameInstrument));
        ask(CORE_GET_NAME_INSTRUMENT, item, key.get());
        node->writeString("ObjectName", Common::FixedUtf16Text(key->name));
        node->writeInteger("ObjectLineIndex", entry.lineIndex);
        node->writeInteger("ObjectLines", int(entry.mask));
    } else {
        node->writeString("ObjectName", QString::fromLatin1(entry.study->GetKind()));
        // The line index matters only under a copied parent, where paste uses it to find the line
        // again.
        node->writeInteger("ObjectLineIndex", entry.parent ? entry.lineIndex : 0);
        node->writeInt64("BasePointTime", entry.baseTime);
        node->writeDouble("BasePointTimeOffs", entry.baseTimeOffs, 8);
        node->writeDouble("BasePointValue", entry.baseValue, 8);
        node->writeDouble("BasePointValueOffs", entry.baseValueOffs, 8);
    }
    if (entry.type == 2)
        ask(CORE_GET_INFO_INTERFACE, entry.study->GetInterface(), owner.get());
    else
        ask(CORE_GET_OWNER_INTERFACE_NAME, item, owner.get());
    node->writeString("InterfaceName", Latin(owner->type));
    node->writeString("ProviderName", Latin(owner->provider));
    node->writeString("InterfaceObjectName", Latin(owner->name));
    // The node's own keys are written out before the owner is handed the same node.
    node->writeParameters();

    // The owner adds its own keys and children to the node.
    coreCopyObject copy { entry.type == 2 ? entry.study->GetObject() : item,
        { serializer, node->GetNode(), 0 } };
    // A study's request goes straight to its own interface, while instruments and indicators go
    // through the core with their item handle.
    if (entry.type == 2)
        send(entry.study->GetInterface(), CORE_CP_COPY_OBJECT, reinterpret_cast<ZQ_WPARAM>(&copy), 0);
    else
        send(core, CORE_CP_COPY_OBJECT, reinterpret_cast<ZQ_WPARAM>(&copy), 0);
}

void ChartClipboard::PasteObjects()
{
    // Pasted studies are selected as they are made, so studies on visible lines are deselected
    // first. This happens even if nothing is pasted in the end.
    for (int i = 0; i < m_widget->GetIndicatorCount(); ++i) {
        const CRIndicator* group = m_widget->GetIndicator(i);
        for (int k = 0; k < group->GetCount(); ++k) {
            if ((*group)[k] && (*group)[k]->IsVisible()) {
                for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[k]))
                    study->SetSelected(false);
            }
        }
    }
    if (m_widget->IsReportChart()) {
        m_widget->ShowWarningAndLog(m_widget->Context()->tr("G0147"));
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kMimeType);
    // Only the tree format is accepted; a listing made by a text copy can't be pasted back.
    if (!data || !data->hasFormat(type))
        return;
    PasteTree(data->data(type));
}

// True means that the tree was opened and walked. Single objects may still have been skipped, each
// with a log entry.
bool ChartClipboard::PasteTree(const QByteArray& bytes)
{
    ChartContext* module = m_widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    // A chart left without areas (an empty chart after a desk save) takes the objects into a new one.
    const bool noArea = m_widget->GetAreaCount() == 0;
    // Index 0 is the area created further down when the chart has none.
    m_pasteArea = noArea ? 0 : m_widget->GetCurrentArea();
    if (!send || (!noArea && !m_widget->GetArea(m_pasteArea)) || bytes.isEmpty())
        return false;
    // A local copy, because the memo needs a writable pointer. It must stay alive and unchanged
    // until the serializer is stopped.
    QByteArray text = WithoutTerminator(bytes);
    // The check runs before the core parses anything and before the chart is changed, so a refused
    // tree leaves the areas as they were.
    const QString refusal = ClipboardTree::Check(text);
    if (!refusal.isEmpty()) {
        module->ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CRGraphWidget::PasteObjects: tree refused: ") + refusal);
        return false;
    }
    void* core = module->GetCoreHandle();
    r2::coreSzCreateMemo memo { int32_t(text.size()), reinterpret_cast<unsigned char*>(text.data()),
        nullptr };
    send(core, CORE_SZ_START_MEMO, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    if (!memo.serializer)
        return false;
    // Waits until the serializer is open, so a failure up to here adds no area.
    if (noArea) {
        CRGraphWidget::CreateFirstArea(m_widget);
        m_widget->SetCurrentArea(0);
        m_widget->SetAreasRects(m_widget->GetChartRect());
    }
    // NodeRef builds its references from this member, so it must be set before the walk.
    m_pasteSerializer = memo.serializer;
    {
        CXMLWorkData root(core, memo.serializer, "CopyPaste", send);
        root.readParameters();
        // The root carries no object type, so it reads as -1, pastes nothing and only leads on to
        // its children.
        WalkTree(&root, nullptr, 0);
    }
    // Nothing pasted leaves the chart as it was.
    if (noArea && m_widget->GetAreaCount() == 1
        && m_widget->GetAreaPrimitivesCount(m_widget->GetArea(0), true) == 0)
        m_widget->DeleteGraphArea(0);
    // The keys are node addresses of this serializer. They mean nothing in the next paste and
    // could match a different node there.
    m_newItems.clear();
    m_created.clear();
    m_pasteSerializer = nullptr;
    send(core, CORE_SZ_STOP, reinterpret_cast<ZQ_WPARAM>(memo.serializer), 0);
    m_widget->update();
    return true;
}

// Each object before its children, siblings in document order.
void ChartClipboard::WalkTree(CXMLWorkData* node, CXMLWorkData* parent, int depth)
{
    switch (node->readInteger("ObjectType", -1)) {
    case 0:
        PasteInstrument(node);
        break;
    case 1:
        PasteIndicator(node, parent);
        break;
    case 2:
        PasteLineStudy(node, parent);
        break;
    default:
        break;
    }
    // The root has depth 0. An object at the maximum depth is still pasted, but its children are
    // not visited.
    if (depth >= ClipboardTree::kMaxObjectDepth)
        return;
    for (CXMLWorkData* next = node->getFirstNode("CopyObject"); next; next = node->getNextNode()) {
        // Each returned node is owned here and freed at the end of its turn. The position among
        // the siblings is kept by the parent node, which is why getNextNode is called on it.
        std::unique_ptr<CXMLWorkData> child(next);
        child->readParameters();
        // An owner may have made nested objects while it was handling the parent, so nodes already
        // marked are passed over with their whole subtree.
        if (!IsCreated(child.get()))
            WalkTree(child.get(), node, depth + 1);
    }
}

coreSzNode ChartClipboard::NodeRef(CXMLWorkData* node) const
{
    return coreSzNode { m_pasteSerializer, node->GetNode(), 0 };
}

// Null for a missing node, the root, a skipped object and a study, since none of them has an item
// recorded.
void* ChartClipboard::NewItemOf(CXMLWorkData* node) const
{
    auto it = node ? m_newItems.find(node->GetNode()) : m_newItems.end();
    return it == m_newItems.end() ? nullptr : it->second;
}

// A null item marks the node as done without making it a possible parent, as for studies.
void ChartClipboard::Created(CXMLWorkData* node, void* item)
{
    m_created.insert(node->GetNode());
    if (item)
        m_newItems[node->GetNode()] = item;
}

bool ChartClipboard::IsCreated(CXMLWorkData* node) const
{
    return m_created.count(node->GetNode()) > 0;
}

// Only writes the log entry; the caller has to return by itself.
void ChartClipboard::Skip(CXMLWorkData* node, const QString& why) const
{
    m_widget->Context()->ShowLogInfo(LogTypeError, LogLevel5,
        QStringLiteral("CRGraphWidget::PasteObjects: object %1 skipped: %2")
            .arg(node->readInteger("NodeIndex", 0))
            .arg(why));
}

// The owner of the node's object, when it is one a chart accepts for the type and is registered.
void* ChartClipboard::Owner(CXMLWorkData* node, int objectType)
{
    const QString type = node->readString("InterfaceName", QString());
    const QString provider = node->readString("ProviderName", QString());
    const QString name = node->readString("InterfaceObjectName", QString());
    // The accepted list is consulted before the core is asked, so an unsuitable type and name
    // never reach the lookup.
    if (!ClipboardTree::IsAcceptedOwner(objectType, type, name)
        || provider.size() >= ClipboardTree::kMaxNameUnits) {
        Skip(node, QStringLiteral("owner %1/%2/%3 not accepted").arg(type, provider, name));
        return nullptr;
    }
    void* owner = Interface::Core(m_widget->Context())
                      .GetInterface(type.toLatin1().constData(), provider.toLatin1().constData(),
                          name.toLatin1().constData());
    if (!owner)
        Skip(node, QStringLiteral("owner %1/%2/%3 not registered").arg(type, provider, name));
    return owner;
}

// Picks the layer for a pasted instrument and reports its area in chosen, which can differ from
// the area asked for. Null means that a layer or area could not be made.
CRGraphLayer* ChartClipboard::InstrumentLayer(
    CRGraphArea* area, const QString& name, int layerToken, CRGraphArea*& chosen)
{
    auto newLayer = [](CRGraphArea* in) {
        auto* layer = new (std::nothrow) CRGraphLayer(in, QString());
        if (layer)
            in->AddGraphLayer(layer);
        return layer;
    };
    CRGraphLayer* named = nullptr;
    // A token of 0, the value read when the node has no Layer key, turns this search off.
    for (int i = 0; layerToken != 0 && i < m_widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : m_widget->GetArea(i)->GetLayers()) {
            if (layer->GetToken() == layerToken)
                named = layer;
        }
    }
    const std::u16string symbol = name.toStdU16String();
    std::vector<CRPrimitive*> lines;
    m_widget->GetAreaPrimitives(area, lines, true);
    chosen = area;
    if (lines.empty()) {
        // In an empty area a named layer counts only if it belongs to that area; otherwise the
        // area's first layer is reused.
        if (named && named->GetArea() == area)
            return named;
        return area->GetLayers().empty() ? newLayer(area) : area->GetLayers().front();
    }
    const bool sameInArea = std::any_of(
        lines.begin(), lines.end(), [&](const CRPrimitive* l) { return l->NameIs(symbol.c_str()); });
    // A symbol the area already shows gets a further layer in the same area, even when the node
    // names a layer.
    if (sameInArea)
        return newLayer(area);
    if (named) {
        chosen = named->GetArea();
        return named;
    }
    const bool rootInArea = std::any_of(lines.begin(), lines.end(),
        [](const CRPrimitive* l) { return l->GetIndicator() && l->GetIndicator()->IsRoot(); });
    // An area holding only indicator lines can take the instrument on a new layer beside them.
    if (!rootInArea)
        return newLayer(area);
    std::vector<CRPrimitive*> all;
    m_widget->GetAllPrimitives(all, true);
    // The area holds another instrument, so the choice moves on: an area showing the same symbol,
    // then an empty area, then a new one. Pasting B onto an area with A, while area 1 shows B,
    // adds a layer to area 1.
    for (CRPrimitive* l : all) {
        if (l->NameIs(symbol.c_str()) && l->GetArea()) {
            chosen = l->GetArea();
            return newLayer(chosen);
        }
    }
    for (int i = 0; i < m_widget->GetAreaCount(); ++i) {
        CRGraphArea* empty = m_widget->GetArea(i);
        if (m_widget->GetAreaPrimitivesCount(empty, true) == 0) {
            chosen = empty;
            return empty->GetLayers().empty() ? newLayer(empty) : empty->GetLayers().front();
        }
    }
    chosen = m_widget->GetArea(m_widget->CreateArea(-1));
    if (!chosen)
        return nullptr;
    return chosen->GetLayers().empty() ? newLayer(chosen) : chosen->GetLayers().front();
}

void ChartClipboard::PasteInstrument(CXMLWorkData* node)
{
    if (IsCreated(node) || node->readBool("ObjectCreated", false))
        return;
    void* owner = Owner(node, 0);
    if (!owner)
        return;
    const QString name = node->readString("ObjectName", QString());
    const QByteArray viewType = node->readString("ObjectViewType", QString()).toLatin1();
    const int kind = node->readInteger("ObjectPeriod", 73);
    const int length = node->readInteger("ObjectPeriodLen", 1);
    const int start = node->readInteger("ObjectPeriodStart", 0);
    // Both strings go into name fields of fixed size, so a longer one is refused, not cut.
    if (!ClipboardTree::FitsName(name) || viewType.size() >= ClipboardTree::kMaxNameUnits) {
        Skip(node, QStringLiteral("name does not fit"));
        return;
    }
    // The period kind must be one of these five letters; the default 73 is 'I'.
    if (!QByteArray("IDWMY").contains(char(kind)) || length < 0 || start < 0) {
        Skip(node, QStringLiteral("period %1 %2 %3").arg(kind).arg(length).arg(start));
        return;
    }
    CRGraphArea* chosen = nullptr;
    CRGraphLayer* layer
        = InstrumentLayer(m_widget->GetArea(m_pasteArea), name, node->readInteger("Layer", 0), chosen);
    if (!layer) {
        m_widget->Context()->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::PasteInstrument: Can't create Layer |%1|%2")
                .arg(QString::fromLatin1(__FILE__))
                .arg(__LINE__));
        return;
    }
    const std::u16string symbol = name.toStdU16String();
    const coreSzNode ref = NodeRef(node);
    void* item = m_widget->CreateInstrument(owner, layer, symbol.c_str(), viewType.constData(),
        namePeriod { char(kind), length, start }, 0, &ref, nullptr);
    if (!item) {
        // The layer may have been added just for this item, so layers left without use are removed
        // again.
        chosen->DeleteUnusedLayers();
        Skip(node, QStringLiteral("not created"));
        return;
    }
    Created(node, item);
    m_widget->UpdatePrimitiveCountState();
    m_widget->UpdatePrimitivePositions();
    if (m_widget->GetPrimitiveCount() == 1)
        m_widget->SetScrollbarValues(true);
    m_widget->update();
    // Only the widget's current area follows the instrument. m_pasteArea stays, so the next
    // siblings still aim at the area where the paste began.
    m_widget->SetCurrentArea(m_widget->FindArea(chosen));
}

void ChartClipboard::PasteIndicator(CXMLWorkData* node, CXMLWorkData* parent)
{
    if (IsCreated(node) || node->readBool("ObjectCreated", false))
        return;
    void* owner = Owner(node, 1);
    if (!owner)
        return;
    const QString name = node->readString("ObjectName", QString());
    // The catalogue is filled on first need.
    if (m_widget->GetGlobalIndicators().empty())
        m_widget->CreateGlobalIndicatorsList();
    // The name must be listed for this very owner; the same name under another interface does not
    // count.
    const bool known = ClipboardTree::FitsName(name)
        && std::any_of(m_widget->GetGlobalIndicators().begin(), m_widget->GetGlobalIndicators().end(),
            [&](const GlobalIndicator& g) {
                return g.interfaceHandle == owner && Common::FixedUtf16Text(g.entry.name) == name;
            });
    if (!known) {
        Skip(node,
            QStringLiteral("no indicator %1 in the catalogue").arg(name.left(ClipboardTree::kMaxNameUnits)));
        return;
    }
    const uint32_t mask = uint32_t(node->readInteger("ObjectLines", 0));
    const int first = node->readInteger("ObjectLineIndex", -1);
    if (mask == 0 || !(mask & Bit(first))) {
        Skip(node, QStringLiteral("lines %1 do not hold line %2").arg(mask).arg(first));
        return;
    }
    CRGraphArea* area = m_widget->GetArea(m_pasteArea);
    void* parentItem = NewItemOf(parent);
    CRPrimitive* base = nullptr;
    CRPrimitive* borrowed = nullptr;
    CRGraphLayer* home = nullptr;
    if (parentItem) {
        const CRIndicator* group = m_widget->FindIndicator(parentItem);
        const int index = parent->readInteger("ObjectLineIndex", 0);
        base = group ? group->FindByLineIndex(index) : nullptr;
        if (!base) {
            Skip(node, QStringLiteral("the pasted parent has no line %1").arg(index));
            return;
        }
    } else {
        base = area->GetBasePrimitive();
        // With no base line in the paste area, the first one found in another area is used.
        for (int i = 0; !base && i < m_widget->GetAreaCount(); ++i) {
            if (i != m_pasteArea && (borrowed = m_widget->GetArea(i)->GetBasePrimitive()))
                base = borrowed;
        }
    }
    // A base line of another area sits in the paste area while the indicator is made, so that its
    // lines land there.
    if (borrowed) {
        // The borrowed line needs a layer to sit on, and an area may have none yet.
        if (area->GetLayers().empty()) {
            auto* layer = new (std::nothrow) CRGraphLayer(area, QString());
            if (!layer)
                return;
            area->AddGraphLayer(layer);
        }
        home = borrowed->GetLayer();
        borrowed->SetLayer(area->GetLayers().front());
    }
    const std::u16string text = name.toStdU16String();
    const coreSzNode ref = NodeRef(node);
    void* item = CIndicatorCreator(m_widget).CreateIndicator(
        owner, text.c_str(), base, long(mask), &ref, nullptr, true);
    // Put back before any result is looked at, so no later return can leave the line in the wrong
    // area.
    if (borrowed)
        borrowed->SetLayer(home);
    if (!item) {
        Skip(node, QStringLiteral("not created"));
        return;
    }
    // Every line the mask names must be an output of the item.
    CRIndicator* group = m_widget->FindIndicator(item);
    int bits = 0;
    // m &= m - 1 clears the lowest set bit, so the loop runs once per line: 5 becomes 4, then 0,
    // and bits is 2.
    for (uint32_t m = mask; m; m &= m - 1)
        ++bits;
    if (!group || group->GetCount() != bits) {
        // The item exists by now, so a wrong line count means taking it off the chart again before
        // the node is skipped.
        if (group)
            m_widget->RemoveIndicator(group);
        for (int i = 0; i < m_widget->GetAreaCount(); ++i)
            m_widget->GetArea(i)->DeleteUnusedLayers();
        m_widget->UpdatePrimitivePositions();
        Skip(node, QStringLiteral("lines %1 are not the item's outputs").arg(mask));
        return;
    }
    Created(node, item);
    m_widget->SetCurrentArea(m_pasteArea);
    // Also removes a layer that was added only to hold the borrowed line, if no indicator line
    // ended up there.
    for (int i = 0; i < m_widget->GetAreaCount(); ++i)
        m_widget->GetArea(i)->DeleteUnusedLayers();
}

void ChartClipboard::PasteLineStudy(CXMLWorkData* node, CXMLWorkData* parent)
{
    if (IsCreated(node) || node->readBool("ObjectCreated", false))
        return;
    void* parentItem = NewItemOf(parent);
    CRPrimitive* base = nullptr;
    if (parentItem) {
        const CRIndicator* group = m_widget->FindIndicator(parentItem);
        // Here the index is in the study's own node, unlike in PasteIndicator, because WriteNode
        // stores the line a study is drawn on with the study.
        const int index = node->readInteger("ObjectLineIndex", 0);
        base = group ? group->FindByLineIndex(index) : nullptr;
        if (!base) {
            Skip(node, QStringLiteral("the pasted parent has no line %1").arg(index));
            return;
        }
    } else {
        base = m_widget->GetArea(m_pasteArea)->GetBasePrimitive();
    }
    if (!base)
        return;
    void* iface = Owner(node, 2);
    if (!iface)
        return;
    const QByteArray kind = node->readString("ObjectName", QString()).toLatin1();
    if (kind.isEmpty() || kind.size() >= ClipboardTree::kMaxNameUnits) {
        Skip(node, QStringLiteral("kind does not fit"));
        return;
    }
    const QPoint at = m_widget->GetInput()->GetMenuPoint();
    CRLineStudy* study = nullptr;
    // Creation can fail in two ways: the constructor throws, or it finishes with the failed flag
    // set. In the second case the object exists and has to be deleted here.
    try {
        study = new CRLineStudy(base, iface, kind.constData(), at);
    } catch (const std::exception&) {
        m_widget->Context()->ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("CRGraphWidget::PasteLineStudy: Can't create LS"));
        return;
    }
    if (study->IsCreationFailed()) {
        delete study;
        Skip(node, QStringLiteral("no study of kind %1").arg(QString::fromLatin1(kind)));
        return;
    }
    ZQ_SEND_MESSAGE send = m_widget->Context()->GetSendFunction();
    coreCopyObject paste { study->GetObject(), NodeRef(node) };
    // This kind gets the paste request twice: here without control points, then again below like
    // the others.
    if (kind == "Andrews Pitchfork")
        send(iface, CORE_CP_PASTE_OBJECT, reinterpret_cast<ZQ_WPARAM>(&paste), 0);
    const CRGraphLayer* layer = base->GetLayer();
    // The first point is the base point from the tree, the second the place of the menu click. The
    // pair tells the owner from where to where the study moves. A missing time scale or layer
    // leaves that coordinate 0.
    lsPointShape points[2] {};
    points[0].time = node->readInt64("BasePointTime", 0);
    points[0].value = node->readDouble("BasePointValue", 0);
    points[1].time = m_widget->GetTimeScale() ? m_widget->GetTimeScale()->GetPointTime(at) : 0;
    points[1].value = layer ? layer->CalcPrice(at.y()) : 0;
    lsListControlPoints move { 2, points };
    study->SetSelected(true);
    // Under a pasted parent no pair is sent, so only a free study is moved to the click.
    send(iface, CORE_CP_PASTE_OBJECT, reinterpret_cast<ZQ_WPARAM>(&paste),
        parentItem ? 0 : reinterpret_cast<ZQ_LPARAM>(&move));
    study->FinishPaste();
    Created(node, nullptr);
}

// Selected positions and orders go through the trade module; everything else is left to the input
// handler's Delete key.
void ChartClipboard::DeleteObjects()
{
    ChartContext* module = m_widget->Context();
    CTradeModule* trade = module->IsTradeDataAvailable() ? module->GetTradeModule() : nullptr;
    // While a drawing is in progress the trade objects are left alone and only the key event is
    // sent.
    const bool drawing = m_widget->GetInput()->GetDrawing() != nullptr;
    if (trade && !drawing) {
        std::set<const CTradeOrder*> asked;
        bool changed = false;
        for (int i = 0; i < m_widget->GetAreaCount(); ++i) {
            for (CRGraphLayer* layer : m_widget->GetArea(i)->GetLayers()) {
                const std::vector<CTradePosition*> positions = Selected(layer->GetTradePositions());
                if (!positions.empty()) {
                    // One request per layer that has selected positions, whatever their number.
                    trade->GraphEventDelete();
                    changed = true;
                }
                for (CTradeOrder* order : Selected(layer->GetTradeOrders())) {
                    // An order listed in several layers is asked for once, as insert reports true
                    // only the first time.
                    if (asked.insert(order).second) {
                        trade->GraphEventDelete();
                        changed = true;
                    }
                }
            }
        }
        // The trade data is refreshed after the loops, not while the layers are being walked.
        if (changed)
            m_widget->UpdateTradeData();
    }
    // The rest is what the Delete key removes: studies and indicator lines, never instruments.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    m_widget->GetInput()->KeyPress(&key);
}
