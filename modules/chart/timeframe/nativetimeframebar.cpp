/*
 * Builds a row of checkable timeframe buttons for the model's current level and keeps the checked
 * button and the lit separators in step with the model's timeframe. A click sets the timeframe in
 * the model, whose TimeframeChanged signal makes the matching button check itself and emit
 * Selected, upon which the bar lights the separators beside it. A change of level rebuilds the row
 * unless the same buttons with the same captions are already there. The button group and the tool
 * bar's action list must keep the same order, since separators are found from a button's place in
 * the group.
 */
#include "modules/chart/timeframe/nativetimeframebar.h"

#include "modules/chart/timeframe/styles/timeframeleftbuttonstyle.h"
#include "modules/chart/timeframe/styles/timeframemiddlebuttonstyle.h"
#include "modules/chart/timeframe/styles/timeframerightbuttonstyle.h"
#include "modules/chart/timeframe/styles/timeframeseparatorstyle.h"
#include "modules/chart/timeframe/timeframebutton.h"

#include <QButtonGroup>
#include <QLayout>

#include <algorithm>

NativeTimeframeBar::NativeTimeframeBar(QWidget* parent)
    : QToolBar(parent)
{
    Init(parent);
}

NativeTimeframeBar::NativeTimeframeBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
{
    Init(parent);
}

NativeTimeframeBar::~NativeTimeframeBar()
{
    // The buttons go first, while the group that lists them still exists.
    DeleteButtons();
    delete m_buttonGroup;
    delete m_model;
}

void NativeTimeframeBar::Init(QWidget* parent)
{
    m_buttonGroup = new QButtonGroup(parent);
    m_buttonGroup->setExclusive(true);
    m_model = new TimeframeModel();

    m_width = 0;
    setFixedHeight(15);
    setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    setContentsMargins(0, 0, 0, 0);
    setFloatable(false);
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);

    // This runs inside the constructor, so the first Resized has no receiver yet; the initial
    // width is read through GetWidth.
    CreateButtons();

    connect(m_model, &TimeframeModel::LevelChanged, this, &NativeTimeframeBar::CreateButtons);
    connect(m_buttonGroup, &QButtonGroup::buttonClicked, this, &NativeTimeframeBar::SlotButtonClicked);
}

namespace {
// The levels whose bars hold the same buttons with the same captions share a set.
int ButtonSetOf(int level)
{
    if (level == 4 || level == 5)
        return 2;
    if (level >= 1 && level <= 3)
        return 1;
    return 0;
}
} // namespace

void NativeTimeframeBar::CreateButtons()
{
    const int level = m_model->GetLevel();
    // A level change within a set would delete and make the same buttons again; captions
    // translated anew since are made again.
    const int set = ButtonSetOf(level);
    // Set 0 never returns here, and m_buttonSet starts at 0, so the first call builds. Going from
    // level 1 to 3 stays in set 1 and ends here without a Resized; going from 3 to 4 rebuilds.
    if (set != 0 && set == m_buttonSet && CaptionsAreCurrent())
        return;
    DeleteButtons();
    if (level == 4 || level == 5) {
        static const char* const kTexts[]
            = { "tick", "1 min", "5 min", "10 min", "1 hour", "3 hours", "day", "month", "year" };
        const int count = int(sizeof kTexts / sizeof kTexts[0]);
        // The index itself is cast to the type, so the captions must follow the enum's values from
        // 0: "1 min" is type 1 and "year" type 8. The last button, i = 8, gets no separator.
        for (int i = 0; i < count; ++i)
            CreateButton(TimeframeModel::TimeframeTypes(i), i + 1 < count, QString::fromLatin1(kTexts[i]));
    } else if (level >= 1 && level <= 3) {
        static const TimeframeModel::TimeframeTypes kTypes[]
            = { TimeframeModel::TimeframeType_EHour, TimeframeModel::TimeframeType_EDay,
                  TimeframeModel::TimeframeType_EWeek, TimeframeModel::TimeframeType_EMonth,
                  TimeframeModel::TimeframeType_EYear, TimeframeModel::TimeframeType_EFullArchive };
        const int count = int(sizeof kTypes / sizeof kTypes[0]);
        for (int i = 0; i < count; ++i)
            CreateButton(kTypes[i], i + 1 < count, QString());
    } else {
        // Levels outside 1 to 5 leave the bar without buttons and the set at 0, so the next level
        // from 1 to 5 builds anew.
        return;
    }
    // Recorded after DeleteButtons, which resets it to 0.
    m_buttonSet = set;
    // A style depends on the button's place in the row, so the whole row must exist first.
    SetButtonStyles();
    setFixedWidth(m_width);
    emit Resized();
}

bool NativeTimeframeBar::CaptionsAreCurrent() const
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    // A button of another class counts as outdated and forces a rebuild. An empty group would
    // pass, but the caller asks only when a set is on the bar.
    return std::all_of(buttons.begin(), buttons.end(), [this](QAbstractButton* button) {
        auto* timeframe = qobject_cast<TimeframeButton*>(button);
        return timeframe
            && timeframe->text() == m_model->GetTextForPanel(timeframe->GetType(), timeframe->text());
    });
}

void NativeTimeframeBar::CreateButton(
    TimeframeModel::TimeframeTypes type, bool withSeparator, const QString& text)
{
    auto* button = new TimeframeButton(m_model->GetTextForPanel(type, text), type, this);
    // The button follows the model's timeframe as it is once the change is handled: a receiver
    // that refuses the change sets the old one back from inside the signal, and the buttons
    // told of the refused one after that must not check it again.
    connect(m_model, &TimeframeModel::TimeframeChanged, button,
        [this, button] { button->Select(m_model->GetTimeframe()); });
    connect(button, &TimeframeButton::Selected, this, &NativeTimeframeBar::SetSeparatorState);
    // The button has fixed its size in its constructor, so the width is final before any layout.
    m_width += button->width();
    addWidget(button);
    // The new action is the last one, so the id is its index: the third button follows two buttons
    // and two separators and gets 5 - 1 = 4. The separator must therefore be added afterwards.
    m_buttonGroup->addButton(button, int(actions().size()) - 1);
    if (withSeparator)
        CreateSeparator();
}

void NativeTimeframeBar::CreateSeparator()
{
    QAction* separator = addSeparator();
    // The checked flag is the lit state that the separator's style reads; an action that is not
    // checkable would not hold it.
    separator->setCheckable(true);
    if (QWidget* widget = widgetForAction(separator)) {
        widget->setStyle(new GuiStyles::TimeframeSeparatorStyle(separator, widget));
        widget->setFixedWidth(1);
    }
    m_width += 1;
}

void NativeTimeframeBar::DeleteButtons()
{
    // A copy of the list, since DeleteButton takes buttons out of the group during the loop. The
    // buttons go before their actions because a widget action owns its widget and would delete it
    // too.
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    for (QAbstractButton* button : buttons)
        DeleteButton(button);
    // Removing an action does not delete it: those the bar made for its buttons and separators
    // would pile up with every level change.
    const QList<QAction*> made = actions();
    clear();
    for (QAction* action : made) {
        // An action with another parent is only taken off the bar, not deleted.
        if (action->parent() == this)
            delete action;
    }
    m_width = 0;
    m_buttonSet = 0;
}

void NativeTimeframeBar::DeleteButton(QAbstractButton* button)
{
    m_buttonGroup->removeButton(button);
    delete button;
}

// Each style is parented to its button, so it goes with it.
void NativeTimeframeBar::SetButtonStyles()
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* button = buttons[i];
        // Tested first, so a lone button gets the left style. Of nine buttons, 0 is left, 1 to 7
        // are middle and 8 is right. A widget does not own the style it is given, hence the
        // parent.
        if (i == 0) {
            auto* style = new GuiStyles::TimeframeLeftButtonStyle();
            style->setParent(button);
            button->setStyle(style);
        } else if (i + 1 == buttons.size()) {
            auto* style = new GuiStyles::TimeframeRightButtonStyle();
            style->setParent(button);
            button->setStyle(style);
        } else {
            SetMiddleButtonStyle(button);
        }
    }
}

void NativeTimeframeBar::SetMiddleButtonStyle(QAbstractButton* button)
{
    auto* style = new GuiStyles::TimeframeMiddleButtonStyle();
    style->setParent(button);
    button->setStyle(style);
}

void NativeTimeframeBar::SlotButtonClicked(QAbstractButton* button)
{
    // Only clicks arrive here. The setChecked call in TimeframeButton::Select emits no
    // buttonClicked, so the model's answer does not loop back.
    if (auto* timeframe = qobject_cast<TimeframeButton*>(button))
        m_model->SetTimeframe(timeframe->GetType());
}

void NativeTimeframeBar::SetSeparatorState(TimeframeButton* button)
{
    const QList<QAction*> all = actions();
    for (QAction* action : all)
        UncheckAction(action);
    // A button outside the group gives -1 and leaves all separators unlit.
    const int index = int(m_buttonGroup->buttons().indexOf(button));
    if (index >= 0) {
        // Button 3 is action 6, with separators 5 and 7. Button 0 has only separator 1, and the
        // last of nine, action 16 of 17, only separator 15.
        const int pos = 2 * index;
        if (pos > 0)
            all[pos - 1]->setChecked(true);
        if (pos + 1 < all.size())
            all[pos + 1]->setChecked(true);
    }
    for (QAction* action : all) {
        // The style reads the flag when it paints, so each separator is asked to repaint.
        if (QWidget* widget = action->isSeparator() ? widgetForAction(action) : nullptr)
            widget->update();
    }
}

// A separator stays lit only between two checked actions; button actions are never checked.
void NativeTimeframeBar::UncheckAction(QAction* action)
{
    const QList<QAction*> all = actions();
    const int index = int(all.indexOf(action));
    // At either end of the bar, or for an action not on it (index -1), a neighbour counts as
    // unchecked.
    const bool before = index > 0 && all[index - 1]->isChecked();
    const bool after = index >= 0 && index + 1 < all.size() && all[index + 1]->isChecked();
    action->setChecked(before && after);
}
