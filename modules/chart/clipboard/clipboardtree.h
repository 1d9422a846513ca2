#pragma once

#include <QByteArray>
#include <QString>

// What a chart accepts from the clipboard: the clipboard is anyone's, so a tree is measured before
// it is read and each object's owner and names are checked before anything is created.
class ClipboardTree
{
public:
    static constexpr int kMaxBytes = 1 << 20;
    static constexpr int kMaxElements = 4096;
    // Element nesting, the owners' payloads included.
    static constexpr int kMaxDepth = 32;
    // "CopyObject" nodes inside one another: instrument, indicators on it, a study on the last.
    static constexpr int kMaxObjectDepth = 8;
    static constexpr int kMaxNameUnits = 255;

    // Empty when the bytes are a well-formed tree within the limits; otherwise the reason.
    static QString Check(const QByteArray& bytes);
    // The owners a pasted object may name, by its type code: the price source for instruments,
    // the indicators module for indicators, the drawing tools for line studies.
    static bool IsAcceptedOwner(int objectType, const QString& type, const QString& name);
    // A name or owner field the chart's records can hold.
    static bool FitsName(const QString& text) { return !text.isEmpty() && text.size() <= kMaxNameUnits; }
};
