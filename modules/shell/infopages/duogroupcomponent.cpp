/*
 * Lays out a block inside a group box supplied by the caller and keeps pointers to the parts that
 * change later. The constructor fixes the block's size from the box, and the text body's width is
 * derived from that; the setters then fill in the content, and SetBodyText fits the body's height
 * to its text. Links in the body open in the browser, whereas the button's link is only passed on
 * through ButtonClicked.
 */
#include "modules/shell/infopages/duogroupcomponent.h"

#include "gui/factories/guicomponentsfactory.h"
#include "gui/models/getfontfromfontmodel.h"
#include "gui/widgets/layoutfunctions.h"
#include "services/files/desktop.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <cmath>

namespace Gui {

namespace {
constexpr int kPictureWidth = 92;
constexpr int kPictureHeight = 110;
constexpr int kHeaderHeight = 44;
constexpr int kButtonPadding = 12;
} // namespace

DuoGroupComponent::DuoGroupComponent(QGroupBox* box, const QMargins& outerMargins,
    const QMargins& bodyMargins, int titleIndent, QWidget* parent)
    : QWidget(parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
    , m_bodyMargins(bodyMargins)
{
    // The size comes first because the header and CreateTextBody both read width(). The box must
    // already have its final size here: a box 400 wide with outer margins of 10 on each side gives
    // a block 420 wide.
    setFixedSize(box->width() + outerMargins.left() + outerMargins.right(),
        box->height() + outerMargins.top() + outerMargins.bottom());
    QBoxLayout* outer
        = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignLeft | Qt::AlignTop, outerMargins, 0, 0, this);
    outer->addWidget(box);

    auto* header = new QWidget(box);
    header->setFixedSize(width() - 12, kHeaderHeight);
    m_headerLayout = new QHBoxLayout(header);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* titleHolder = new QWidget(header);
    titleHolder->setFixedHeight(kHeaderHeight);
    QBoxLayout* titleRow
        = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(0, 7, 0, 0), 0, 0, titleHolder);
    m_title = CreateLabel(QString(), ColorBlack,
        Common::GetFontFromFontModel(Model::FontModel::FontMainServiceLevelGroupTitleLabel));
    m_title->setObjectName(QStringLiteral("duoGroupTitle"));
    titleRow->addWidget(m_title);
    // The stretch of 1 lets the title take the free width and pushes a corner widget added later
    // to the right edge.
    m_headerLayout->addWidget(titleHolder, 1);

    // Created without a parent; it gets one when its row joins the layout of the box below.
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("duoGroupPicture"));
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setContentsMargins(15, 13, 0, 0);
    QBoxLayout* pictureColumn = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, QMargins(), 0, 0);
    pictureColumn->addWidget(m_picture);

    m_body = CreateTextBody();
    m_button = CreateDuoGroupComponentButton();
    QBoxLayout* buttonRow = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(15, 0, 0, 0), 0, 0);
    buttonRow->addWidget(m_button);
    QBoxLayout* bodyColumn = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignTop, bodyMargins, 0, 0);
    bodyColumn->addWidget(m_body);
    bodyColumn->addSpacing(4);
    bodyColumn->addLayout(buttonRow);
    QBoxLayout* row = CreateLayout(QBoxLayout::LeftToRight, Qt::AlignTop, QMargins(), 0, 0);
    row->addLayout(pictureColumn);
    row->addLayout(bodyColumn);

    QBoxLayout* inner = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignLeft | Qt::AlignTop,
        QMargins(titleIndent + 11, 5 + outerMargins.top(), 1, 0), 0, 0, box);
    inner->addWidget(header);
    // Adding the row hands the picture, body and button over to the box, which owns them from then
    // on.
    inner->addLayout(row);
    connect(m_button, &QPushButton::clicked, this, &DuoGroupComponent::OnButtonClicked);
}

DuoGroupComponent::~DuoGroupComponent() = default;

QTextBrowser* DuoGroupComponent::CreateTextBody()
{
    auto* body = new QTextBrowser(this);
    body->setObjectName(QStringLiteral("duoGroupBody"));
    body->setContentsMargins(0, 0, 0, 0);
    body->setFrameShape(QFrame::NoFrame);
    // Links are reported, never followed inside the body.
    body->setOpenLinks(false);
    body->setOpenExternalLinks(false);
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setContextMenuPolicy(Qt::NoContextMenu);
    // Links can be clicked or reached by keyboard, but the text cannot be selected.
    body->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    body->document()->setDefaultFont(
        Common::GetFontFromFontModel(Model::FontModel::FontMainAcademyTabPageLabel));
    QPalette palette = body->palette();
    // All three colour groups are set, otherwise the body would get an opaque background when the
    // window loses focus or the block is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, Qt::transparent);
    body->setPalette(palette);
    body->viewport()->setAutoFillBackground(false);
    body->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // What remains beside the picture: a block 420 wide with body margins of 5 left and right
    // gives 420 - 92 - 10 = 318. It needs m_bodyMargins, which the initializer list sets before
    // this runs.
    body->setFixedWidth(width() - kPictureWidth - m_bodyMargins.left() - m_bodyMargins.right());
    connect(body, &QTextBrowser::anchorClicked, this, &DuoGroupComponent::OnClickedLink);
    return body;
}

QPushButton* DuoGroupComponent::CreateDuoGroupComponentButton()
{
    QPushButton* button = m_factory->CreateButton(QString(), kButtonPadding);
    button->setObjectName(QStringLiteral("duoGroupButton"));
    button->setFixedHeight(20);
    // Hidden explicitly, so showing the block does not reveal a button without a title.
    button->hide();
    return button;
}

void DuoGroupComponent::SetCornerWidget(QWidget* widget, const QMargins& margins)
{
    // The corner goes to the end of the header row; a second call adds another widget to the right
    // of the first and replaces nothing.
    QBoxLayout* corner = CreateLayout(QBoxLayout::TopToBottom, Qt::AlignRight | Qt::AlignTop, margins, 0, 0);
    corner->addWidget(widget);
    m_headerLayout->addLayout(corner);
}

void DuoGroupComponent::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void DuoGroupComponent::SetIcon(const QPixmap& icon)
{
    m_picture->setPixmap(icon);
}

void DuoGroupComponent::SetBodyText(const QString& html)
{
    m_body->setHtml(html);
    QTextDocument* document = m_body->document();
    // The height depends on where lines wrap, so the text width is set before the size is read.
    // The result is rounded up, 61.2 to 62, because with the scroll bars off a cut last line could
    // not be reached.
    document->setTextWidth(m_body->width());
    m_body->setFixedHeight(int(std::ceil(document->size().height())));
}

void DuoGroupComponent::SetButtonTitle(const QString& title)
{
    m_button->setText(title);
    m_button->setVisible(!title.isEmpty());
    // The padding counts once for each side: a title 80 pixels wide gives a button of 104. An
    // empty title leaves 24, but the button is then hidden.
    m_button->setFixedWidth(m_button->fontMetrics().horizontalAdvance(title) + 2 * kButtonPadding);
}

void DuoGroupComponent::SetButtonLink(const QString& link)
{
    m_buttonLink = link;
}

void DuoGroupComponent::OnButtonClicked()
{
    // The link goes out unopened because it need not be a web address; it is empty until
    // SetButtonLink is called.
    emit ButtonClicked(m_buttonLink);
}

void DuoGroupComponent::OnClickedLink(const QUrl& url)
{
    Common::OpenBrowser(url.toString());
}

} // namespace Gui
