/*
 * Shows the owner's colour on the page and writes the user's choice back into it. One constructor
 * binds a single word, the other a pair of up and down words; bound() picks the word that is read,
 * and the other methods reach it directly or through current().
 */
#include "properties/work/ccolorproperty.h"

#include "properties/work/cpropertywork.h"

#include <QColor>

namespace {

// The page keeps the alpha byte of QColor::rgb(); owners' words may not.
constexpr uint32_t RgbMask = 0x00FFFFFF;

} // namespace

CColorProperty::CColorProperty(
    CPropertyWork* work, int id, int group, bool report, int32_t* colour, QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_colour(colour)
{
    AddProperty(name, caption);
}

CColorProperty::CColorProperty(CPropertyWork* work, int id, int group, bool report, coreColorPoints* points,
    QString name, QString caption)
    : COneProperty(work, id, group, report)
    , m_points(points)
{
    AddProperty(name, caption);
}

const int32_t* CColorProperty::bound() const
{
    if (m_colour)
        return m_colour;
    return m_points ? &m_points->colorUp : nullptr;
}

QColor CColorProperty::current() const
{
    const int32_t* word = bound();
    return word ? QColor(QRgb(uint32_t(*word))) : QColor();
}

int CColorProperty::AddProperty(QString name, QString caption)
{
    m_index = m_work->AddPropertyColorItem(m_group, name, caption, current());
    return m_index;
}

void CColorProperty::changeValue(QVariant& value, stateChangeProperty& state)
{
    const int32_t* word = bound();
    if (!word)
        return;
    // rgb() has FF in the top byte, so an owner's 00FF8000 and a page's FFFF8000 count as equal
    // under the mask.
    const uint32_t rgb = qvariant_cast<QColor>(value).rgb();
    if ((rgb & RgbMask) != (uint32_t(*word) & RgbMask))
        state.changed = state.changed || m_report;
    if (m_colour) {
        *m_colour = int32_t(rgb);
    } else {
        // Both words take the one colour, though only colorUp is shown and compared.
        m_points->colorUp = int32_t(rgb);
        m_points->colorDown = int32_t(rgb);
    }
}

int CColorProperty::SetProperty()
{
    if (!bound())
        return 1;
    return m_work->SetProperty(m_group, m_index, QVariant(current())) ? 0 : 1;
}

int CColorProperty::RefreshProperty()
{
    if (!bound())
        return 1;
    // The callback gets the address of this local copy, taken before the write, so it holds only
    // during the call.
    PROPERTY_PAGE header = m_work->page();
    PROPERTY* item = m_work->SetProperty(m_group, m_index, QVariant(current()));
    m_work->notifyChanged(&header, item);
    return 0;
}
