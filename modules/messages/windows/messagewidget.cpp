/*
 * Shows a message as a web page between a header label and a footer link, and sizes the window to
 * the page. SetContent composes the markup, and Load passes it through GuardMessagePage to the
 * page object. The page later reports its laid-out size through a handler, which stores the height
 * that sizeHint adds to the other rows, then resizes and moves the window. Clicks from the page
 * and from both labels end in LinkClicked. The server list is read while loading, so it has to be
 * set before the content.
 */
#include "modules/messages/windows/messagewidget.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "modules/messages/windows/messagebodylibrary.h"
#include "modules/messages/windows/messagepageguard.h"
#include "modules/messages/windows/messagewidgetdrawer.h"
#include "modules/messages/windows/storetext.h"
#include "modules/messages/windows/wrapper.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

namespace MsgGui {

namespace {
// In milliseconds; SetDisplayTime replaces it for one pop-up.
constexpr int kDisplayTime = 10000;

// %1 icon address, %2 title, %3 the message's own markup, %4 font size in pixels, %5 font family.
const char kBodyHtml[] = "<div style=\"color: black; margin-top: 10px; font: bold %4px '%5';\">"
                         "<img style=\"float: left; margin: 0 8px 0 10px;\" alt=\"\" src=\"%1\" />%2</div>"
                         "<div style=\"margin-left: 27px; margin-bottom: 0px; width: 310px;\">%3</div>";
// QLabel does not open this address itself; it hands it to SlotLinkClicked, which emits it
// unchanged.
const char kFooterHtml[] = "<a style=\"color: #3E6296; font: %1px '%2';\" "
                           "href=\"command://open-message-list-window\">%3</a>";
const char kEmptyHtml[]
    = "<!DOCTYPE html><html><head></head><body><br /><br /><br /><br /><br /></body></html>";

// The icon travels inside the page: the page may not read the module's resources.
QString IconSource(const QString& name)
{
    // Without an icon the img element stays in the page with an empty source and an empty
    // alternative text.
    if (name.isEmpty())
        return QString();
    QFile file(name.mid(3)); // "qrc:/x.png" is ":/x.png"
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(file.readAll().toBase64());
}

} // namespace

MessageWidget::MessageWidget(Wrapper* pointed, QWidget* parent)
    : AbstractTooltipWidget(pointed, parent)
    , m_page(nullptr)
    , m_body(nullptr)
    , m_header(new QLabel)
    , m_footer(new QLabel)
    , m_timer(new QTimer(this))
    , m_drawer(std::make_unique<MessageWidgetDrawer>())
{
    SetPointerType(BottomRight);
    SetCloseIcon(QPixmap(QStringLiteral(":/closeLighter.png")));
    ConfigureBody();
    ConfigureHeader();
    ConfigureFooter();
    ConfigureLayouts();
    ConfigureTimer();
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
    if (pointed)
        connect(pointed, &Wrapper::VisibleChanged, this, &MessageWidget::UpdatePosition);
}

MessageWidget::~MessageWidget()
{
    // The view first, while the handlers' pop-up is whole.
    delete m_body;
}

void MessageWidget::ConfigureBody()
{
    // The handlers capture this object, so they must not run after it is gone; the destructor
    // deletes the view for that reason.
    MessageBodyHandlers handlers;
    handlers.linkClicked = [this](const QString& link) { SlotBodyLinkClicked(link); };
    // The height follows the laid-out page, not a script of it.
    handlers.contentsSizeChanged = [this](const QSizeF& size) {
        // Rounded up so that a fraction of a pixel does not cut the last row: 120.3 becomes 121.
        // The height has to be stored before sizeHint is called, because sizeHint reads it.
        m_contentHeight = qCeil(size.height());
        m_body->setFixedHeight(std::max(m_contentHeight, 1));
        setFixedSize(sizeHint());
        UpdatePosition();
    };
    handlers.loadFinished = [this] { emit ContentLoaded(); };
    m_page = MessageBodyLibrary::Create(this, std::move(handlers));
    // When no page can be created, a plain widget takes its place, so m_body is not null and the
    // layout keeps its three rows.
    m_body = m_page ? m_page->View() : new QWidget(this);
    m_body->setContentsMargins(0, 0, 0, 10);
    m_body->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_body->setContextMenuPolicy(Qt::NoContextMenu);
    m_body->setAcceptDrops(false);
    m_body->setFont(FontModel()->GetFont(Model::FontModel::FontMSMessageLabel, false));
}

void MessageWidget::ConfigureHeader()
{
    m_header->setParent(this);
    m_header->setTextFormat(Qt::RichText);
    m_header->setIndent(8);
    m_header->setWordWrap(true);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_header->setFont(FontModel()->GetFont(Model::FontModel::FontMSMessageLabel, false));
    m_header->setContentsMargins(0, 0, 0, 0);
    m_header->setAlignment(Qt::AlignHCenter);
    connect(
        m_header, &QLabel::linkActivated, this, qOverload<const QString&>(&MessageWidget::SlotLinkClicked));
}

void MessageWidget::ConfigureFooter()
{
    m_footer->setParent(this);
    m_footer->setContentsMargins(27, 23, 0, 9);
    m_footer->setTextFormat(Qt::RichText);
    m_footer->setIndent(8);
    m_footer->setWordWrap(true);
    m_footer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_footer->setFont(FontModel()->GetFont(Model::FontModel::FontMSMessageFooterLabel, false));
    connect(
        m_footer, &QLabel::linkActivated, this, qOverload<const QString&>(&MessageWidget::SlotLinkClicked));
}

void MessageWidget::ConfigureLayouts()
{
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(4, 2, 0, 0);
    headerRow->addWidget(CloseButton());
    headerRow->addWidget(m_header);
    // The cast needs the base class to have installed a vertical box layout, still empty at this
    // point. sizeHint finds the rows by index: 0 is the header row, 1 the body, 2 the footer. A
    // row added or moved here must be matched there.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setSpacing(2);
    box->setContentsMargins(7, 6, 7, 14);
    box->addLayout(headerRow);
    box->addWidget(m_body);
    box->addWidget(m_footer);
}

void MessageWidget::ConfigureTimer()
{
    m_timer->setInterval(kDisplayTime);
    m_timer->setSingleShot(true);
}

void MessageWidget::Load(const QString& html)
{
    // A short view first: the page's contents size is then its own height.
    m_contentHeight = 0;
    m_body->setFixedHeight(20);
    // Kept without the policy and the default font style, so GetContent and GetContentAsPlainText
    // return the composed page, even when there is no page object to show it.
    m_html = html;
    if (m_page)
        m_page->LoadHtml(GuardMessagePage(
            html, m_servers, FontModel()->GetFont(Model::FontModel::FontMSMessageLabel, false)));
}

void MessageWidget::SetContent(const QString& content)
{
    // An empty string would pass through GuardMessagePage unchanged and load with no policy, so a
    // blank page of line breaks stands in for it.
    Load(content.isEmpty() ? QString::fromLatin1(kEmptyHtml) : content);
}

void MessageWidget::SetContent(const QString& title, const QString& content, MessageIconType icon)
{
    m_title = title;
    // Has to precede the composition below, where GetIconName reads this field.
    m_icon = icon;
    const QFont font = FontModel()->GetFont(Model::FontModel::FontMSMessageFooterLabel, false);
    // pixelSize() is -1 for a font sized in points; 12 px is used then.
    const QString size = QString::number(font.pixelSize() > 0 ? font.pixelSize() : 12);
    // toHtmlEscaped leaves the apostrophe alone, but the family stands between apostrophes in the
    // style attribute, where one would end the name early.
    const QString family = font.family().toHtmlEscaped().replace(QLatin1Char('\''), QString());
    // The content goes in as markup, while the title is escaped as plain text. All five values are
    // put in by one arg call, so a "%2" inside a title or a message stays as it is.
    const QString body = content.isEmpty() ? QStringLiteral("<br /><br /><br /><br /><br />") : content;
    // Composed here whole; the page itself changes nothing.
    const QString inner = QString::fromLatin1(kBodyHtml).arg(
        IconSource(GetIconName()), title.toHtmlEscaped(), body, size, family);
    Load(QStringLiteral("<html><head><meta charset=\"utf-8\"></head>"
                        "<body style=\"background-color: #F5F5F5;\">%1</body></html>")
             .arg(inner));
    // The footer shares the size and family worked out for the page's title line, so both follow
    // the footer font.
    m_footer->setText(
        QString::fromLatin1(kFooterHtml).arg(size, family, StoreText("ms0009", "Details").toHtmlEscaped()));
}

QString MessageWidget::GetContentAsPlainText() const
{
    // Parsed from the stored markup rather than read from the view, so the result does not depend
    // on loading having finished. It includes the title.
    return QTextDocumentFragment::fromHtml(m_html).toPlainText();
}

QString MessageWidget::GetIconName() const
{
    // The names are in "qrc:" form, and IconSource cuts the first three characters to get a path
    // QFile can open. A new name must keep that prefix.
    switch (m_icon) {
    case QuestionIcon:
        return QStringLiteral("qrc:/questIcon.png");
    case ExclamationIcon:
        return QStringLiteral("qrc:/exclamIcon.png");
    default:
        return QString();
    }
}

void MessageWidget::SetDisplayTime(int milliseconds)
{
    // On a running timer QTimer starts the count again with the new interval.
    m_timer->setInterval(milliseconds);
}

int MessageWidget::GetDisplayTime() const
{
    return m_timer->interval();
}

void MessageWidget::SetMessagesCount(unsigned count)
{
    m_header->setText(
        QStringLiteral("%1 (%2)").arg(StoreText("ms0001", "Messages").toHtmlEscaped()).arg(count));
}

QString MessageWidget::GetHeaderText() const
{
    return QTextDocumentFragment::fromHtml(m_header->text()).toPlainText();
}

QString MessageWidget::GetFooterText() const
{
    return m_footer->text();
}

// The page's height with the header row, the footer and the frame's margins around it.
QSize MessageWidget::sizeHint() const
{
    // Adds up the three rows, the outer margins and the two gaps between the rows. With a page of
    // 100 px, a header of 24, a footer of 40, margins of 6 and 14 and a spacing of 2, the height
    // is 100 + 24 + 40 + 20 + 4 = 188. The width is fixed.
    const QLayout* box = layout();
    const QLayoutItem* header = box ? box->itemAt(0) : nullptr;
    const QLayoutItem* footer = box ? box->itemAt(2) : nullptr;
    const QMargins margins = box ? box->contentsMargins() : QMargins();
    const int spacing = box ? 2 * box->spacing() : 0;
    // The width left for the rows, 370 - 7 - 7 = 356; a wrapping footer is measured at it, since
    // its height depends on where its lines break.
    const int inner = kWidth - margins.left() - margins.right();
    const int headerHeight = header ? header->sizeHint().height() : 0;
    const int footerHeight = footer
        ? (footer->hasHeightForWidth() ? footer->heightForWidth(inner) : footer->sizeHint().height())
        : 0;
    // Before the page reports its size the stored height is 0, and at least one pixel is counted
    // for it.
    return QSize(kWidth,
        std::max(m_contentHeight, 1) + headerHeight + footerHeight + margins.top() + margins.bottom()
            + spacing);
}

void MessageWidget::resizeEvent(QResizeEvent* event)
{
    AbstractTooltipWidget::resizeEvent(event);
    const QSize hint = sizeHint();
    // setFixedSize causes another resize event. The comparison ends that chain once the size
    // agrees with the hint.
    if (size() != hint)
        setFixedSize(hint);
    UpdatePosition();
}

void MessageWidget::UpdatePosition()
{
    QPoint p = ComputeNewPosition(frameSize());
    // With a parent, the computed x is replaced so that the pop-up stays at the right edge: in a
    // parent 1000 px wide, a 370 px frame starts at 1000 - 1 - 370 = 629. The pointer is placed
    // separately while painting.
    if (QWidget* parent = parentWidget())
        p.setX(parent->width() - 1 - frameSize().width());
    p.setY(p.y() - 4);
    move(p);
}

void MessageWidget::showEvent(QShowEvent* event)
{
    AbstractTooltipWidget::showEvent(event);
    // Showing the pop-up again during a running count does not prolong it. An interval of 0 leaves
    // the timer stopped, so the pop-up stays until something else closes it.
    if (!m_timer->isActive() && m_timer->interval() > 0)
        m_timer->start();
}

void MessageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r(QPoint(0, 0), size());
    m_drawer->DrawBorder(r, painter);
    m_drawer->DrawBackground(layout()->contentsRect(), QColor(245, 245, 245), painter);
    m_drawer->DrawHorizontalLine(r, painter);
    // Taken anew at each paint, because the object may have moved, and set before DrawPointer
    // reads it. Without an object the last position stays in use.
    if (Wrapper* pointed = GetPointedWidget())
        m_drawer->SetPointerPosition(mapFromGlobal(pointed->mapToGlobal(QPoint(0, 0))));
    m_drawer->DrawPointer(r, painter);
}

void MessageWidget::SlotBodyLinkClicked(const QString& link)
{
    // A receiver connected to both signals is told twice of one click in the page.
    emit BodyLinkClicked(link);
    emit LinkClicked(link);
}

void MessageWidget::SlotLinkClicked(const QString& link)
{
    emit LinkClicked(link);
}

} // namespace MsgGui
