#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// A summary the user only reads: it closes with its button or when the session stops.
class FormBaseConfirmation : public DealingBaseForm
{
    Q_OBJECT
public:
    FormBaseConfirmation(ids::CIdsBase* session, QWidget* parent);

public slots:
    void CloseForm();

protected:
    // A text of the dealing module's table.
    static QString Text(const char* key);

private slots:
    void OnStopSession(int stopType);
};

} // namespace Gui
