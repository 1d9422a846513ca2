#pragma once

#include <QString>

// What the name dialog edits: a configuration's name and version.
struct transNameConfig
{
    QString name;
    int minor = 0;
    int middle = 0;
    int major = 1;
};
