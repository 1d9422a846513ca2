#pragma once

#include <QString>

namespace xml {

// One name/value pair: an attribute, or the name (and unused text) of an element.
struct Item
{
    QString name;
    QString value;
};

} // namespace xml
