#pragma once

// One undoable change of the chart: Execute writes what the change is about to destroy into a
// new undo record of the core, UnExecute rebuilds it from a record the core hands back. A
// command holds no data; it is made, run once and deleted.
class Command
{
public:
    virtual ~Command() = default;
    virtual int Execute(int, void*, void*, void*, void*) = 0;
    virtual int UnExecute(int, void*, void*, void*, void*) = 0;
};
