#pragma once

#include "api/datapointrecords.h"

#include <QWidget>

class CColorPreviewFrame;
class CEditTypeShow;
class CLineListView;
class CListTypeLine;
class CNameViewItem;
class CSpinBox;
class QLabel;

// Edits colour, pen style and width of the lines of several data point arrays at once, on
// copies of their styles; getResult writes the copies back into the arrays.
class CZqLineProp : public QWidget
{
    Q_OBJECT

public:
    CZqLineProp(CEditTypeShow* owner, zqDataPointArray** arrays, int count, QWidget* parent = nullptr,
        const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CZqLineProp() override;

    bool getResult();
    void refreshData();
    void refreshListView();
    void changeSelectedListItems(int kind);
    void setSelectedListItems(bool includeFirst);
    void testCommonListItems(bool& colourDiffers, bool& penOrWidthDiffers, bool& shapeDiffers);
    void copyMemo(zqDataPointArray** arrays, int count);
    void deleteMemo();
    void setOwner(CEditTypeShow* owner) { m_owner = owner; }

    CLineListView* listView() const { return m_list; }
    CColorPreviewFrame* colorFrame() const { return m_colorFrame; }
    CListTypeLine* penBox() const { return m_penBox; }
    CSpinBox* widthBox() const { return m_widthBox; }
    CNameViewItem* row(int i) const;
    int rowCount() const;

public slots:
    void changeSelection();
    void valueChangedSpin(int value);
    void valueChangeText(int value);
    void borderChanged(QString text);
    virtual void languageChange();

private:
    void createListView();

    CEditTypeShow* m_owner;
    zqDataPointArray** m_arrays = nullptr;
    int m_count = 0;
    CLineListView* m_list = nullptr;
    QLabel* m_colorLabel = nullptr;
    CColorPreviewFrame* m_colorFrame = nullptr;
    QLabel* m_penLabel = nullptr;
    CListTypeLine* m_penBox = nullptr;
    QLabel* m_widthLabel = nullptr;
    CSpinBox* m_widthBox = nullptr;
};
