#pragma once

#include <vector>

class QWidget;

namespace Gui {

// What a property dialog builds its pages from, so that the dialog need not know the provider.
class PropertyPageSource
{
public:
    virtual ~PropertyPageSource() = default;
    // One new page per group, in ascending group id; the dialog takes them.
    virtual std::vector<QWidget*> CreatePages() = 0;
};

} // namespace Gui
