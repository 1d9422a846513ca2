/*
 * Provides the common frame of the information pages. The constructor stacks a header strip above
 * an empty body layout, derived pages add their content through AddLayoutToBodyLayout, and
 * paintEvent draws the background beneath both.
 */
#include "modules/shell/infopages/tabpage.h"

#include "gui/models/getfontfromfontmodel.h"
#include "gui/widgets/layoutfunctions.h"
#include "services/files/desktop.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace Gui {

TabPage::TabPage(const QString& title, const QString& imagePath, QWidget* parent)
    : QWidget(parent)
    , m_bodyLayout(new QVBoxLayout)
    , m_corner(imagePath)
{
    setAutoFillBackground(true);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    auto* header = new QVBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    main->addLayout(header);
    // The body layout is created without a parent in the initializer list and is owned by the
    // page's main layout from here on.
    main->addLayout(m_bodyLayout);

    const QPixmap strip(QStringLiteral(":/TabPageHeaderImage.png"));
    auto* headerLabel = new QLabel(this);
    headerLabel->setObjectName(QStringLiteral("tabPageHeader"));
    headerLabel->setPixmap(strip);
    headerLabel->setScaledContents(true);
    headerLabel->setFixedHeight(strip.height());
    // The strip stretches to the page; it sets no width of its own.
    headerLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    header->addWidget(headerLabel);
    QBoxLayout* titleRow = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(19, 15, 0, 0), 0, 0);
    // The title sits in a layout on the strip's label itself, so it appears on top of the picture.
    headerLabel->setLayout(titleRow);
    QLabel* titleLabel = CreateLabel(title, ColorWhite,
        Common::GetFontFromFontModel(Model::FontModel::FontMainAnalyticsTabPageTitleLabel));
    titleLabel->setObjectName(QStringLiteral("tabPageTitle"));
    titleRow->addWidget(titleLabel);
}

void TabPage::AddLayoutToBodyLayout(QBoxLayout* layout)
{
    // The layout passes to the page, and repeated calls stack their layouts from top to bottom.
    m_bodyLayout->addLayout(layout);
}

void TabPage::OpenLink(const QString& link)
{
    Common::OpenBrowser(link);
}

void TabPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient spans the current height, so its end colours stay at the page's edges after a
    // resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_topColor);
    gradient.setColorAt(1, m_bottomColor);
    painter.setPen(Qt::transparent);
    painter.setBrush(gradient);
    painter.drawRect(rect());
    // Drawn after the gradient, which would otherwise cover it; the position is worked out on each
    // paint, so the picture keeps to the corner.
    painter.drawPixmap(width() - m_corner.width(), height() - m_corner.height(), m_corner);
}

} // namespace Gui
