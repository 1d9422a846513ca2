#pragma once

#include <QString>

// Turns a text into hexadecimal cipher text under a key and back, for remembered passwords.
class DeCoder
{
public:
    // Exactly 8 characters: longer keys are cut, shorter ones completed from the filler.
    static QString PrepareKey(const QString& key);
    static QString Encode(const QString& key, const QString& text);
    // Text that Encode did not make gives the empty text.
    static QString Decode(const QString& key, const QString& hex);

    // Every deliverable must use the same filler, since each decodes what another stored.
    static void SetFiller(const QString& filler);
    static QString Filler();
};
