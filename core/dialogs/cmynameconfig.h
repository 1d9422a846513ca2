#pragma once

#include "core/dialogs/dialognameconfig.h"
#include "core/dialogs/transnameconfig.h"

// The name dialog: asks for a configuration's name and version; the caller reads record()
// after it was accepted.
class CmyNameConfig : public DialogNameConfig
{
    Q_OBJECT
public:
    CmyNameConfig(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());
    CmyNameConfig(const transNameConfig& record, QWidget* parent = nullptr, const char* name = nullptr,
        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());

    const transNameConfig& record() const { return m_record; }

public slots:
    void languageChange() override;
    void OkExit() override;
    void CancelEdit() override;
    void showHelp() override;

private:
    void Show(const transNameConfig& record);

    transNameConfig m_record;
};
