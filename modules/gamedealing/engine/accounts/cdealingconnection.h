#pragma once

// A terminal's link to the dealing server, as an account holds it.
class CDealingConnection
{
public:
    virtual ~CDealingConnection() = default;
    // Closes the link.
    virtual void Kill() = 0;
};
