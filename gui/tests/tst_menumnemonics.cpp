/*
 * Checks the helpers that mark a keyboard letter in menu texts with &. WithMnemonic picks a letter
 * that is not in the set it is given and adds its choice to that set, so calls sharing a set get
 * different letters. WithoutMnemonic turns a marked text back into what the user sees, and
 * GiveMnemonics does the marking for a menu bar and the menus below it.
 */
#include "gui/widgets/menumnemonics.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class tst_MenuMnemonics : public QObject
{
    Q_OBJECT
private slots:
    void withMnemonic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("takenAfter");
        QTest::newRow("first letter") << "File"
                                      << ""
                                      << "&File"
                                      << "f";
        // The first letter of the first word is taken, so the first letter of the next word is
        // preferred to the h that follows the C.
        QTest::newRow("next word's letter") << "Change Password..."
                                            << "c"
                                            << "Change &Password..."
                                            << "cp";
        // With c and s both taken no word can offer its first letter, so the search restarts from
        // the beginning of the text and stops at l.
        QTest::newRow("any letter when no word is free") << "Close Session"
                                                         << "cs"
                                                         << "C&lose Session"
                                                         << "csl";
        // The set holds lower-case letters, so a taken E also blocks the small e and the mark
        // moves on to x.
        QTest::newRow("case does not matter") << "exit"
                                              << "E"
                                              << "e&xit"
                                              << "Ex";
        QTest::newRow("a digit") << "2 Level"
                                 << ""
                                 << "&2 Level"
                                 << "2";
        // A mark already in the text stays, even though the earlier E is free, and its letter
        // still counts as taken.
        QTest::newRow("its own kept") << "E&xit"
                                      << ""
                                      << "E&xit"
                                      << "x";
        // A doubled & is how Qt shows a literal ampersand, so it must neither count as a mark nor
        // be split.
        QTest::newRow("a shown & is no mnemonic") << "Q&&A"
                                                  << ""
                                                  << "&Q&&A"
                                                  << "q";
        // When the letters run out, the text and the set both come back unchanged.
        QTest::newRow("no letter left") << "ab"
                                        << "ab"
                                        << "ab"
                                        << "ab";
        QTest::newRow("signs only") << "..."
                                    << ""
                                    << "..."
                                    << "";
    }
    void withMnemonic()
    {
        QFETCH(QString, text);
        QFETCH(QString, taken);
        QFETCH(QString, marked);
        QFETCH(QString, takenAfter);
        // Filled in lower case, as the function expects, and then changed by the call, so it is
        // compared again afterwards.
        QSet<QChar> letters;
        for (QChar c : taken)
            letters.insert(c.toLower());
        QCOMPARE(Gui::WithMnemonic(text, letters), marked);
        QSet<QChar> expected;
        for (QChar c : takenAfter)
            expected.insert(c.toLower());
        // Sets are compared, so neither order nor case in the column matters: "Ex" stands for e
        // and x.
        QCOMPARE(letters, expected);
        // Marking must not alter the visible text. Both sides are stripped because some input
        // texts carry a mark already.
        QCOMPARE(Gui::WithoutMnemonic(marked), Gui::WithoutMnemonic(text));
    }

    void withoutMnemonic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Exit"
                               << "Exit";
        QTest::newRow("marked") << "E&xit"
                                << "Exit";
        QTest::newRow("doubled") << "Q&&A"
                                 << "Q&A";
        // No character follows the last &, so there is nothing to mark and it stays visible.
        QTest::newRow("trailing") << "A&"
                                  << "A&";
    }
    void withoutMnemonic()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Gui::WithoutMnemonic(text), shown);
    }

    // A menu bar and its menus: every entry gets a letter of its own within its menu, the
    // separators none, and what the entries show stays the same.
    void everyEntryOfEveryMenu()
    {
        QMenuBar bar;
        QMenu* file = bar.addMenu(QStringLiteral("File"));
        bar.addMenu(QStringLiteral("Format"));
        // Three entries begin with C and two with S, so first letters alone could not give them
        // all different mnemonics.
        const QStringList texts { "Change Deposit...", "Change Password...", "Close Session", "Exit",
            "Settings...", "Support by Levels..." };
        for (const QString& text : texts)
            file->addAction(text);
        file->addSeparator();
        QMenu* information = file->addMenu(QStringLiteral("Information"));
        // The two entries differ in nothing but the dots, so they must find different letters in
        // the same words.
        information->addAction(QStringLiteral("About Solvane"));
        information->addAction(QStringLiteral("About Solvane..."));
        Gui::GiveMnemonics(&bar);
        QCOMPARE(bar.actions().at(0)->text(), QStringLiteral("&File"));
        // File comes first and takes F. Format has no other word, so it falls back to its next
        // free letter, o.
        QCOMPARE(bar.actions().at(1)->text(), QStringLiteral("F&ormat"));
        for (QMenu* menu : { file, information }) {
            // Started afresh for each menu: a letter may appear again in another menu, but not
            // twice in the same one.
            QSet<QString> letters;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    QVERIFY(action->text().isEmpty());
                    continue;
                }
                // Gives the shortcut Qt itself derives from the text, such as Alt+F, or an empty
                // one when nothing is marked. The test therefore agrees with what a user can
                // press.
                const QString letter = QKeySequence::mnemonic(action->text()).toString();
                QVERIFY2(!letter.isEmpty(), qPrintable(action->text()));
                QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
                letters.insert(letter);
            }
        }
        QStringList shown;
        // The submenu's own entry is skipped because texts lists the plain actions alone.
        for (QAction* action : file->actions())
            if (!action->isSeparator() && !action->menu())
                shown << Gui::WithoutMnemonic(action->text());
        QCOMPARE(shown, texts);
    }
};

QTEST_MAIN(tst_MenuMnemonics)
#include "tst_menumnemonics.moc"
