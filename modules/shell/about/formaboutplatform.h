#pragma once

#include "gui/qml/baseform.h"

#include <QList>

namespace Gui {

// The About box: the product's title, version and build, the brand's company and contact text,
// a no-warranty notice and every loaded module with its versions, the core first.
class FormAboutPlatform : public BaseForm
{
    Q_OBJECT
public:
    FormAboutPlatform();
    ~FormAboutPlatform() override;

    const QList<QObject*>& Rows() const { return m_rows; }
    static QString NoWarrantyText();

public slots:
    void CloseForm() { emit Reject(); }

private:
    void ReadModules();

    QList<QObject*> m_rows;
};

} // namespace Gui
