/*
 * Ties drawing objects to the chart lines that carry them. Request compares the core's list for
 * each line with the studies already there, then either creates the missing ones or deletes their
 * objects, depending on whether the widget restores studies. Release ends a drag, and Rebind moves
 * or deletes the studies of a line that goes. No state is kept here: Request and the rebinding ask
 * CRLineStudy::OfPrimitive each time which studies a line has.
 */
#include "modules/chart/linestudy/linestudyhosting.h"

#include "framework/levels/levelsmanager.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/undo/undoselection.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"
#include "modules/chart/wrappers/ls.h"

#include <map>
#include <utility>
#include <vector>

namespace {

// The first visible similar line of the lowest data level, null when none.
CRPrimitive* RebindTarget(const CRPrimitive* line)
{
    CRGraphWidget* widget = line->GetWidget();
    std::vector<CRPrimitive*> similar;
    if (!widget || widget->FindSimilarPrimitives(line, &similar) == 0)
        return nullptr;
    CRPrimitive* target = nullptr;
    for (CRPrimitive* other : similar) {
        if (!other->IsVisible() || !other->GetDpa())
            continue;
        // Strictly lower, so the first of equal levels stays: levels 3, 1, 1 give the second line.
        if (!target || other->GetDpa()->level < target->GetDpa()->level)
            target = other;
    }
    return target;
}

bool Hosts(const CRPrimitive* line, const void* drawing, const void* object)
{
    for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
        if (study->GetInterface() == drawing && study->GetObject() == object)
            return true;
    }
    return false;
}

// Users below level 2 see no horizontal lines, and at level 2 or below no trend lines: such
// objects stay listed by the core (and so in the desk) without a host.
bool ShownAtLevel(const QByteArray& kind, int level)
{
    if (kind == "Horizontal Line")
        return level >= 2;
    // Level 2 shows horizontal lines but hides trend lines, level 3 shows both, and the 0 that
    // Request uses without a levels manager hides both.
    if (kind == "Line")
        return level > 2;
    return true;
}

} // namespace

void LineStudyHosting::Request(CRIndicator& group)
{
    CRGraphWidget* widget = group.GetWidget();
    ChartContext* module = widget ? widget->Context() : nullptr;
    if (!module)
        return;
    const Interface::Core core(module);
    const Interface::Ls ls(module);
    void* drawing = core.GetInterface("LineStudies", "QUORVEL", "zqLineStudies");
    auto levels = module->GetProvider<levels::LevelsManager>();
    const int level = levels ? levels->CurrentLevel() : 0;
    // Keyed by object, so one listed by several lines is deleted once. The deletion waits until no
    // list is being walked.
    std::map<void*, std::pair<void*, void*>> dropped;
    for (int i = 0; i < group.GetCount(); ++i) {
        CRPrimitive* line = group[i];
        const int count = core.GetCountLs(line);
        if (count <= 0 || !drawing)
            continue;
        for (void* object : core.GetListLs(line, count)) {
            if (!object || Hosts(line, drawing, object))
                continue;
            if (!widget->NeedToRestoreStudies()) {
                dropped.emplace(object, std::make_pair(group.GetHandle(), drawing));
                continue;
            }
            QByteArray kind;
            QString title;
            ls.GetName(drawing, object, &kind, title);
            if (ShownAtLevel(kind, level))
                new CRLineStudy(line, drawing, object);
        }
    }
    for (const auto& [object, owner] : dropped) {
        ls.DeleteObject(owner.second, object);
        core.DelLs(owner.first, object);
    }
}

void LineStudyHosting::Release(CRGraphWidget* widget)
{
    if (!widget)
        return;
    CRGraphArea* area = nullptr;
    UndoSelection::ForEachLineStudy(widget, [&area](CRLineStudy* study) {
        const CRGraphLayer* layer = study->GetPrimitive()->GetLayer();
        // The release stands first in the condition, so that every study gets it even after an
        // area was found.
        if (study->mouseReleaseEvent() && !area && layer)
            area = layer->GetArea();
    });
    if (area)
        CRGraphWidget::RunCommand(CommandFactory::LsMove, 0, area);
    // Comes last, because the command above records the state at the press, which the snapshots
    // hold.
    UndoSelection::ForEachLineStudy(widget, [](CRLineStudy* study) { study->DropSnapshot(); });
}

bool LineStudyHosting::NeedRebind(const CRPrimitive* line)
{
    // False also for a line whose studies have no target; Rebind would delete those.
    return line && !CRLineStudy::OfPrimitive(line).empty() && RebindTarget(line);
}

void LineStudyHosting::Rebind(CRPrimitive* line)
{
    if (!line)
        return;
    // A copy of the list, so moving or deleting a study cannot disturb the loop.
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(line);
    if (studies.empty())
        return;
    CRPrimitive* target = RebindTarget(line);
    for (CRLineStudy* study : studies) {
        if (target)
            study->ReBind(target);
        else
            study->Delete();
    }
}
