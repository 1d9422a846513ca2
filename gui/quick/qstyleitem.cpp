/*
 * Draws a native-looking control inside a QML scene by handing a style option to the application's
 * QStyle. The element type, a plain string, selects which option is filled and which style call is
 * made. InitOption supplies the part common to all types, both for painting and for measuring.
 * Changes to type or state only schedule a repaint through the signals connected in the
 * constructor.
 */
#include "gui/quick/qstyleitem.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QStyleItem::QStyleItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Setters need only emit their signal; the repaint follows from here. update() merely
    // schedules it, so several changes in a row can share one paint.
    connect(this, &QStyleItem::stateChanged, this, [this] { update(); });
    connect(this, &QStyleItem::elementTypeChanged, this, [this] { update(); });
}

void QStyleItem::setElementType(const QString& type)
{
    // Without this check a binding that writes the same type again would cause a needless signal
    // and repaint.
    if (type == m_type)
        return;
    m_type = type;
    emit elementTypeChanged();
}

void QStyleItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Text has no signal of its own here; it shares the general state signal, which also triggers
    // the repaint.
    emit stateChanged();
}

// Fills the fields that every option type inherits from QStyleOption. Callers run it first and
// then add what is specific to their control.
void QStyleItem::InitOption(QStyleOption& option) const
{
    // The rectangle is in the item's own coordinates, hence the origin at 0, 0. Fractions are
    // dropped: a width of 20.7 gives 20.
    option.rect = QRect(0, 0, int(width()), int(height()));
    option.palette = QApplication::palette();
    option.fontMetrics = QFontMetrics(QApplication::font());
    // Assigned, not added, so the state is built afresh from the item's flags and nothing from the
    // option's constructor remains.
    option.state = QStyle::State_Enabled;
    if (isEnabled() == false)
        option.state &= ~QStyle::State_Enabled;
    if (m_active)
        option.state |= QStyle::State_Active;
    if (m_sunken)
        option.state |= QStyle::State_Sunken;
    if (m_raised)
        option.state |= QStyle::State_Raised;
    if (m_selected)
        option.state |= QStyle::State_Selected;
    if (m_focus)
        option.state |= QStyle::State_HasFocus;
    // On and Off are the one pair where a flag is set either way, because styles tell an unchecked
    // box by State_Off and not just by a missing State_On.
    if (m_on)
        option.state |= QStyle::State_On;
    else
        option.state |= QStyle::State_Off;
    if (m_hover)
        option.state |= QStyle::State_MouseOver;
    // Styles read the direction of bars from this flag; sliders and scroll bars also get it as an
    // orientation in paint.
    if (m_horizontal)
        option.state |= QStyle::State_Horizontal;
}

// Picks the branch by element type; a type that matches none of them paints nothing.
void QStyleItem::paint(QPainter* painter)
{
    QStyle* style = QApplication::style();
    // An item that has not been laid out yet has no area to draw in.
    if (!style || width() <= 0 || height() <= 0)
        return;
    if (m_type == QLatin1String("button")) {
        QStyleOptionButton option;
        InitOption(option);
        option.text = m_text;
        style->drawControl(QStyle::CE_PushButton, &option, painter);
    } else if (m_type == QLatin1String("checkbox") || m_type == QLatin1String("radiobutton")) {
        // Both indicators use the button option and differ only in the control element requested;
        // the checked look comes from the On or Off state.
        QStyleOptionButton option;
        InitOption(option);
        option.text = m_text;
        style->drawControl(m_type == QLatin1String("checkbox") ? QStyle::CE_CheckBox : QStyle::CE_RadioButton,
            &option, painter);
    } else if (m_type == QLatin1String("edit")) {
        QStyleOptionFrame option;
        InitOption(option);
        // The style's own frame width is passed on, so the panel matches the line edits of
        // ordinary widgets.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, painter);
    } else if (m_type == QLatin1String("frame")) {
        QStyleOptionFrame option;
        InitOption(option);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        style->drawPrimitive(QStyle::PE_Frame, &option, painter);
    } else if (m_type == QLatin1String("progressbar")) {
        QStyleOptionProgressBar option;
        InitOption(option);
        option.minimum = m_minimum;
        option.maximum = m_maximum;
        option.progress = m_value;
        style->drawControl(QStyle::CE_ProgressBar, &option, painter);
    } else if (m_type == QLatin1String("slider") || m_type == QLatin1String("scrollbar")) {
        QStyleOptionSlider option;
        InitOption(option);
        option.minimum = m_minimum;
        option.maximum = m_maximum;
        // The handle is drawn exactly at the value; there is no separate position for a drag in
        // progress.
        option.sliderPosition = option.sliderValue = m_value;
        option.orientation = m_horizontal ? Qt::Horizontal : Qt::Vertical;
        // Asks for all the parts, such as groove and handle, as the style draws only the
        // sub-controls named here.
        option.subControls = QStyle::SC_All;
        style->drawComplexControl(
            m_type == QLatin1String("slider") ? QStyle::CC_Slider : QStyle::CC_ScrollBar, &option, painter);
    } else if (m_type == QLatin1String("combobox")) {
        QStyleOptionComboBox option;
        InitOption(option);
        option.currentText = m_text;
        // The complex control draws the frame and arrow but not the text, so the label is drawn in
        // a second call on top.
        style->drawComplexControl(QStyle::CC_ComboBox, &option, painter);
        style->drawControl(QStyle::CE_ComboBoxLabel, &option, painter);
    } else if (m_type == QLatin1String("header")) {
        QStyleOptionHeader option;
        InitOption(option);
        option.text = m_text;
        style->drawControl(QStyle::CE_Header, &option, painter);
    } else if (m_type == QLatin1String("tab")) {
        QStyleOptionTab option;
        InitOption(option);
        option.text = m_text;
        style->drawControl(QStyle::CE_TabBarTab, &option, painter);
    }
}

// Translates a metric name from QML into the style's measure. The comparison is case-sensitive:
// "scrollbarExtent" is known, "scrollbarextent" is not.
int QStyleItem::pixelMetric(const QString& metric) const
{
    QStyle* style = QApplication::style();
    if (!style)
        return 0;
    if (metric == QLatin1String("scrollbarExtent"))
        return style->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (metric == QLatin1String("defaultframewidth"))
        return style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (metric == QLatin1String("indicatorwidth"))
        return style->pixelMetric(QStyle::PM_IndicatorWidth);
    if (metric == QLatin1String("buttonmargin"))
        return style->pixelMetric(QStyle::PM_ButtonMargin);
    // An unknown name gives 0, which a caller cannot tell from a metric that really is 0.
    return 0;
}

// Answers how large the control must be to hold the given content, with the style's margins and
// frame added. The parameters hide the item's own width and height here, whereas InitOption still
// uses the item's current size for the option's rectangle.
QSize QStyleItem::sizeFromContents(int width, int height) const
{
    QStyle* style = QApplication::style();
    const QSize content(width, height);
    if (!style)
        return content;
    if (m_type == QLatin1String("button")) {
        QStyleOptionButton option;
        InitOption(option);
        // The text goes along because a style may take it into account when sizing a button.
        option.text = m_text;
        return style->sizeFromContents(QStyle::CT_PushButton, &option, content);
    }
    if (m_type == QLatin1String("edit")) {
        QStyleOptionFrame option;
        InitOption(option);
        return style->sizeFromContents(QStyle::CT_LineEdit, &option, content);
    }
    if (m_type == QLatin1String("combobox")) {
        QStyleOptionComboBox option;
        InitOption(option);
        return style->sizeFromContents(QStyle::CT_ComboBox, &option, content);
    }
    // Other types get no allowance: a "slider" asked about 100 by 20 answers 100 by 20.
    return content;
}
