/*
 * Builds the strip of a frame: a title, a stretching spacer that can carry the component's own
 * tool bar, then the maximize and close buttons. User actions leave as signals: toggling the first
 * button emits MaximizeWindow or MinimizeWindow, and clicking the second emits CloseWindow. The
 * component's tool bar is only borrowed: the constructor moves it into the spacer and remembers
 * its former parent, and the destructor hands it back if that parent still exists.
 */
#include "modules/shell/desks/mariganetoolbar.h"

#include "modules/shell/desks/iaddingcomponenthost.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/imagebuttonpainter.h"
#include "gui/styles/buttonstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Marigane {

namespace {

constexpr int kHeight = 26;

// The box owns the layout, which is also passed out through `layout` so the caller can fill it.
// WA_LayoutUsesWidgetRect makes layouts use the plain widget rectangle, without adjustments by the
// style.
QWidget* Box(QWidget* parent, Qt::Alignment alignment, const QMargins& margins, QHBoxLayout*& layout)
{
    auto* box = new QWidget(parent);
    layout = new QHBoxLayout(box);
    layout->setAlignment(alignment);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    box->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return box;
}

} // namespace

MariganeToolBar::MariganeToolBar(QWidget* componentToolBar, QWidget* parent)
    : QToolBar(parent)
    , m_componentToolBar(componentToolBar)
    , m_background(QStringLiteral(":/BackgroundMariganeToolBar.png"))
{
    setFixedHeight(kHeight);
    layout()->setSpacing(8);
    layout()->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    colours.setColor(QPalette::All, QPalette::WindowText, QColor(QStringLiteral("#515f72")));
    setPalette(colours);

    m_title = new QLabel(this);
    if (std::shared_ptr<Model::FontModel> fonts = GetModule()->GetProvider<Model::FontModel>())
        m_title->setFont(fonts->GetFont(Model::FontModel::FontMariganeToolBarLabel));
    m_title->setContentsMargins(5, 5, 0, 0);
    m_title->setAlignment(Qt::AlignTop);
    m_title->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    m_maximizeButton = CreateControlButton(QSize(12, 13),
        { QStringLiteral(":/MaximizeButtonNormalIcon.png"), QStringLiteral(":/MaximizeButtonHoverIcon.png"),
            QStringLiteral(":/MaximizeButtonPressedIcon.png"),
            QStringLiteral(":/MinimizeButtonNormalIcon.png"), QStringLiteral(":/MinimizeButtonHoverIcon.png"),
            QStringLiteral(":/MinimizeButtonPressedIcon.png") });
    m_maximizeButton->setObjectName(QStringLiteral("maximizeButton"));
    m_maximizeButton->setCheckable(true);

    QWidget* closeBox = Box(this, Qt::AlignVCenter, QMargins(4, 0, 0, 0), m_closeLayout);
    closeBox->setFixedHeight(kHeight);
    m_closeButton = CreateControlButton(QSize(18, 25),
        { QStringLiteral(":/CloseButtonNormalIcon.png"), QStringLiteral(":/CloseButtonHoverIcon.png"),
            QStringLiteral(":/CloseButtonPressedIcon.png") });
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Taken before SetFocus can swap styles, so the normal look can be put back later. Both styles
    // are children of the button and live as long as it does.
    m_closeStyle = m_closeButton->style();
    m_focusedCloseStyle = CreateButtonStyle({ QStringLiteral(":/SelectCloseButtonNormalIcon.png"),
                                                QStringLiteral(":/SelectCloseButtonHoverIcon.png"),
                                                QStringLiteral(":/SelectCloseButtonPressedIcon.png") },
        m_closeButton);
    m_closeLayout->addWidget(m_closeButton);

    QHBoxLayout* spacerLayout = nullptr;
    m_spacer = Box(this, Qt::AlignRight, QMargins(), spacerLayout);
    m_spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (m_componentToolBar) {
        // The parent has to be read before addWidget, which moves the tool bar into the spacer.
        m_componentToolBarOwner = m_componentToolBar->parentWidget();
        if (m_componentToolBarOwner)
            connect(m_componentToolBarOwner, &QObject::destroyed, this,
                &MariganeToolBar::OnSpacerWidgetOwnerDestroyed);
        spacerLayout->addWidget(m_componentToolBar);
        // Needed because the tool bar may arrive hidden, for instance after an earlier
        // MariganeToolBar handed it back.
        m_componentToolBar->show();
    }

    QHBoxLayout* buttonLayout = nullptr;
    QWidget* buttons = Box(this, Qt::AlignVCenter, QMargins(), buttonLayout);
    buttonLayout->addWidget(m_maximizeButton);
    buttonLayout->addWidget(closeBox);

    addWidget(m_title);
    addWidget(m_spacer);
    addWidget(buttons);

    connect(m_maximizeButton, &QPushButton::toggled, this, &MariganeToolBar::OnMaximizeWindowButtonToggled);
    connect(m_closeButton, &QPushButton::clicked, this, &MariganeToolBar::CloseWindow);
    QObject* mainWindow = nullptr;
    // The host interface does not declare the signal, so its presence is checked by name and the
    // connection is made by string.
    if (FindAddingComponentHost(parent, &mainWindow)
        && mainWindow->metaObject()->indexOfSignal("AddingComponentMode(bool)") >= 0)
        connect(mainWindow, SIGNAL(AddingComponentMode(bool)), this, SLOT(OnSetAddingComponentMode(bool)));
}

MariganeToolBar::~MariganeToolBar()
{
    // The component's tool bar belongs to its host, which may outlive the frame.
    if (m_componentToolBar && m_componentToolBarOwner) {
        // Left in the spacer, the tool bar would be destroyed along with this widget's children.
        m_componentToolBar->hide();
        m_componentToolBar->setParent(m_componentToolBarOwner);
    }
}

void MariganeToolBar::SetTitle(const QString& title)
{
    m_title->setText(title);
}

QString MariganeToolBar::GetTitle() const
{
    return m_title->text();
}

// A real change passes through toggled: clearing a checked button also emits MinimizeWindow, while
// a button already in the wanted state emits nothing.
void MariganeToolBar::SetMaximizeButtonState(bool checked)
{
    if (m_maximizeButton->isChecked() != checked)
        m_maximizeButton->setChecked(checked);
}

// Changes the look of the close button and nothing else; keyboard focus is not touched.
void MariganeToolBar::SetFocus(bool focused)
{
    m_closeFocused = focused;
    m_closeButton->setStyle(focused ? m_focusedCloseStyle : m_closeStyle);
}

void MariganeToolBar::OnMaximizeWindowButtonToggled(bool checked)
{
    if (checked)
        emit MaximizeWindow();
    else
        emit MinimizeWindow();
}

void MariganeToolBar::OnSpacerWidgetOwnerDestroyed(QObject*)
{
    // Keeps the destructor from handing the tool bar to a parent that is gone.
    m_componentToolBarOwner = nullptr;
}

// The argument is ignored: entering and leaving the mode both restore a maximized frame.
void MariganeToolBar::OnSetAddingComponentMode(bool)
{
    SetMaximizeButtonState(false);
}

void MariganeToolBar::paintEvent(QPaintEvent* event)
{
    QToolBar::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    // Covers what the base class painted; the title and buttons are child widgets and still appear
    // on top.
    painter.drawTiledPixmap(rect(), m_background);
}

QPushButton* MariganeToolBar::CreateControlButton(const QSize& size, const QList<QString>& images)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(size);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setStyle(CreateButtonStyle(images, button));
    return button;
}

QStyle* MariganeToolBar::CreateButtonStyle(const QList<QString>& images, QWidget* owner)
{
    QList<QPixmap> pictures;
    for (const QString& image : images)
        pictures << QPixmap(image);
    auto* style = new GuiStyles::ButtonStyle(std::make_shared<GuiStyles::ImageButtonPainter>(pictures));
    // QWidget::setStyle does not take ownership, so the style needs a parent to be deleted.
    style->setParent(owner);
    return style;
}

} // namespace Marigane
