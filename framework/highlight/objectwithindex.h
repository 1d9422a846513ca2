#pragma once

class QObject;

namespace zq_common {

// One row of a combo box, or one tab of a tab bar; index -1 for the whole element.
struct ObjectWithIndex
{
    QObject* object = nullptr;
    int index = -1;
};

} // namespace zq_common
