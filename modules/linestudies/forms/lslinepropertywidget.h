#pragma once

#include "modules/linestudies/forms/baselspropertywidget.h"

class CLSLine;

namespace Gui {

// The colour form of a trend line; the chosen palette offset waits here for the line.
class LSLinePropertyWidget : public BaseLSPropertyWidget
{
    Q_OBJECT
public:
    LSLinePropertyWidget(QWidget* parent, CLSLine* object);

    int colorIndex() const { return m_colorIndex; }

public slots:
    void SetColorIndex(int nIndex);

private:
    int m_colorIndex = 0;
};

} // namespace Gui
