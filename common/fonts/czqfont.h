/*
 * Keeps a font's drawn size in step with its nominal size: the constructor and both setters end in
 * Apply(), which starts again from the stored nominal size.
 */
#pragma once

#include "common/fonts/czqfontbase.h"

// A corrected font bound to its module: every family or size change is corrected again from
// the nominal size.
template <class Module> class CZqFont : public CZqFontBase
{
public:
    CZqFont(const QString& family, Module* module, int pointSize, int weight = -1, bool italic = false,
        bool flag = true)
        : CZqFontBase(family, pointSize, weight, italic)
        , m_module(module)
        , m_flag(flag)
    {
        Apply();
    }

    void setFamily(const QString& family) override
    {
        m_font.setFamily(family);
        Apply();
    }

    void setPointSize(int pointSize) override
    {
        m_nominalPointSize = pointSize;
        Apply();
    }

    Module* module() const { return m_module; }
    bool flag() const { return m_flag; }

private:
    void Apply()
    {
        // Without this reset corrections would pile up: on macOS Arial 10 is drawn at 14, and
        // correcting 14 again would give 18. A nominal size of 0 or less is not set.
        if (m_nominalPointSize > 0)
            m_font.setPointSize(m_nominalPointSize);
        OperationSystemFontCorrection();
        m_appliedPointSize = m_font.pointSize();
    }

    Module* m_module;
    bool m_flag;
};
