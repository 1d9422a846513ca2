#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class CRGraphArea;
class QTreeWidget;
class QTreeWidgetItem;

// Asks in which layer of an area a new data source goes: one row per layer, the last layer
// first, and a last row for a new layer.
class CChooseLayerDialog : public QDialog
{
    Q_OBJECT
public:
    // The chosen layer index (-1 for a new layer), or nothing when cancelled.
    using Chooser = std::function<std::optional<int>(const CRGraphArea* area, int row, const QString& name)>;

    CChooseLayerDialog(const CRGraphArea* area, int row, const QString& name, QWidget* parent = nullptr);

    // The chosen layer index; -1 for a new layer.
    int GetResult() const { return m_result; }
    QTreeWidget* GetTree() const { return m_tree; }

    // Runs the dialog modally, or the chooser set in its place.
    static std::optional<int> Choose(const CRGraphArea* area, int row, const QString& name);
    // A chooser in place of the dialog; an empty one brings the dialog back.
    static void SetChooser(Chooser chooser);

public slots:
    void OnSelectionChanged(QTreeWidgetItem* item, int column);
    void OnDoubleClicked(QTreeWidgetItem* item, int column);

private:
    int m_layerCount;
    QTreeWidget* m_tree;
    int m_result;
};
