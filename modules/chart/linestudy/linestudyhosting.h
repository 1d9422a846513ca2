#pragma once

class CRGraphWidget;
class CRIndicator;
class CRPrimitive;

// Which drawing-tool objects the lines of a chart host: those the core lists with a group's
// arrays.
class LineStudyHosting
{
public:
    // Hosts the objects the core lists for each line of the group that the line does not host
    // already. A line without studies does not end the request: the next line is asked too.
    static void Request(CRIndicator& group);
    // The left button's release for every study of the chart: when a drag changed a study, one
    // move command records the dragged studies as they were at the press; then every drag
    // snapshot goes.
    static void Release(CRGraphWidget* widget);
    // True when the line hosts studies and another visible line of its area shows the same
    // values of the same root item.
    static bool NeedRebind(const CRPrimitive* line);
    // The studies of a line that goes: onto the similar line of the lowest data level, or, with
    // none, deleted in the module and the core.
    static void Rebind(CRPrimitive* line);
};
