/*
 * Gives a trend line its colour form: the line's current colour index goes to QML before Init, and
 * the offset passed to SetColorIndex stays here until someone reads colorIndex.
 */
#include "modules/linestudies/forms/lslinepropertywidget.h"

#include "modules/linestudies/trendline/clsline.h"

#include <QQmlContext>

namespace Gui {

LSLinePropertyWidget::LSLinePropertyWidget(QWidget* parent, CLSLine* object)
    : BaseLSPropertyWidget(parent, object)
{
    Context()->setContextProperty(QStringLiteral("lsModel"), this);
    Context()->setContextProperty(QStringLiteral("indexColor"), object ? object->getIndexColor() : 0);
    Init(QStringLiteral("qrc:/LSLinePropertyWidget.qml"), QString());
}

void LSLinePropertyWidget::SetColorIndex(int nIndex)
{
    m_colorIndex = nIndex;
}

} // namespace Gui
