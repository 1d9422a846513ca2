#pragma once

#include "modules/linestudies/forms/baselspropertywidget.h"

class CLSHLine;

namespace Gui {

// The colour form of a horizontal line; the chosen palette offset waits here for the line.
class LSHLinePropertyWidget : public BaseLSPropertyWidget
{
    Q_OBJECT
public:
    LSHLinePropertyWidget(QWidget* parent, CLSHLine* object);

    int colorIndex() const { return m_colorIndex; }

public slots:
    void SetColorIndex(int nIndex);

private:
    int m_colorIndex = 0;
};

} // namespace Gui
