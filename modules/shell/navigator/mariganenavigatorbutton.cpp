/*
 * Makes a push button that draws itself from turned copies of the given pictures and reports its
 * stored place when clicked. The plain clicked signal is translated into NavigatorButtonClicked,
 * so listeners need not know which button sent it.
 */
#include "modules/shell/navigator/mariganenavigatorbutton.h"

#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

#include <QTransform>

namespace Marigane {

MariganeNavigatorButton::MariganeNavigatorButton(
    const QPair<Qt::Orientation, int>& place, const QList<QString>& icons, int angle, QWidget* parent)
    : QPushButton(parent)
    , m_place(place)
{
    QList<QPixmap> images;
    QSize size(20, 20);
    for (const QString& path : icons) {
        const QImage image(path);
        // The size is read before the turn and the last picture decides it; 20 by 20 remains just
        // for an empty list.
        size = image.size();
        images << QPixmap::fromImage(image.transformed(QTransform().rotate(angle)));
    }
    auto* style = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::ImageButtonPainter>(images));
    // The button owns its style.
    style->setParent(this);
    setStyle(style);
    setFixedSize(size);
    connect(this, &QPushButton::clicked, this, &MariganeNavigatorButton::OnNavigatorButtonClicked);
}

void MariganeNavigatorButton::OnNavigatorButtonClicked()
{
    emit NavigatorButtonClicked(m_place.first, m_place.second);
}

} // namespace Marigane
