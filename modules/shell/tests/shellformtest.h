#pragma once

// What the shell's form tests share: finding items of a QML form, typing into its inputs,
// answering the modal form a click opens, and the game-mode switch of the shell's events.

#include "api/eventmessages.h"
#include "api/gamemoderecords.h"
#include "api/zqtypes.h"

#include <QApplication>
#include <QQuickItem>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>

namespace ShellTest {

// Views' rows have no object parent: the search goes down the visual tree.
inline QQuickItem* FindItem(QQuickItem* under, const QString& name)
{
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

inline void ClickItem(QWidget* view, QQuickItem* item, QPointF at = QPointF(-1, -1))
{
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(view, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}

// Replaces what an input shows with the text, key by key.
inline void TypeInto(QWidget* view, QQuickItem* input, const QString& text)
{
    ClickItem(view, input);
    QTest::keyClick(view, Qt::Key_End);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, text);
}

// Runs `act` on the first modal form of the given type once it shows; `shown` says whether one did.
template <class Form> void WhenShown(std::function<void(Form*)> act, bool* shown)
{
    *shown = false;
    QTimer::singleShot(0, [act, shown] {
        for (int i = 0; i < 300; ++i) {
            if (QWidget* modal = QApplication::activeModalWidget())
                if (Form* form = modal->findChild<Form*>()) {
                    *shown = true;
                    act(form);
                    return;
                }
            QTest::qWait(10);
        }
    });
}

// The core's game-mode event as the module receives it; Module is CModule, named by the caller
// (this header serves tests of the core's side too, whose log types differ).
template <class Module> void SendGameMode(Module& module, bool on)
{
    ZQEvent record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.receiverInterface = module.GetEventInterface();
    record.receiverObject = &module;
    record.code = on ? ZQ_GAME_MODE_ON : ZQ_GAME_MODE_OFF;
    std::strncpy(record.text, ZQ_GAME_MODE_EVENT, sizeof record.text - 1);
    module.ReceiveMessageWrap(nullptr, CORE_RECIVE_EVENT, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

} // namespace ShellTest
