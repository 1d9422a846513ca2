/*
 * Lays out a row of check mark, icon and rich text, and changes their look as the menu reports new
 * states. SetIsChecked and SetIsCurrent each store their flag and then call RefreshCheck, because
 * the picture of the mark depends on both. The text for the current state is prepared once in the
 * constructor, so a state change only swaps strings and pictures.
 */
#include "gui/combo/menus/checkicontextcomboboxmenuitem.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kUnchecked = QStringLiteral(":/emptyCheckedComboBox.png");
const QString kChecked = QStringLiteral(":/markerComboBox.png");
const QString kCheckedCurrent = QStringLiteral(":/markerComboBoxCurrent.png");
// Texts must spell their dark blue exactly like this, case included, or the replacement misses it.
// A colour set inside the text overrides the white font put around it, which is why wrapping alone
// is not enough.
const QString kTextColour = QStringLiteral("#325683");
const QString kCurrentTextColour = QStringLiteral("#ffffff");

} // namespace

CheckIconTextComboBoxMenuItem::CheckIconTextComboBoxMenuItem(
    const QString& icon, const QString& text, bool enabled, const QString& iconCurrent)
    : BaseComboBoxMenuItem(enabled)
    , m_checkLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_text(text)
    , m_layout(new QHBoxLayout(this))
    , m_icon(icon)
    , m_iconCurrent(iconCurrent)
{
    m_checkLabel->setPixmap(QPixmap(kUnchecked));
    m_checkLabel->setFixedWidth(18);

    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setText(text);
    QFont font;
    font.setPointSize(13);
    m_textLabel->setFont(font);

    // The current row sits on a dark highlight: the dark blue of the text turns white there.
    m_currentText = QStringLiteral("<font color=") + kCurrentTextColour + QStringLiteral(">")
        + QString(text).replace(kTextColour, kCurrentTextColour, Qt::CaseSensitive)
        + QStringLiteral("</font>");

    // Without an icon the column stays 18 pixels wide until SetIsCheckable runs; with one it takes
    // the width of the picture, which is 0 if the picture cannot be loaded.
    m_iconLabel->setFixedWidth(18);
    if (!icon.isEmpty()) {
        const QPixmap pixmap(icon);
        m_iconLabel->setPixmap(pixmap);
        m_iconLabel->setFixedWidth(pixmap.width());
    }

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(5);
    m_layout->addWidget(m_checkLabel);
    m_layout->addSpacing(1);
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_textLabel);

    // Makes isEnabled() false for a disabled row, which SetIsCurrent relies on.
    setEnabled(enabled);
}

// A hidden mark takes no room in the layout, so a row without an icon then keeps 5 pixels before
// its text; with the mark visible the empty icon column shrinks to 0.
void CheckIconTextComboBoxMenuItem::SetIsCheckable(bool isCheckable)
{
    m_checkLabel->setVisible(isCheckable);
    if (m_icon.isEmpty())
        m_iconLabel->setFixedWidth(isCheckable ? 0 : 5);
}

void CheckIconTextComboBoxMenuItem::SetIsChecked(bool isChecked)
{
    m_checked = isChecked;
    RefreshCheck(m_current);
}

void CheckIconTextComboBoxMenuItem::SetIsCurrent(bool isCurrent)
{
    m_current = isCurrent;
    RefreshCheck(isCurrent);
    if (!m_icon.isEmpty())
        m_iconLabel->setPixmap(QPixmap(isCurrent ? m_iconCurrent : m_icon));
    // A disabled row keeps its ordinary text even while it is current.
    if (isEnabled())
        m_textLabel->setText(isCurrent ? m_currentText : m_text);
}

// An unchecked row shows the empty mark whether current or not; only a checked one has a separate
// picture for the highlight.
void CheckIconTextComboBoxMenuItem::RefreshCheck(bool current)
{
    if (!m_checked)
        m_checkLabel->setPixmap(QPixmap(kUnchecked));
    else
        m_checkLabel->setPixmap(QPixmap(current ? kCheckedCurrent : kChecked));
}

// Reports on the press, not the release, and for any mouse button. Qt sends no mouse presses to a
// disabled widget, so a disabled row does not report.
void CheckIconTextComboBoxMenuItem::mousePressEvent(QMouseEvent* event)
{
    BaseComboBoxMenuItem::mousePressEvent(event);
    EmitItemClicked();
}
