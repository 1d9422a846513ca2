/*
 * Finds, adds and strips the "&" that marks a menu entry's access key. GiveMnemonics walks one
 * menu with a shared set of used letters, lets WithMnemonic choose for each entry, and calls
 * itself for submenus.
 */
#include "gui/widgets/menumnemonics.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace Gui {

namespace {

// The position of the sign after a single "&", or -1.
qsizetype MnemonicAt(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return i + 1;
        // A doubled "&" is a literal sign, so both are skipped: "A && &B" gives 6, the position of
        // the B.
        ++i;
    }
    return -1;
}

} // namespace

QString WithMnemonic(const QString& text, QSet<QChar>& taken)
{
    const qsizetype existing = MnemonicAt(text);
    if (existing >= 0) {
        taken.insert(text[existing].toLower());
        return text;
    }
    qsizetype chosen = -1;
    // The first pass accepts only word starts, the second any letter or digit. For "Save As" with
    // s taken the result is "Save &As"; with a taken too it is "Sa&ve As".
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar sign = text[i];
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (!sign.isLetterOrNumber() || (pass == 0 && !wordStart) || taken.contains(sign.toLower()))
                continue;
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return text;
    taken.insert(text[chosen].toLower());
    QString marked = text;
    marked.insert(chosen, QLatin1Char('&'));
    return marked;
}

QString WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The sign after an "&" is copied unread, so "&File" gives "File" and "A && B" gives "A &
        // B"; a lone "&" at the end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

void GiveMnemonics(QWidget* menu)
{
    if (!menu)
        return;
    // A fresh set for each call lets a submenu reuse its parent's letters.
    QSet<QChar> taken;
    const QList<QAction*> actions = menu->actions();
    // Entries that have one keep it; the others choose among the letters left.
    for (QAction* action : actions)
        if (!action->isSeparator() && MnemonicAt(action->text()) >= 0)
            taken.insert(action->text()[MnemonicAt(action->text())].toLower());
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString marked = WithMnemonic(action->text(), taken);
        if (marked != action->text())
            action->setText(marked);
        if (QMenu* submenu = action->menu())
            GiveMnemonics(submenu);
    }
}

} // namespace Gui
