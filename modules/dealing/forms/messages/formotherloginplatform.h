#pragma once

#include "modules/dealing/forms/bases/dealingbaseform.h"

namespace Gui {

// The account belongs to another trading platform: the server's text and link.
class FormOtherLoginPlatform : public DealingBaseForm
{
    Q_OBJECT
public:
    FormOtherLoginPlatform(
        CIdsObject* session, const QString& body, const QString& aboutText, const QString& aboutLink);

public slots:
    void CloseForm();
    void OnAboutTavrinClicked(const QString& link);
};

} // namespace Gui
