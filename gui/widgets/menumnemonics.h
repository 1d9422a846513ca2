#pragma once

#include <QSet>
#include <QString>

class QWidget;

namespace Gui {

// Keyboard access to a menu: each entry without a mnemonic gets one, so that Alt and the letter
// open a menu of the menu bar and the letter alone chooses an entry of an open menu.
//
// The text with a mnemonic on its first letter still free: a word's first letter before any
// other letter. A text that has one already (a single "&" before a sign) keeps it. The letter
// chosen, in lower case, joins `taken`; a text with no free letter stays as it is.
QString WithMnemonic(const QString& text, QSet<QChar>& taken);

// The text without its mnemonic sign: what the entry shows.
QString WithoutMnemonic(const QString& text);

// Gives every entry of a menu or menu bar (its actions, separators aside) a mnemonic of its own,
// and the entries of every submenu, each menu on its own.
void GiveMnemonics(QWidget* menu);

} // namespace Gui
