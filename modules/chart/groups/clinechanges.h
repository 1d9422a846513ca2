#pragma once

#include <QString>

class CRGraphWidget;
struct coreNameInstrument;
struct coreRebuildDpa;
struct coreUndoStart;
struct zqDNDStruct;

// What the core, the main window's panel and a drag tell a chart window about its lines.
class CLineChanges
{
public:
    // Every instrument line asks the core for the same key with price type `type` (3130).
    static void ResetType(CRGraphWidget* widget, const QString& type);
    // Every group's item re-keyed to the instrument (3130); false for no name.
    static bool RenameToName(CRGraphWidget* widget, const coreNameInstrument* name);
    // The item's owner rebuilt its outputs (3076): lost outputs go, kept ones are rebound and
    // the record's new arrays are shown again or get lines of their own.
    static void ReBuildIndicator(CRGraphWidget* widget, const coreRebuildDpa* record);
    // A line dragged to another window leaves this one.
    static void AcceptDND(CRGraphWidget* widget, const zqDNDStruct* dnd);
    // After the undo commands ran: the lines are counted and placed again and re-read their data.
    static void UndoPop(CRGraphWidget* widget, const coreUndoStart* record);
};
