/*
 * Keeps a desk as a tree of splitters whose leaves are frames and empty cells, and edits,
 * searches, saves and reloads that tree. Fork deepens it by putting a two-pane splitter where a
 * frame was; DeleteMariganeWidget flattens it again by moving the remaining pane up through
 * ReplaceMarigane. Both edits remember the pane sizes first and set them back last, because adding
 * and removing panes makes QSplitter redistribute the space. Searches, focus and hint visibility
 * recurse down through child splitters, while Root climbs the parents. Save gives each splitter
 * its Index, by which loading finds the slot again.
 */
#include "modules/shell/desks/mariganesplitter.h"

#include "framework/module/cmodule.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/qmlbaseformdialog.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/shell/desks/emptymariganewidget.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/maximizedwidgetstub.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"

#include <QLayout>

#include <memory>
#include <utility>
#include <vector>

namespace Marigane {

MariganeSplitter::MariganeSplitter(Qt::Orientation orientation, QWidget* parent)
    : Gui::MainWindowSplitter(orientation, parent)
{
    // Panes cannot be dragged down to nothing, and they take their new size when the handle is
    // released, not during the drag.
    setChildrenCollapsible(false);
    setOpaqueResize(false);
    setContentsMargins(0, 0, 0, 0);
    if (layout())
        layout()->setContentsMargins(0, 0, 0, 0);
}

MariganeSplitter* MariganeSplitter::CreateMariganeSplitter(Qt::Orientation orientation, QWidget* parent)
{
    return new MariganeSplitter(orientation, parent);
}

QList<int> MariganeSplitter::GetSplitterHalfSizes(QWidget* widget, Qt::Orientation orientation)
{
    const int half = (orientation == Qt::Horizontal ? widget->width() : widget->height()) / 2;
    return { half, half };
}

bool MariganeSplitter::Fork(
    MariganeWidget* existing, MariganeWidget* added, Qt::Orientation orientation, int index)
{
    // Position and sizes are read while `existing` is still a pane here; adding it to the fork
    // takes it out of this splitter.
    const int position = indexOf(existing);
    if (position < 0)
        return false;
    const QList<int> remembered = sizes();
    const QList<int> halves = GetSplitterHalfSizes(existing, orientation);
    MariganeSplitter* fork = CreateMariganeSplitter(orientation);
    fork->addWidget(existing);
    // `existing` is alone in the fork at this point, so index 0 puts `added` before it and 1 after
    // it.
    fork->insertWidget(index, added);
    fork->setSizes(halves);
    insertWidget(position, fork);
    setSizes(remembered);
    return true;
}

// Returns the slot, or -1 with nothing changed if `old` is not a pane here. `replacement` may be a
// child of `old`, as when a sibling moves up: insertWidget reparents it first, so it survives the
// deletion of `old`.
int MariganeSplitter::ReplaceMarigane(QWidget* old, QWidget* replacement)
{
    const int position = indexOf(old);
    if (position < 0)
        return -1;
    const QList<int> remembered = sizes();
    old->hide();
    insertWidget(position, replacement);
    // Later, not at once: the close button of a frame inside `old` may be what asked for this.
    old->setParent(nullptr);
    old->deleteLater();
    // With sizes { 200, 600 } there are three panes between the insertion and setParent(nullptr);
    // now there are two again and the remembered values fit.
    setSizes(remembered);
    if (RootMariganeSplitter* root = Root())
        root->RecalculateVisibleDescEmptyWidget(0);
    return position;
}

bool MariganeSplitter::ConfirmClose(MariganeWidget* frame)
{
    auto* host = qobject_cast<Gui::SimpleModuleWidget*>(frame->getCentralWidget());
    if (!host)
        return true;
    const QString caption = Gui::ControlHelper::GetInterfaceCaption(host->GetInterfaceHandle());
    auto* form = new Gui::QmlBaseFormDialog(GetModule()->tr("ma0004"), GetModule()->tr("ma0013").arg(caption),
        GetModule()->tr("ma0010"), GetModule()->tr("ma0011"));
    // A dialog that ends without a value counts as a refusal.
    return Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(this, form)).value_or(0) != 0;
}

void MariganeSplitter::DeleteMariganeWidget(MariganeWidget* frame)
{
    if (indexOf(frame) < 0 || !ConfirmClose(frame))
        return;
    // In an inner splitter the frame is not removed by itself: the whole splitter is replaced, and
    // the frame goes with it as its child.
    if (MariganeSplitter* parent = ParentMariganeSplitter()) {
        QWidget* sibling = nullptr;
        for (int i = 0; i < count() && !sibling; ++i) {
            if (widget(i) != frame)
                sibling = widget(i);
        }
        if (!sibling) {
            // The frame was alone in an inner splitter: an empty cell takes the splitter's place.
            parent->ReplaceMarigane(this, new EmptyMariganeWidget(Root()));
            return;
        }
        if (frame->IsFocus())
            TransmitFocus(sibling);
        parent->ReplaceMarigane(this, sibling);
        return;
    }
    // With no parent splitter to take over, a lone frame gives way to an empty cell, so this
    // splitter keeps a pane.
    if (count() == 1) {
        frame->hide();
        frame->deleteLater();
        frame->setParent(nullptr);
        addWidget(new EmptyMariganeWidget(qobject_cast<RootMariganeSplitter*>(this)));
        RecalculateVisibleDescEmptyWidget(0);
    }
}

// Searches depth first in pane order, so the first match wins. The name may also belong to a stub,
// which then yields the frame it refers to.
MariganeWidget* MariganeSplitter::FindWidgetByName(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        QWidget* child = widget(i);
        if (child->objectName() == name) {
            if (auto* frame = qobject_cast<MariganeWidget*>(child))
                return frame;
            if (auto* stub = dynamic_cast<MaximizedWidgetStub*>(child))
                return stub->widget();
        }
        if (auto* splitter = qobject_cast<MariganeSplitter*>(child)) {
            if (MariganeWidget* found = splitter->FindWidgetByName(name))
                return found;
        }
    }
    return nullptr;
}

MariganeWidget* MariganeSplitter::GetWidgetContainsPoint(const QPoint& globalPos) const
{
    if (!rect().contains(mapFromGlobal(globalPos)) || count() == 0)
        return nullptr;
    for (int i = 0; i < count(); ++i) {
        QWidget* child = widget(i);
        if (auto* frame = qobject_cast<MariganeWidget*>(child)) {
            if (frame->IsContentsPoint(globalPos))
                return frame;
        } else if (auto* splitter = qobject_cast<MariganeSplitter*>(child)) {
            if (MariganeWidget* found = splitter->GetWidgetContainsPoint(globalPos))
                return found;
        }
    }
    return nullptr;
}

// Follows the first pane downwards to a frame; empty cells qualify too, being MariganeWidget
// objects. An empty splitter or another kind of widget ends the walk with no focus set.
void MariganeSplitter::TransmitFocus(QWidget* widget)
{
    while (widget) {
        if (auto* frame = qobject_cast<MariganeWidget*>(widget)) {
            frame->SetFocus(true);
            return;
        }
        auto* splitter = qobject_cast<MariganeSplitter*>(widget);
        widget = splitter && splitter->count() ? splitter->widget(0) : nullptr;
    }
}

void MariganeSplitter::ResetAllFocus()
{
    for (int i = 0; i < count(); ++i) {
        if (auto* frame = qobject_cast<MariganeWidget*>(widget(i)))
            frame->SetFocus(false);
        else if (auto* splitter = qobject_cast<MariganeSplitter*>(widget(i)))
            splitter->ResetAllFocus();
    }
}

// Null if the topmost splitter is not a RootMariganeSplitter, as with one just created without a
// parent.
RootMariganeSplitter* MariganeSplitter::Root() const
{
    const MariganeSplitter* top = this;
    while (MariganeSplitter* parent = top->ParentMariganeSplitter())
        top = parent;
    return qobject_cast<RootMariganeSplitter*>(const_cast<MariganeSplitter*>(top));
}

MariganeSplitter* MariganeSplitter::ParentMariganeSplitter() const
{
    return qobject_cast<MariganeSplitter*>(parentWidget());
}

// A pane that is no splitter counts as one and an empty splitter as zero: a frame beside a
// splitter of two cells gives 1 + 2 = 3.
int MariganeSplitter::GetWidgetsCountImpl() const
{
    int leaves = 0;
    for (int i = 0; i < count(); ++i) {
        auto* splitter = qobject_cast<MariganeSplitter*>(widget(i));
        leaves += splitter ? splitter->GetWidgetsCountImpl() : 1;
    }
    return leaves;
}

void MariganeSplitter::RecalculateVisibleDescEmptyWidget(int depth) const
{
    for (int i = 0; i < count(); ++i) {
        // Counted from 0 at the root, cells at depths 0 to 2 may show their hint if they are large
        // enough; from depth 3 on it stays hidden.
        if (auto* empty = qobject_cast<EmptyMariganeWidget*>(widget(i)))
            empty->SetVisibleDescription(depth < 3);
        else if (auto* splitter = qobject_cast<MariganeSplitter*>(widget(i)))
            splitter->RecalculateVisibleDescEmptyWidget(depth + 1);
    }
}

void MariganeSplitter::SetIdWindowTitle(const QString& id)
{
    if (id.isEmpty())
        return;
    m_idWindowTitle = id;
    setWindowTitle(GetModule()->tr(id));
}

void MariganeSplitter::SaveChildren(CXMLWorkData& element)
{
    for (int i = 0; i < count(); ++i) {
        if (auto* child = dynamic_cast<Gui::ISerializableComponent*>(widget(i))) {
            child->Save(element);
            element.writeParameters();
        }
    }
}

void MariganeSplitter::Save(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> element = XmlUtility::GetNodeForSave(parent, ElementName);
    if (!element)
        return;
    SaveSize(*element);
    SaveOrientation(*element);
    SaveChildren(*element);
    MariganeSplitter* above = ParentMariganeSplitter();
    // LoadChildren inserts at this index; a splitter without a parent splitter writes 0.
    element->writeInteger("Index", above ? above->indexOf(this) : 0);
    element->writeParameters();
    parent.writeParameters();
}

void MariganeSplitter::LoadChildren(CXMLWorkData& element)
{
    RootMariganeSplitter* root = Root();
    for (auto it = element.BeginChildren(); it != element.EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> child = element.GetChild(it, name);
        const int index = child->readInteger("Index", -1);
        if (XmlUtility::IsSerializingNode<MariganeSplitter>(name)) {
            const bool vertical
                = child->readString("orientation", QStringLiteral("vertical")) == QLatin1String("vertical");
            auto* splitter = CreateMariganeSplitter(vertical ? Qt::Vertical : Qt::Horizontal);
            insertWidget(index, splitter);
            // Insertion has to come before Load: the nested call finds the root through its
            // parents and would otherwise build its frames with a null root.
            splitter->Load(*child);
        } else if (XmlUtility::IsSerializingNode<MariganeWidget>(name)) {
            std::shared_ptr<CXMLWorkData> component = XmlUtility::GetNodeForLoad(*child, "Component");
            if (!component)
                continue;
            const QString componentName = component->readString("FName", QString());
            const QString instrument = component->readString("Instrument", QString());
            if (componentName == QLatin1String("DealingVantor")) {
                insertWidget(index, new MariganeWidget(new QWidget, root, componentName, true));
                continue;
            }
            QWidget* content = MariganeWidget::LoadModuleWidget(*child, *component, componentName);
            if (!content)
                continue;
            auto* host = qobject_cast<Gui::SimpleModuleWidget*>(content);
            auto* frame = host ? new MariganeWidget(host, root, instrument)
                               : new MariganeWidget(content, root, instrument, true);
            insertWidget(index, frame);
            if (child->readBool("Maximized", false) && root)
                root->SetMaximizedWidget(frame);
        } else if (XmlUtility::IsSerializingNode<EmptyMariganeWidget>(name)) {
            insertWidget(index, new EmptyMariganeWidget(root));
        }
    }
    // Nested loads get here too, but restart at the root, so the depths come out right. The
    // outermost call runs last and sees the finished tree.
    if (root)
        root->RecalculateVisibleDescEmptyWidget(0);
}

// Applies saved sizes as far down as both trees agree. A differing orientation or pane count
// leaves this splitter and those below it as they are: two saved nodes against three live panes
// stop here.
void MariganeSplitter::LoadSizes(CXMLWorkData& element)
{
    const QString saved = element.readString("orientation", QString());
    if (!saved.isEmpty() && saved != QLatin1String(orientation() == Qt::Vertical ? "vertical" : "horizontal"))
        return;
    std::vector<std::pair<int, std::shared_ptr<CXMLWorkData>>> splitters;
    int nodes = 0;
    for (auto it = element.BeginChildren(); it != element.EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> child = element.GetChild(it, name);
        if (!child)
            continue;
        // Splitters are set aside with their index, because the recursion must wait until the pane
        // counts have been compared.
        if (XmlUtility::IsSerializingNode<MariganeSplitter>(name))
            splitters.emplace_back(child->readInteger("Index", -1), child);
        else if (!XmlUtility::IsSerializingNode<MariganeWidget>(name)
            && !XmlUtility::IsSerializingNode<EmptyMariganeWidget>(name))
            continue;
        ++nodes;
    }
    if (nodes != count())
        return;
    LoadSize(element);
    for (const auto& [index, child] : splitters)
        if (auto* inner = qobject_cast<MariganeSplitter*>(widget(index)))
            inner->LoadSizes(*child);
}

// Adds to the panes already present without removing them, so it expects an empty splitter.
void MariganeSplitter::Load(CXMLWorkData& element)
{
    LoadSize(element);
    LoadOrientation(element);
    LoadChildren(element);
}

} // namespace Marigane
