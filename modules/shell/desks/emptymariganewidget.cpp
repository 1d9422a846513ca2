/*
 * Fills an unoccupied desk cell with a tiled background and a centred picture above a text. Two
 * things decide whether picture and text appear: the flag that splitters pass to
 * SetVisibleDescription, and the widget's size compared with minimums measured in the constructor.
 * Flag changes and resizes both end in UpdateVisibility, while the background is painted
 * regardless. Saving records just the position in the parent splitter, from which a new cell is
 * built on loading.
 */
#include "modules/shell/desks/emptymariganewidget.h"

#include "framework/module/cmodule.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/fontmodel.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/xmlutility.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace Marigane {

namespace {

constexpr int kPiece = 20;
constexpr int kSpacing = 22;

} // namespace

EmptyMariganeWidget::EmptyMariganeWidget(RootMariganeSplitter* root)
    : MariganeWidget(new QWidget, root, QStringLiteral("emptyMariganeWidget"), false)
    , m_picture(new QLabel)
    , m_text(new QLabel)
{
    const QPixmap bulb(QStringLiteral(":/EmptyMariganeBulb.png"));
    m_picture->setPixmap(bulb);
    m_picture->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_picture->setFixedWidth(230);
    m_picture->setFixedHeight(bulb.height());

    m_text->setText(GetModule()->tr("ma1251"));
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_text->setWordWrap(true);
    m_text->setFixedWidth(m_picture->width());
    if (std::shared_ptr<Model::FontModel> fonts = GetModule()->GetProvider<Model::FontModel>())
        m_text->setFont(fonts->GetFont(Model::FontModel::FontMainEmptyMariganeLabel));
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::All, QPalette::WindowText, QColor(QStringLiteral("#556578")));
    m_text->setPalette(colours);

    // The layout sits on the central widget, so adding the labels to it also gives these
    // parentless objects an owner.
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, getCentralWidget());
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_picture);
    layout->addWidget(m_text);

    m_minimumWidth = m_text->width();
    // Text and font must be set by now, since they decide the measured height. The rectangle has
    // the label's width and height 0, so wrapped lines extend it downwards. With a picture 100
    // high and a text 34 high, the minimum height becomes 100 + 34 + 22 = 156.
    const QRect hint = QFontMetrics(m_text->font())
                           .boundingRect(QRect(0, 0, m_text->width(), 0), Qt::TextWordWrap | Qt::AlignHCenter,
                               m_text->text());
    m_minimumHeight = m_picture->height() + hint.height() + kSpacing;
    UpdateVisibleDescription();
}

void EmptyMariganeWidget::SetVisibleDescription(bool wanted)
{
    m_descriptionWanted = wanted;
    UpdateVisibleDescription();
}

void EmptyMariganeWidget::UpdateVisibleDescription()
{
    UpdateVisibility(size());
}

// Asks isHidden rather than isVisible, so the answer does not depend on whether the surrounding
// window is on screen.
bool EmptyMariganeWidget::IsDescriptionShown() const
{
    return !m_picture->isHidden() && !m_text->isHidden();
}

void EmptyMariganeWidget::UpdateVisibility(const QSize& size)
{
    const bool shown
        = m_descriptionWanted && size.width() >= m_minimumWidth && size.height() >= m_minimumHeight;
    m_picture->setVisible(shown);
    m_text->setVisible(shown);
}

void EmptyMariganeWidget::resizeEvent(QResizeEvent* event)
{
    UpdateVisibility(event->size());
    MariganeWidget::resizeEvent(event);
}

void EmptyMariganeWidget::paintEvent(QPaintEvent* event)
{
    MariganeWidget::paintEvent(event);
    // The left margin serves for all four sides. With w = 200 and m = 5, the right corner pieces
    // start at 200 - 5 - 20 = 175.
    const int m = GetBorderMargins().left();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    auto picture = [&](const char* name, int x, int y) {
        painter.drawPixmap(QRect(x, y, kPiece, kPiece), QPixmap(QString::fromLatin1(name)));
    };
    auto tiled = [&](const char* name, const QRect& target) {
        const QPixmap piece(QString::fromLatin1(name));
        // A cell 30 wide gives the top strip a width of 30 - 40 = -10; such a rectangle is invalid
        // and is not drawn.
        if (!piece.isNull() && target.isValid())
            painter.drawTiledPixmap(target, piece);
    };
    picture(":/EmptyMariganeBackgroundTopLeft.png", m, m);
    picture(":/EmptyMariganeBackgroundTopRight.png", w - m - kPiece, m);
    picture(":/EmptyMariganeBackgroundBottomLeft.png", m, h - m - kPiece);
    picture(":/EmptyMariganeBackgroundBottomRight.png", w - m - kPiece, h - m - kPiece);
    tiled(":/EmptyMariganeBackgroundTop.png", QRect(kPiece, m, w - 2 * kPiece, kPiece));
    tiled(":/EmptyMariganeBackgroundLeft.png", QRect(m, kPiece, kPiece, h - 2 * kPiece));
    tiled(":/EmptyMariganeBackgroundRight.png", QRect(w - m - kPiece, kPiece, kPiece, h - 2 * kPiece));
    tiled(":/EmptyMariganeBackgroundBottom", QRect(kPiece, h - m - kPiece, w - 2 * kPiece, kPiece));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#a6aeb8")));
    painter.drawRect(QRect(kPiece, kPiece, w - 2 * kPiece, h - 2 * kPiece));
}

void EmptyMariganeWidget::Save(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> element = XmlUtility::GetNodeForSave(parent, ElementName);
    if (!element)
        return;
    element->writeInteger("Index", GetIndexAtParentSplitter());
    element->writeParameters();
}

} // namespace Marigane
