#pragma once

#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"

#include <QList>

namespace Marigane {

class MariganeWidget;
class RootMariganeSplitter;

// An inner node of a desk: frames, empty cells and splitters side by side.
class MariganeSplitter : public Gui::MainWindowSplitter
{
    Q_OBJECT
public:
    static constexpr char ElementName[] = "MariganeSplitter";

    MariganeSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    static MariganeSplitter* CreateMariganeSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
    static QList<int> GetSplitterHalfSizes(QWidget* widget, Qt::Orientation orientation);

    // Puts `existing` and `added` into a new two-way splitter in `existing`'s place.
    bool Fork(MariganeWidget* existing, MariganeWidget* added, Qt::Orientation orientation, int index);
    int ReplaceMarigane(QWidget* old, QWidget* replacement);
    // Closes a frame of this splitter, after the user confirmed it for a component.
    void DeleteMariganeWidget(MariganeWidget* frame);

    MariganeWidget* FindWidgetByName(const QString& name) const;
    MariganeWidget* GetWidgetContainsPoint(const QPoint& globalPos) const;
    void TransmitFocus(QWidget* widget);
    void ResetAllFocus();

    RootMariganeSplitter* Root() const;
    MariganeSplitter* ParentMariganeSplitter() const;
    int GetWidgetsCountImpl() const;
    void RecalculateVisibleDescEmptyWidget(int depth) const;

    void SetIdWindowTitle(const QString& id);
    QString GetIdWindowTitle() const { return m_idWindowTitle; }

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& element) override;
    // Only the pane sizes of a saved element, for this splitter and those below it, where the
    // saved tree has the same panes; they wait for the next show like loaded sizes.
    void LoadSizes(CXMLWorkData& element);

protected:
    // The desk nodes of a saved element, each at its saved index.
    void LoadChildren(CXMLWorkData& element);
    void SaveChildren(CXMLWorkData& element);

private:
    // Whether the user agrees to close the frame; frames around a component ask.
    bool ConfirmClose(MariganeWidget* frame);

    QString m_idWindowTitle;
};

} // namespace Marigane
