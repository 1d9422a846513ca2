/*
 * Builds a fixed 107 by 107 cluster of four arrows around a central button and joins their clicks
 * into one signal. Each button carries an orientation and an insert side, 0 or 1, which
 * InnerButtonClicked passes on unchanged. The owner places the cluster and decides through
 * showCentralButton when the middle one is offered.
 */
#include "modules/shell/navigator/mariganeinnerbuttongroup.h"

#include "modules/shell/navigator/mariganenavigatorbutton.h"

namespace Marigane {

namespace {
QList<QString> Icons(const char* kind)
{
    QList<QString> icons;
    for (const char* state : { "Normal", "Hover", "Pressed" })
        icons << QStringLiteral(":/%1Button%2Icon.png").arg(QLatin1String(kind), QLatin1String(state));
    return icons;
}
} // namespace

MariganeInnerButtonGroup::MariganeInnerButtonGroup(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(107, 107);
    const QList<QString> inner = Icons("Inner");
    CreateInnerButton(Qt::Horizontal, 0, inner, 180)->move(0, 36);
    CreateInnerButton(Qt::Vertical, 0, inner, 270)->move(36, 0);
    CreateInnerButton(Qt::Horizontal, 1, inner, 0)->move(72, 36);
    CreateInnerButton(Qt::Vertical, 1, inner, 90)->move(36, 72);
    // Orientation 0 is neither Horizontal (1) nor Vertical (2), so a receiver can tell this button
    // from the four arrows.
    m_central = CreateInnerButton(Qt::Orientation(0), 1, Icons("Central"), 0);
    m_central->move(width() / 2 - m_central->width() / 2, height() / 2 - m_central->height() / 2);
}

MariganeNavigatorButton* MariganeInnerButtonGroup::CreateInnerButton(
    Qt::Orientation orientation, int insert, const QList<QString>& icons, int angle)
{
    auto* button = new MariganeNavigatorButton(qMakePair(orientation, insert), icons, angle, this);
    connect(button, &MariganeNavigatorButton::NavigatorButtonClicked, this,
        &MariganeInnerButtonGroup::InnerButtonClicked);
    return button;
}

void MariganeInnerButtonGroup::showCentralButton(bool show)
{
    m_central->setVisible(show);
}

} // namespace Marigane
