/*
 * Builds a fixed-size tile in its constructor: a header row with title and button above a row with
 * picture and wrapped description. All sizes are set by hand in pixels, so a change to one part
 * has to be weighed against the others. The button's click leaves the tile as a signal without
 * arguments, and the owner decides what it means.
 */
#include "modules/shell/infopages/analyticsgroup.h"

#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/styles/buttonstyle.h"
#include "gui/widgets/layoutfunctions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace Gui {

namespace {
constexpr int kWidth = 437;
constexpr int kHeight = 158;
} // namespace

AnalyticsGroup::AnalyticsGroup(const QPixmap& picture, const QString& title, const QString& description,
    const QString& buttonTitle, const QString& toolTip, const QPoint& pictureOffset, QWidget* parent)
    : QWidget(parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
{
    // An empty tool tip means the tile has none.
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
    setFixedSize(kWidth, kHeight);
    QBoxLayout* outer = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(), 0, 0, this);
    QGroupBox* box = m_factory->CreateTransparentGroupBox(QSize(kWidth, kHeight), this);
    outer->addWidget(box);
    QBoxLayout* inner = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(), 0, 0, box);

    auto* header = new QWidget(box);
    header->setFixedSize(kWidth, 53);
    QBoxLayout* headerRow = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(), 0, 0, header);
    QBoxLayout* titleHolder
        = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(21, 21, 0, 0), 0, 0);
    QLabel* titleLabel = CreateLabel(
        title, ColorBlack, Common::GetFontFromFontModel(Model::FontModel::FontMainAnalyticsGroupTitleLabel));
    titleLabel->setObjectName(QStringLiteral("analyticsTitle"));
    titleHolder->addWidget(titleLabel);
    QBoxLayout* buttonHolder
        = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(0, 23, 26, 0), 0, 0);
    m_button = m_factory->CreateButton(buttonTitle, 10);
    m_button->setObjectName(QStringLiteral("analyticsButton"));
    // The text margin exists only in the ButtonStyle class, so a button with another style is left
    // as it is.
    if (auto* style = dynamic_cast<GuiStyles::ButtonStyle*>(m_button->style()))
        style->SetTopMarginText(1);
    buttonHolder->addWidget(m_button);
    headerRow->addLayout(titleHolder);
    headerRow->addLayout(buttonHolder);
    inner->addWidget(header);

    QBoxLayout* row = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(), 0, 0);
    auto* pictureLabel = new QLabel(box);
    pictureLabel->setObjectName(QStringLiteral("analyticsPicture"));
    pictureLabel->setFixedSize(110, 110);
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The offset moves the picture inside its 110 by 110 square: with (20, 11) a 90 by 99 area is
    // left for the pixmap.
    pictureLabel->setContentsMargins(pictureOffset.x(), pictureOffset.y(), 0, 0);
    pictureLabel->setPixmap(picture);
    row->addWidget(pictureLabel);
    // Of the 437 pixels the picture takes 110 and the right margin 19, which leaves the
    // description at most 308.
    QBoxLayout* textColumn = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(0, 9, 19, 0), 0, 0);
    QLabel* body = CreateLabel(description, ColorBlack,
        Common::GetFontFromFontModel(Model::FontModel::FontMainAnalyticsGroupBodyLabel));
    body->setObjectName(QStringLiteral("analyticsBody"));
    body->setAlignment(Qt::AlignJustify | Qt::AlignTop);
    body->setWordWrap(true);
    // The height does not follow the text, so a longer translation has to fit into 90 pixels at
    // this width.
    body->setFixedHeight(90);
    textColumn->addWidget(body);
    row->addLayout(textColumn);
    inner->addLayout(row);

    connect(m_button, &QPushButton::clicked, this, &AnalyticsGroup::ClickedButtonAnalyticsGroup);
}

AnalyticsGroup::~AnalyticsGroup() = default;

void AnalyticsGroup::SetIsDealingBusy(bool busy)
{
    // Only the button is switched; the tile itself stays enabled.
    m_button->setEnabled(!busy);
}

} // namespace Gui
