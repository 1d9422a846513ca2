#pragma once

#include "modules/linestudies/pages/lshlinemainpage.h"

namespace LSLinePropPage {

// The appearance page of a trend line: the horizontal line's page.
class MainPage : public LSHLinePropPage::MainPage
{
    Q_OBJECT
public:
    using LSHLinePropPage::MainPage::MainPage;
};

} // namespace LSLinePropPage
