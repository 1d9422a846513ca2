/*
 * Shows an indicator's name over a background picture with two picture buttons, and passes their
 * clicks on as signals that carry the panel itself. The constructor fixes the size and places the
 * children once; setName later changes only the label.
 */
#include "modules/chart/panels/indicatorpanelview.h"

#include "framework/module/cmodule.h"
#include "gui/combo/clickablelabel.h"
#include "gui/models/fontmodel.h"

#include <QLabel>
#include <QPainter>

namespace {
Gui::ClickableLabel* PictureButton(const QString& picture, QWidget* parent)
{
    auto* button = new Gui::ClickableLabel(parent);
    const QPixmap pixmap(picture);
    button->setPixmap(pixmap);
    // The label takes exactly the picture's size, which the panel's constructor relies on when it
    // places the buttons.
    button->resize(pixmap.size());
    return button;
}
} // namespace

IndicatorPanelView::IndicatorPanelView(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
    , m_background(QStringLiteral(":/IndicatorPanel.png"))
    , m_nameLabel(new QLabel(this))
    , m_properties(PictureButton(QStringLiteral(":/PropertyPanelIcon.png"), this))
    , m_delete(PictureButton(QStringLiteral(":/DeletePanelIcon.png"), this))
{
    m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    CModule* module = GetModule();
    // The font is set before the label is placed, because its height centres the name.
    if (auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr)
        m_nameLabel->setFont(fonts->GetFont(Model::FontModel::FontGraphGUIStandartLabel, true));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(m_background.size());
    const int w = width();
    const int h = height();
    const QSize d = m_delete->size();
    const QSize p = m_properties->size();
    // Placed from the right edge with gaps of 4: in a panel 150 wide with buttons 12 wide, delete
    // stands at 134 and properties at 118.
    m_delete->move(w - d.width() - 4, (h - d.height()) / 2);
    m_properties->move(w - d.width() - p.width() - 8, (h - p.height()) / 2);
    m_nameLabel->move(6, (h - m_nameLabel->fontMetrics().height()) / 2);
    connect(m_properties, &Gui::ClickableLabel::released, this, &IndicatorPanelView::OnProperties);
    connect(m_delete, &Gui::ClickableLabel::released, this, &IndicatorPanelView::OnDelete);
}

void IndicatorPanelView::setName(const QString& name)
{
    m_name = name;
    m_nameLabel->setText(name);
    // The label is in no layout, so it must be resized by hand or a longer name would be cut.
    m_nameLabel->adjustSize();
}

void IndicatorPanelView::OnProperties()
{
    emit propertyClicked(this);
}

void IndicatorPanelView::OnDelete()
{
    emit deleteClicked(this);
}

void IndicatorPanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}
