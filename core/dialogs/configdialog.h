/*
 * Declares the form dialog whose slots a subclass overrides to give the buttons and lists their
 * effect.
 */
#pragma once

#include "ui_configdialog.h"

#include <QDialog>

// The configurations dialog on its form: the widgets and texts of configdialog.ui, the connections.
class ConfigDialog : public QDialog, public Ui::ConfigDialog
{
    Q_OBJECT
public:
    // A null name gives the object name "ConfigDialog".
    ConfigDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    virtual void languageChange();
    // The slots are virtual but not pure, so the form can also be created by itself.
    virtual void changeConfig(const QString& text);
    virtual void EditConfig();
    virtual void DeleteConfig();
    virtual void AddModule();
    virtual void OkExit();
    virtual void DeleteModule();
    // Reached from both itemChanged and itemClicked of listViewItems.
    virtual void changeModulePos(QTreeWidgetItem* item, int column);
    virtual void SetNextLoadConfig();
    virtual void changeConfigPos(QTreeWidgetItem* item, int column);
    virtual void AddConfig();
    virtual void CancelExit();
    virtual void showHelp();
};
