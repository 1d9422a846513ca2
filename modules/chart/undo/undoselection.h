#pragma once

#include <functional>

class CRGraphArea;
class CRGraphLayer;
class CRGraphWidget;
class CRLineStudy;
class CRPrimitive;

// The walks of the undo commands: areas in order, their layers in order, the layers' lines in
// order and, per line, its line studies; and the counts that pick what a record holds.
namespace UndoSelection {

void ForEachPrimitive(const CRGraphWidget* widget, const std::function<void(CRPrimitive*)>& visit);
void ForEachLineStudy(const CRGraphWidget* widget, const std::function<void(CRLineStudy*)>& visit);

int CountSelPrimitive(const CRGraphWidget* widget);
// Selected studies and the studies of selected lines.
int CountSelLineStudies(const CRGraphWidget* widget);
// These select exactly the lines (or studies) of the target and unselect all others.
int CountSelPrim4Area(const CRGraphWidget* widget, const CRGraphArea* area);
int CountSelPrim4Layer(const CRGraphWidget* widget, const CRGraphLayer* layer);
int CountSelLS4Area(const CRGraphWidget* widget, const CRGraphArea* area);
int CountSelLS4Layer(const CRGraphWidget* widget, const CRGraphLayer* layer);

} // namespace UndoSelection
