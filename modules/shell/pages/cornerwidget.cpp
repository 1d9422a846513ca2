/*
 * Fills the corner beside a tab bar with one checkable button and announces its new state when it
 * is clicked. The button's checked state is the state of the whole widget: icon and tool tip are
 * chosen from it on each click, then MaximizeButtonPressed carries it to the listener, which does
 * the actual maximizing.
 */
#include "modules/shell/pages/cornerwidget.h"

#include "framework/module/cmodule.h"
#include "gui/factories/stylesfactory.h"
#include "gui/widgets/dualtooltipswidget.h"
#include "gui/widgets/pushbutton.h"
#include "gui/widgets/styledwidget.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"

#include <QBoxLayout>
#include <QTabBar>

namespace Gui {

namespace {

using CornerButton = GuiStyles::StyledWidget<DualToolTipsWidget<PushButton>>;

} // namespace

CornerWidget::CornerWidget(
    TabWidget* tabWidget, const QString& checkedToolTip, const QString& uncheckedToolTip)
    : QWidget(nullptr)
    , m_tabWidget(tabWidget)
    , m_checkedToolTip(checkedToolTip)
    , m_uncheckedToolTip(uncheckedToolTip)
{
    const QList<QPixmap> pictures { QPixmap(QStringLiteral(":/MaximizeButtonNormal.png")),
        QPixmap(QStringLiteral(":/MaximizeButtonNormal.png")),
        QPixmap(QStringLiteral(":/MaximizeButtonPressed.png")),
        QPixmap(QStringLiteral(":/MinimizeButtonPressed.png")),
        QPixmap(QStringLiteral(":/MinimizeButtonPressed.png")),
        QPixmap(QStringLiteral(":/MinimizeButtonPressed.png")) };
    m_button = CreateButton(QStringLiteral(""), QStringLiteral(":/MinimizeButtonIcon.png"),
        QStringLiteral("maximizeButton"), pictures, 28, true);
    connect(m_button, &QAbstractButton::clicked, this, &CornerWidget::OnMaximizePressed);

    auto* column = new QBoxLayout(QBoxLayout::TopToBottom);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_button);
    auto* row = new QBoxLayout(QBoxLayout::RightToLeft, this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 10, 0);
    row->addLayout(column);
    SetToolTip(m_uncheckedToolTip);
}

QSize CornerWidget::sizeHint() const
{
    // Takes the width the tab bar leaves free, less 50. A tab widget 800 wide with a bar of 300 by
    // 26 gives a hint of 450 by 26.
    const QSize bar = m_tabWidget->GetTabBarSize();
    return QSize(m_tabWidget->width() - bar.width() - 50, bar.height());
}

// Besides making the button, this stores both icon paths for OnMaximizePressed to choose from.
// There is one pair of paths, so a second call would replace those of the first button.
QAbstractButton* CornerWidget::CreateButton(const QString& iconPath, const QString& checkedIconPath,
    const QString& objectName, const QList<QPixmap>& pictures, int width, bool checkable)
{
    std::shared_ptr<GuiStyles::StylesFactory> factory = GuiStyles::StylesFactory::GetInstance();
    CornerButton* button = GuiStyles::CreateStyledWidget<DualToolTipsWidget<PushButton>>(
        factory ? factory->CreateButtonStyle(pictures) : nullptr);
    button->setObjectName(objectName);
    button->setCheckable(checkable);
    button->setFixedSize(width, 26);
    m_iconPath = iconPath;
    m_checkedIconPath = checkedIconPath;
    if (!iconPath.isNull()) {
        const QPixmap picture(iconPath);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
    }
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

void CornerWidget::SetIcon(const QString& path)
{
    const QPixmap picture(path);
    m_button->setIconSize(picture.size());
    m_button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void CornerWidget::SetToolTip(const QString& key)
{
    QString text;
    // The key is translated first; a backslash followed by the letter n in the translated text
    // then becomes a real line break.
    if (!key.isEmpty())
        text = GetModule()->tr(key).replace(QLatin1String("\\n"), QLatin1String("\n"));
    // The cast is unchecked and holds because m_button comes from CreateButton, which makes a
    // CornerButton. It must be set before the first call.
    static_cast<CornerButton*>(m_button)->SetToolTips(text, QString());
}

void CornerWidget::OnMaximizePressed()
{
    // Qt toggles a checkable button before it emits clicked, so this is the state after the click:
    // true asks to maximize, false to restore.
    const bool checked = m_button->isChecked();
    SetIcon(checked ? m_checkedIconPath : m_iconPath);
    SetToolTip(checked ? m_checkedToolTip : m_uncheckedToolTip);
    emit MaximizeButtonPressed(checked);
}

} // namespace Gui
