/*
 * A flat, checkable button sized to its caption that stands for one timeframe: Select checks it if
 * the type is its own, and the toggled signal recolours the text.
 */
#include "modules/chart/timeframe/timeframebutton.h"

#include "gui/models/getfontfromfontmodel.h"

#include <QFontMetrics>

TimeframeButton::TimeframeButton(QWidget* parent)
    : QPushButton(parent)
{
    SetUp();
}

TimeframeButton::TimeframeButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    SetUp();
}

TimeframeButton::TimeframeButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    SetUp();
}

TimeframeButton::TimeframeButton(const QString& text, TimeframeModel::TimeframeTypes type, QWidget* parent)
    : QPushButton(text, parent)
    , m_type(type)
{
    SetUp();
}

void TimeframeButton::SetUp()
{
    setCheckable(true);
    setContentsMargins(0, 0, 0, 0);
    setFlat(true);
    setFont(Common::GetFontFromFontModel(Model::FontModel::FontGraphGUIStandartLabel));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // The font must be set before this, since sizeHint measures the caption with it. The size
    // stays fixed if the text changes later.
    setFixedSize(sizeHint());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    connect(this, &QPushButton::toggled, this, &TimeframeButton::ChangeTextColor);
}

QSize TimeframeButton::sizeHint() const
{
    // A caption 30 pixels wide gives a button of 38 by 14.
    return QSize(QFontMetrics(font()).horizontalAdvance(text()) + 8, 14);
}

void TimeframeButton::SetType(TimeframeModel::TimeframeTypes type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit TypeChanged(type);
}

void TimeframeButton::ChangeTextColor(bool isChecked)
{
    QPalette colours = palette();
    const QBrush brush(isChecked ? Qt::white : Qt::black);
    // Both groups are set, so the text keeps its colour when the window loses focus.
    colours.setBrush(QPalette::Active, QPalette::ButtonText, brush);
    colours.setBrush(QPalette::Inactive, QPalette::ButtonText, brush);
    setPalette(colours);
}

void TimeframeButton::Select(TimeframeModel::TimeframeTypes type)
{
    // A button of another type does nothing here; the exclusive group unchecks it.
    if (type != m_type)
        return;
    setChecked(true);
    // Emitted even if the button was already checked, so the separators are set again.
    emit Selected(this);
}
