#pragma once

#include "gui/qml/baseqmlform.h"

class CBaseIndicator;

namespace Model {
class ZQComboBoxModel;
}

namespace Gui {

struct BaseData;

// The native side of an indicator's property form: the palette, texts and fonts for the QML
// document, and Save, Cancel and Delete. A kind's form adds its record and setters.
class BaseIndicatorPropertyWidget : public BaseQmlForm
{
    Q_OBJECT
public:
    BaseIndicatorPropertyWidget(QWidget* parent, CBaseIndicator* indicator);

    virtual const BaseData* GetData() const = 0;
    CBaseIndicator* GetIndicator() const { return m_indicator; }

public slots:
    void Apply();
    void Close();
    void Delete();

protected:
    // The text as a base-10 integer; 0 when it is none.
    static int ToInt(const QString& text);

private:
    CBaseIndicator* m_indicator;
    Model::ZQComboBoxModel* m_palette;
};

} // namespace Gui
