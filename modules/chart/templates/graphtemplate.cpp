/*
 * Writes a chart's look and layout to an XML template and applies such a template to a chart.
 * Create stores colours, fonts, area and layer counts, relative heights and the tree of one
 * primitive. Apply checks the counts first, then sets the look, adds areas and layers that are
 * lacking, makes the objects the layer entries name, reads the tree back and last moves lines to
 * the layers they asked for. Both return at once while the widget is loading. GetDirectory picks
 * the template folder by asking the main window about multi-user mode.
 */
#include "modules/chart/templates/graphtemplate.h"

#include "api/logtypes.h"
#include "api/mainwindowmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/exchange/stserialize.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/skin/czqgraphfont.h"
#include "modules/chart/templates/xmlworkdata.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"
#include "services/files/folders.h"

#include <QPointer>

#include <map>

#include <memory>

namespace GraphTemplate {

namespace {
constexpr const char* kRoot = "IndicatorTemplates";
constexpr int kHeightPrecision = 8;
// More areas or layers than any chart can show: such a template is damaged.
constexpr int kMaxCount = 32;

// Without the alpha byte the number cannot turn negative: 0xFF7C7B68 is stored as 0x7C7B68, that
// is 8158056.
int Rgb(QRgb colour)
{
    return int(colour & 0xFFFFFFu);
}

// The present colour is passed as the default; the alpha byte is cleared either way, as in Rgb.
QRgb ReadColour(CXMLWorkData& node, const char* name, QRgb current)
{
    return node.readColor(name, QColor(current)).rgb() & 0xFFFFFFu;
}

QFont ReadFont(CXMLWorkData& node, const char* name, const QFont& current, ChartContext* module)
{
    return CZqGraphFont(node.readFont(name, current), module).font();
}

void Log(ChartContext& module, const QString& text)
{
    module.ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("GraphTemplate::Apply: ") + text);
}

// A line a layer entry asks to move, and where to.
struct Move
{
    // Guarded, because a line may be deleted between the reading of its entry and MoveObjects; the
    // pointer then reads null.
    QPointer<CRPrimitive> line;
    int area;
    int layer;
};

// The object of a layer entry, made in `layer`: a series of its owner (type 0) or an indicator
// computed on `primitive` (type 1). Answers the new data item, null when nothing was made.
void* CreateObject(
    CRGraphWidget& widget, CXMLWorkData& node, CRGraphLayer* layer, int type, CRPrimitive* primitive)
{
    ChartContext* module = widget.Context();
    const QByteArray kind = node.readString("InterfaceName", QString()).toLocal8Bit();
    const QByteArray provider = node.readString("ProviderName", QString()).toLocal8Bit();
    const QByteArray object = node.readString("InterfaceObjectName", QString()).toLocal8Bit();
    void* owner
        = Interface::Core(module).GetInterface(kind.constData(), provider.constData(), object.constData());
    if (!owner)
        return nullptr;
    const std::u16string name = node.readString("ObjectName", QString()).toStdU16String();
    // Without period keys in the node the series gets kind 'I' and length 1.
    if (type == 0) {
        namePeriod period {};
        period.kind = char(node.readInteger("ObjectPeriod", 'I'));
        period.lenPeriod = node.readInteger("ObjectPeriodLen", 1);
        const QByteArray priceType = node.readString("ObjectViewType", QString()).toLocal8Bit();
        return widget.CreateInstrument(
            owner, layer, name.c_str(), priceType.constData(), period, 0, nullptr, nullptr);
    }
    // An indicator needs the primitive it is computed on; with none given, or with another type
    // such as the default -1, control falls through to the null below.
    if (type == 1 && primitive)
        return CIndicatorCreator(&widget).CreateIndicator(
            owner, name.c_str(), primitive, node.readInteger("ObjectLines", 0), nullptr, nullptr, false);
    return nullptr;
}

// The "Primitive" entries of an area's first `layers` "Layer" nodes: each object is made once per
// "ObjHandle"; the line an entry names is remembered with the place it asks for.
void ReadLayerObjects(CRGraphWidget& widget, CXMLWorkData& areaNode, CRGraphArea* area, int layers,
    CRPrimitive* primitive, std::map<int, void*>& made, std::vector<Move>& moves)
{
    std::unique_ptr<CXMLWorkData> layerNode(areaNode.getFirstNode("Layer"));
    // Stops at the shortest of three: the count given, the nodes present and the layers the area
    // really has, since GetLayers() is indexed by j below.
    for (int j = 0; j < layers && layerNode && j < area->GetLayerCount(); ++j) {
        layerNode->readParameters();
        std::unique_ptr<CXMLWorkData> entry(layerNode->getFirstNode("Primitive"));
        for (; entry; entry.reset(layerNode->getNextNode())) {
            entry->readParameters();
            std::unique_ptr<CXMLWorkData> node(entry->getFirstNode("Node"));
            if (!node)
                continue;
            node->readParameters();
            // Entries of several lines can share one handle. Two entries with ObjHandle 7 and line
            // indexes 0 and 1 make one indicator on the first; the second finds it in `made` and
            // only adds a Move.
            const int handle = node->readInteger("ObjHandle", 0);
            const int line = node->readInteger("ObjectLineIndex", -1);
            void* item = nullptr;
            const auto known = made.find(handle);
            if (known == made.end()) {
                item = CreateObject(widget, *node, area->GetLayers()[size_t(j)],
                    node->readInteger("ObjectType", -1), primitive);
                // A failed creation is not remembered, so a later entry with the same handle tries
                // again.
                if (item)
                    made[handle] = item;
            } else {
                item = known->second;
            }
            const CRIndicator* group = item ? widget.FindIndicator(item) : nullptr;
            // The default index -1, or one past the group's lines, asks for no move, and the
            // object stays where it was made.
            if (group && line >= 0 && line < group->GetCount() && (*group)[line])
                moves.push_back(
                    { (*group)[line], node->readInteger("nArea", -1), node->readInteger("nLayer", -1) });
        }
        layerNode.reset(areaNode.getNextNode());
    }
}

// Each remembered line goes to the end of the layer it asked for; a place outside the chart
// leaves it where it was made.
void MoveObjects(CRGraphWidget& widget, const std::vector<Move>& moves)
{
    for (const Move& move : moves) {
        CRPrimitive* line = move.line;
        if (!line)
            continue;
        CRGraphArea* area = widget.GetArea(move.area);
        // The indexes come from the template, so they are checked before GetLayers() is indexed.
        if (!area || move.layer < 0 || move.layer >= area->GetLayerCount()) {
            Log(*widget.Context(),
                QStringLiteral("no area %1 layer %2 for a line").arg(move.area).arg(move.layer));
            continue;
        }
        CRGraphLayer* layer = area->GetLayers()[size_t(move.layer)];
        // Already there: taking the line out and adding it again would put it behind its
        // neighbours.
        if (line->GetLayer() == layer)
            continue;
        if (CRGraphLayer* from = line->GetLayer())
            from->RemovePrimitive(line);
        layer->AddPrimitive(line);
        line->SetLayer(layer);
        layer->SetNeedUpdate(true);
    }
}
} // namespace

void Create(CRGraphWidget& widget, const QString& path, const CRPrimitive* primitive,
    const std::vector<CRPrimitive*>&)
{
    if (widget.IsLoading())
        return;
    ChartContext& module = *widget.Context();
    XMLWorkData document(module, path, true);
    document.inicParameters(QString::fromLatin1(kRoot));
    CXMLWorkData& root = *document.Root();
    root.clearNode();
    root.writeInteger("AreasBackgroundColor", Rgb(widget.GetBackgroundColor()));
    root.writeInteger("AreasGridColor", Rgb(widget.GetGridColor()));
    root.writeInteger("AreasFontColor", Rgb(widget.GetFontColor()));
    root.writeFont("AreasFont", widget.GetAreaFont());
    root.writeFont("AreasTitleFont", widget.GetAreaTitleFont());
    const CRTimeScale* scale = widget.GetTimeScale();
    // Without a time scale the areas' own colours are stored in its place.
    root.writeInteger("TimeScaleGridColor", Rgb(scale ? scale->GetGridColor() : widget.GetGridColor()));
    root.writeInteger(
        "TimeScaleBackgroundColor", Rgb(scale ? scale->GetBackgroundColor() : widget.GetBackgroundColor()));
    const CRGraphLayer* layer = primitive ? primitive->GetLayer() : nullptr;
    const CRGraphArea* area = layer ? layer->GetArea() : nullptr;
    root.writeInteger("InstrumentArea", area ? widget.FindArea(area) : -1);
    root.writeInteger("InstrumentLayer", area ? area->FindLayer(layer) : -1);
    const int count = widget.GetAreaCount();
    root.writeInteger("AreaCount", count);
    for (int i = 0; i < count; ++i) {
        const CRGraphArea* each = widget.GetArea(i);
        std::unique_ptr<CXMLWorkData> node(root.createNode("Area", 1));
        if (!node)
            continue;
        node->writeInteger("LayerCount", each->GetLayerCount());
        each->ToXml(node.get());
        // One empty node per layer, so that Apply finds as many to walk as LayerCount says; the
        // returned pointer is released at once.
        for (int j = 0; j < each->GetLayerCount(); ++j)
            std::unique_ptr<CXMLWorkData>(node->createNode("Layer", 1));
        node->writeParameters();
    }
    // Count is stored with the heights so that Apply can tell whether they fit; two areas give a0
    // and a1.
    if (std::unique_ptr<CXMLWorkData> heights { root.createNode("AreaHeightList", 1) }) {
        heights->writeInteger("Count", count);
        for (int i = 0; i < count; ++i)
            heights->writeFloat(QStringLiteral("a%1").arg(i).toLatin1().constData(),
                widget.GetArea(i)->GetHeightFraction(), kHeightPrecision);
        heights->writeParameters();
    }
    if (primitive) {
        if (std::unique_ptr<CXMLWorkData> tree { root.createNode("PrimitiveTree", 1) })
            StSerialize::WriteToXml(&widget, tree.get(), const_cast<CRPrimitive*>(primitive));
    }
}

void Apply(CRGraphWidget& widget, const QString& path, CRPrimitive* primitive)
{
    if (widget.IsLoading())
        return;
    ChartContext& module = *widget.Context();
    XMLWorkData document(module, path, false);
    document.inicParameters(QString::fromLatin1(kRoot));
    CXMLWorkData& root = *document.Root();

    // A result of -1 means the key is absent: the look and the tree are still applied, but the
    // area steps are skipped.
    const int areaCount = root.readInteger("AreaCount", -1);
    if (areaCount > kMaxCount) {
        Log(module, QStringLiteral("%1 areas refused").arg(areaCount));
        return;
    }
    // Every layer count is checked before anything of the chart changes.
    std::vector<int> layerCounts;
    if (areaCount >= 0) {
        std::unique_ptr<CXMLWorkData> node(root.getFirstNode("Area"));
        for (int i = 0; i < areaCount && node; ++i) {
            // An absent count is -1, which passes here and later adds no layer, as GetLayerCount()
            // is not below it.
            const int layers = node->readInteger("LayerCount", -1);
            if (layers > kMaxCount) {
                Log(module, QStringLiteral("%1 layers refused").arg(layers));
                return;
            }
            // Fewer Area nodes than AreaCount leave this list shorter, and the later loop is
            // bounded by its size.
            layerCounts.push_back(layers);
            node.reset(root.getNextNode());
        }
    }

    widget.SetAreasLook(ReadColour(root, "AreasBackgroundColor", widget.GetBackgroundColor()),
        ReadColour(root, "AreasGridColor", widget.GetGridColor()),
        ReadColour(root, "AreasFontColor", widget.GetFontColor()),
        ReadFont(root, "AreasFont", widget.GetAreaFont(), &module),
        ReadFont(root, "AreasTitleFont", widget.GetAreaTitleFont(), &module));
    if (CRTimeScale* scale = widget.GetTimeScale())
        scale->SetColors(ReadColour(root, "TimeScaleBackgroundColor", scale->GetBackgroundColor()),
            ReadColour(root, "TimeScaleGridColor", scale->GetGridColor()), scale->GetTextColor());
    std::map<int, void*> made;
    std::vector<Move> moves;
    if (areaCount >= 0) {
        // This loop only adds areas; surplus ones stay. The break is needed when no area can be
        // made, as the count would then not grow and the loop would not end.
        while (widget.GetAreaCount() < areaCount) {
            if (widget.CreateArea(-1) < 0)
                break;
        }
        std::unique_ptr<CXMLWorkData> node(root.getFirstNode("Area"));
        for (int i = 0; i < int(layerCounts.size()) && node && i < widget.GetAreaCount(); ++i) {
            CRGraphArea* area = widget.GetArea(i);
            if (std::unique_ptr<CXMLWorkData> look { node->getFirstNode("Node") }) {
                CRGraphArea::Properties properties = area->GetProperties();
                properties.FromXml(look.get());
                area->SetProperties(properties);
            }
            while (area->GetLayerCount() < layerCounts[size_t(i)])
                area->AddGraphLayer(new CRGraphLayer(area, module.tr("G0034") + QStringLiteral(" 1")));
            // The layers must exist by now, since objects are made in them. `made` and `moves`
            // carry on across areas, so a handle already made in one area is not created again in
            // the next.
            ReadLayerObjects(widget, *node, area, layerCounts[size_t(i)], primitive, made, moves);
            node.reset(root.getNextNode());
        }

        if (std::unique_ptr<CXMLWorkData> heights { root.getFirstNode("AreaHeightList") }) {
            // The count is compared with the chart as it now stands: a template of two areas put
            // on a chart of three leaves the heights alone.
            if (heights->readInteger("Count", -1) == widget.GetAreaCount()) {
                for (int i = 0; i < widget.GetAreaCount(); ++i) {
                    const float fraction
                        = heights->readFloat(QStringLiteral("a%1").arg(i).toLatin1().constData(), -1.0f);
                    if (fraction >= 0)
                        widget.GetArea(i)->SetHeightFraction(fraction);
                }
            }
        }
    }
    if (std::unique_ptr<CXMLWorkData> tree { root.getFirstNode("PrimitiveTree") })
        StSerialize::ReadFromXml(&widget, tree.get(), primitive);
    // Done after the area loop, because a line may ask for a place in an area that comes later
    // than its own.
    MoveObjects(widget, moves);
    // Comes after the heights and the moves, so the areas are laid out from their final state.
    widget.OnResizeAreas();
    widget.update();
}

QString GetTemplatePathForSingleUserMode(const ChartContext& context)
{
    return Common::GetPathByFolderType(context.GetSendFunction(), context.GetCoreHandle(), ZqFoldTemplate);
}

QString GetTemplatePathForMultiUserMode(ChartContext& context, void* mainWindow)
{
    return Common::GetWorkFolderFromMain(context.FrameworkModule(), mainWindow)
        + QStringLiteral("/templates");
}

QString GetDirectory(ChartContext* context)
{
    if (!context)
        return QString();
    void* mainWindow = context->GetMainWindowInterface();
    // Starts at 0, so without a send function or main window, or if the reply is not exactly 1,
    // the single-user folder is used.
    int32_t multiUser = 0;
    if (context->GetSendFunction() && mainWindow)
        context->GetSendFunction()(mainWindow, MWI_IS_MULTI_USER, ZQ_WPARAM(&multiUser), 0);
    return multiUser == 1 ? GetTemplatePathForMultiUserMode(*context, mainWindow)
                          : GetTemplatePathForSingleUserMode(*context);
}

} // namespace GraphTemplate
