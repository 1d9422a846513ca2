#pragma once

class Command;

// Makes the chart's undo commands by kind; the caller owns and deletes the command.
class CommandFactory
{
public:
    enum Kind { AnyLineDel = 0, LayerDel = 1, AreaDel = 2, LsMove = 3, Scale = 4 };

    static CommandFactory& Instance();
    // Null for a kind outside 0 to 4.
    Command* Create(int kind) const;

private:
    CommandFactory() = default;
};
