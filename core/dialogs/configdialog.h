#pragma once

#include <QDialog>

class CTreeWidget;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The form of the configurations dialog: its widgets, form texts and connections.
class ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    ConfigDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());

    QLabel* LabelTitle;
    QTabWidget* tabWidget;
    QWidget* Widget8;
    QWidget* Widget9;
    CTreeWidget* listConfig;
    QPushButton* m_qbAddConfig;
    QPushButton* m_qbEditConfig;
    QPushButton* SetAcvate;
    QPushButton* m_qbDelConfig;
    QGroupBox* buttonGroup3;
    QComboBox* comboBox3;
    QTreeWidget* listViewItems;
    QPushButton* m_qbAddItem;
    QPushButton* m_qbDelItem;
    QHBoxLayout* Layout1;
    QPushButton* buttonHelp;
    QPushButton* buttonOk;
    QPushButton* buttonCancel;

public slots:
    virtual void languageChange();
    virtual void changeConfig(const QString& text);
    virtual void EditConfig();
    virtual void DeleteConfig();
    virtual void AddModule();
    virtual void OkExit();
    virtual void DeleteModule();
    virtual void changeModulePos(QTreeWidgetItem* item, int column);
    virtual void SetNextLoadConfig();
    virtual void changeConfigPos(QTreeWidgetItem* item, int column);
    virtual void AddConfig();
    virtual void CancelExit();
    virtual void showHelp();
};
