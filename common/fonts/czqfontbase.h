#pragma once

#include <QFont>
#include <QString>

// A font that settings name by family and point size, with the point size the platform draws:
// the nominal size is the one settings store, the applied size the one the font holds.
class CZqFontBase
{
public:
    // No correction here: the derived class applies it. `weight` is on Qt's scale (-1: default).
    CZqFontBase(const QString& family, int pointSize, int weight, bool italic);
    // With `corrected`, the font is taken as already corrected and brought back to its nominal
    // family and size.
    CZqFontBase(const QFont& font, bool corrected);
    virtual ~CZqFontBase();

    virtual void setFamily(const QString& family) = 0;
    virtual void setPointSize(int pointSize) = 0;

    void OperationSystemFontCorrection();
    void OperationSystemFontInvertCorrection();

    const QFont& font() const { return m_font; }
    int nominalPointSize() const { return m_nominalPointSize; }
    int appliedPointSize() const { return m_appliedPointSize; }

protected:
    // The settings reader sets weight, style and pixel size on the font itself.
    friend class CXMLWorkData;

    QFont m_font;
    int m_nominalPointSize;
    int m_appliedPointSize;
};
