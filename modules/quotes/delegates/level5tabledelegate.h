#pragma once

#include "modules/quotes/delegates/basetabledelegate.h"

#include <QPointer>
#include <QStyle>

namespace Model {
class InstrumentsListModel;
}

namespace Table {
class SignalizationAboutChangesModel;
}

namespace QuotesModule {

// The level-5 look: every column with grid lines, the per-column change marks, the instrument
// chooser in column 0 and the delete button in column 11.
class Level5TableDelegate : public BaseTableDelegate
{
    Q_OBJECT
public:
    Level5TableDelegate(Gui::FormSettingsTableModel& settings,
        const Table::SignalizationAboutChangesModel& signalling, QObject* parent);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void DrawGrid(QPainter* painter, const QStyleOptionViewItem& option) const;
    void DrawQuoteBackground(QPainter* painter, const QVariant& direction, const QRect& rect) const;
    void InitEditorData(QWidget* editor, const QModelIndex& index) const;

private slots:
    void OnCloseButtonClicked();
    void OnPropertiesUpdated();
    void CommitAndCloseEditor();

private:
    void DrawSignalling(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        int backgroundRole, int arrowRole) const;

    // The instruments every chooser shows, one list for the table: made when a chooser's menu is
    // first filled, made anew when the instruments change.
    Model::InstrumentsListModel* SharedInstruments() const;

    QColor m_gridColor;
    const Table::SignalizationAboutChangesModel& m_signalling;
    mutable Model::InstrumentsListModel* m_instruments = nullptr;
    mutable QStringList m_instrumentNames;
    mutable QPointer<QStyle> m_deleteStyle;
};

} // namespace QuotesModule
