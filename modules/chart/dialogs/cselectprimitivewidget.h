#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class CRGraphWidget;
class CRPrimitive;
class QComboBox;
class QLabel;
struct coreNameInstrument;

namespace gui {
class ButtonCancel;
class ButtonHelp;
} // namespace gui
class QPushButton;

// The select-object panel: on which line of the chart a new data source or a template goes.
class CSelectPrimitiveWidget : public QDialog
{
    Q_OBJECT
public:
    CSelectPrimitiveWidget(CRGraphWidget* chart, QString title, QString source, void* data, QString unused,
        const coreNameInstrument* instrument, bool templateMode);

    void FillListBox(const coreNameInstrument* instrument);
    // The line of the current entry; null when the list is empty.
    CRPrimitive* GetCurrentPrimitive() const;
    // Makes the line's entry the current one; a line the list does not hold changes nothing.
    void SelectPrimitiveInCombo(const CRPrimitive* primitive);
    void Cancel();

    QString GetSource() const { return m_source; }
    void* GetData() const { return m_data; }
    bool IsTemplateMode() const { return m_templateMode; }
    QLabel* GetMessageLabel() const { return m_message; }
    QComboBox* GetComboBox() const { return m_comboBox; }
    QPushButton* GetSelectButton() const { return m_select; }
    gui::ButtonHelp* GetHelpButton() const { return m_help; }
    gui::ButtonCancel* GetCancelButton() const { return m_cancel; }

public slots:
    void OnHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Select();

    CRGraphWidget* m_chart;
    QString m_source;
    QString m_title;
    std::vector<CRPrimitive*> m_primitives;
    void* m_data;
    QLabel* m_message;
    QLabel* m_sourceLabel;
    QComboBox* m_comboBox;
    gui::ButtonHelp* m_help;
    QPushButton* m_select;
    gui::ButtonCancel* m_cancel;
    bool m_templateMode;
};
