#pragma once

#include "ui_dialognameconfig.h"

#include <QDialog>

// The name dialog on its form dialognameconfig.ui: a configuration name and three version numbers.
class DialogNameConfig : public QDialog, public Ui::DialogNameConfig
{
    Q_OBJECT
public:
    DialogNameConfig(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    virtual void languageChange();
    virtual void OkExit();
    virtual void CancelEdit();
    virtual void showHelp();
};
