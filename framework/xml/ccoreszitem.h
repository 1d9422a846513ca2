#pragma once

#include <QString>

// One attribute or child of an element as a module keeps it: the node is the
// serializer's element the item belongs to (the owner for an attribute, the child itself
// for a child).
struct CCoreSzItem
{
    QString name;
    QString value;
    void* node = nullptr;

    bool operator<(const CCoreSzItem& other) const { return name < other.name; }
};
