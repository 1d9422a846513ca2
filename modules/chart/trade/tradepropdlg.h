#pragma once

#include <QScrollArea>

class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;

// The fixed-geometry form of the trade display settings page: every control at its own place,
// no layout.
class TradePropDlg : public QScrollArea
{
    Q_OBJECT
public:
    explicit TradePropDlg(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QGroupBox* statusGroup;
    QComboBox* activeLineStyle;
    QComboBox* pendingLineStyle;
    QComboBox* removedLineStyle;
    QComboBox* doneLineStyle;
    QCheckBox* pendingCheck;
    QCheckBox* removedCheck;
    QCheckBox* doneCheck;
    QCheckBox* activeCheck;
    QCheckBox* showOrders;
    QLabel* sellLabel;
    QCheckBox* showPositions;
    QFrame* buyPlaceholder;
    QFrame* sellPlaceholder;
    QGroupBox* orderColourGroup;
    QLabel* activeLabel;
    QLabel* pendingLabel;
    QLabel* removedLabel;
    QLabel* doneLabel;
    QFrame* donePlaceholder;
    QFrame* removedPlaceholder;
    QFrame* pendingPlaceholder;
    QFrame* activePlaceholder;
    QGroupBox* titlesGroup;
    QCheckBox* accountCheck;
    QCheckBox* instrumentCheck;
    QCheckBox* lotCheck;
    QCheckBox* priceCheck;
    QFrame* spareFrames[4];
    QGroupBox* lineColourGroup;
    QLabel* buyLabel;

public slots:
    virtual void changeOrdersGroupState();
    virtual void changeBuyColor();
    virtual void changeSellColor();
    virtual void changeActiveColor();
    virtual void changePendingColor();
    virtual void changeRemoveColor();
    virtual void changeDoneColor();

protected:
    // The form's own texts.
    virtual void languageChange();
    void changeEvent(QEvent* event) override;
};
