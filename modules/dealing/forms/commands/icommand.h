#pragma once

namespace Command {

// Work a form leaves to be done once it has been shown.
class ICommand
{
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

} // namespace Command
