#pragma once

#include <QString>

// The process's limit of open descriptors.
class DescriptorLimit
{
public:
    // Raises the soft limit to the hard one; answers what was done, for the log.
    static QString RaiseToHard();
};
