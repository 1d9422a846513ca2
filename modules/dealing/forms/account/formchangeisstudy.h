#pragma once

#include "modules/dealing/forms/account/baseservermodeform.h"

class CReject;

namespace Gui {

// Switches the study mode (guidance by user levels) on the server.
class FormChangeIsStudy : public BaseServerModeForm
{
    Q_OBJECT
    Q_PROPERTY(bool isStudy READ isStudy WRITE setIsStudy NOTIFY isStudyChanged)
public:
    explicit FormChangeIsStudy(CIdsObject* session);

    bool isStudy() const { return m_isStudy; }
    // Shows why the mode cannot be switched on and answers false.
    bool CheckConnectTrainingMode();

signals:
    void isStudyChanged();

public slots:
    void StartProcess();
    void setIsStudy(bool isStudy);

private slots:
    void ChangeIsStudyConfirm();
    void ChangeIsStudyReject(const CReject& reject);

private:
    void ShowLevelError(const QStringList& lines);

    bool m_isStudy = false;
};

} // namespace Gui
