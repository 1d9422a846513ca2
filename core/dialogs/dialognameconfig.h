#pragma once

#include <QDialog>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The form of the name dialog: a configuration name and three version numbers.
class DialogNameConfig : public QDialog
{
    Q_OBJECT
public:
    DialogNameConfig(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = Qt::WindowFlags());

    QGroupBox* buttonGroup2;
    QFrame* lineEditFrame;
    QLineEdit* lineEdit1;
    QSpinBox* spinMajor;
    QSpinBox* spinMidle;
    QSpinBox* spinMinor;
    QGridLayout* layout3;
    QPushButton* buttonHelp;
    QPushButton* buttonOk;
    QPushButton* buttonCancel;

public slots:
    virtual void languageChange();
    virtual void OkExit();
    virtual void CancelEdit();
    virtual void showHelp();
};
