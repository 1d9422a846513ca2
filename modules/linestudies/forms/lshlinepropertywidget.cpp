/*
 * Holds the palette offset passed to SetColorIndex while the dialog is open;
 * CLSHLine::ShowPropertyDialog reads it only after acceptance, so a cancelled form leaves the
 * line's colour as it was.
 */
#include "modules/linestudies/forms/lshlinepropertywidget.h"

#include "modules/linestudies/hline/clshline.h"

#include <QQmlContext>

namespace Gui {

LSHLinePropertyWidget::LSHLinePropertyWidget(QWidget* parent, CLSHLine* object)
    : BaseLSPropertyWidget(parent, object)
{
    Context()->setContextProperty(QStringLiteral("lsModel"), this);
    Context()->setContextProperty(QStringLiteral("indexColor"), object ? object->getIndexColor() : 0);
    Init(QStringLiteral("qrc:/LSHLinePropertyWidget.qml"), QString());
}

void LSHLinePropertyWidget::SetColorIndex(int nIndex)
{
    m_colorIndex = nIndex;
}

} // namespace Gui
