#pragma once

// A terminal's link to the dealing server, as an account holds it.
class CDealingConnection
{
public:
    virtual ~CDealingConnection() = default;
    // Closes the link.
    virtual void Kill() = 0;
    // The link is the terminal's own session (a link of the process the server runs in).
    virtual bool IsTerminalsOwn() const { return false; }
};
