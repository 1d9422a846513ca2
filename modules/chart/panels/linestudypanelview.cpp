/*
 * Paints a picture as a small see-through widget with two picture buttons on it and turns a
 * released button into a signal of the panel. The constructor settles the layout once from the
 * picture sizes, so the panel is as large as its background. The slots only pass the release on;
 * what happens then is up to whoever connects to the signals.
 */
#include "modules/chart/panels/linestudypanelview.h"

#include "gui/combo/clickablelabel.h"

#include <QPainter>

namespace {
Gui::ClickableLabel* PictureButton(const QString& picture, QWidget* parent)
{
    auto* button = new Gui::ClickableLabel(parent);
    const QPixmap pixmap(picture);
    button->setPixmap(pixmap);
    // A picture that fails to load has size 0 x 0, which leaves nothing to click.
    button->resize(pixmap.size());
    return button;
}
} // namespace

LineStudyPanelView::LineStudyPanelView(QWidget* parent)
    : QWidget(parent)
    , m_background(QStringLiteral(":/LSPanel.png"))
    , m_properties(PictureButton(QStringLiteral(":/PropertyPanelIcon.png"), this))
    , m_delete(PictureButton(QStringLiteral(":/DeletePanelIcon.png"), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(m_background.size());
    const int h = height();
    const QSize d = m_delete->size();
    const QSize p = m_properties->size();
    // Equal gaps left of, between and right of the two buttons.
    const int gap = (width() - d.width() - p.width()) / 3;
    // With a panel 70 wide and buttons of 20 each, the gap is 10 and the buttons start at 10 and
    // 40.
    m_properties->move(gap, (h - p.height()) / 2);
    m_delete->move(2 * gap + p.width(), (h - d.height()) / 2);
    connect(m_properties, &Gui::ClickableLabel::released, this, &LineStudyPanelView::OnProperties);
    connect(m_delete, &Gui::ClickableLabel::released, this, &LineStudyPanelView::OnDelete);
}

void LineStudyPanelView::OnProperties()
{
    emit propertyClicked();
}

void LineStudyPanelView::OnDelete()
{
    emit deleteClicked();
}

void LineStudyPanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}
