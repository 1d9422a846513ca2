/*
 * Builds a button and a read-only log pane, and turns clicks into messages to the core. A click
 * leaves the stored mode alone; SetGameMode updates it, and the next click reads it to choose the
 * direction of the switch.
 */
#include "modules/gameserver/module/cmainwidget.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

namespace gms {

const char* const sGameModeOn = "Game Mode On";
const char* const sGameModeOff = "Game Mode Off";

CMainWidget::CMainWidget(QWidget* parent)
    : QWidget(parent)
    , m_button(new QPushButton(QString::fromLatin1(sGameModeOn), this))
    , m_log(new QTextEdit(this))
{
    if (parent)
        resize(parent->width(), parent->height());
    m_button->move(x() + 10, y() + 10);
    connect(m_button, &QPushButton::clicked, this, &CMainWidget::OnSwitchGM);
    m_log->move(x() + 10, y() + 50);
    // Leaves 20 pixels of the width and 60 of the height free, so a 400 by 300 window gets a 380
    // by 240 pane; resizeEvent repeats this formula, and the two must change together. The lower
    // bound of 0 keeps tiny windows from giving negative sizes.
    m_log->resize(std::max(0, width() - 20), std::max(0, height() - 60));
    m_log->setReadOnly(true);
    setFocus(Qt::OtherFocusReason);
}

void CMainWidget::SetGameMode(bool on)
{
    m_gameMode = on;
    // The label names what a click will do, not the current mode.
    m_button->setText(QString::fromLatin1(on ? sGameModeOff : sGameModeOn));
}

// Asks the core for the switch; the label changes when the core announces it.
void CMainWidget::OnSwitchGM()
{
    CCoreModuleWrapper core;
    if (m_gameMode) {
        core.SendCoreMessage(CORE_GAME_MODE_OFF, 0, 0);
        return;
    }
    coreStateStartGameMode state { 0 };
    core.SendCoreMessage(CORE_GAME_MODE_ON, reinterpret_cast<ZQ_WPARAM>(&state), 0);
}

void CMainWidget::ClearLog()
{
    m_log->clear();
}

void CMainWidget::AddLogMsg(const QString& text)
{
    m_log->append(text);
}

void CMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_log->resize(std::max(0, width() - 20), std::max(0, height() - 60));
}

} // namespace gms
