#pragma once

#include <QColor>
#include <QList>
#include <QSplitter>

class CXMLWorkData;

namespace Gui {

// The library's flat splitter. Sizes handed to it wait until it is visible, since a hidden
// splitter has no geometry to share out.
class Splitter : public QSplitter
{
    Q_OBJECT
public:
    explicit Splitter(QWidget* parent = nullptr);
    Splitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Keeps the sizes until the next show or UpdateSizes().
    void SetSizes(const QList<int>& sizes);
    // Applies waiting sizes now when the splitter is visible.
    void UpdateSizes();

    // The orientation and the pane sizes as the attributes "orientation" and "sizes" of a saved node.
    // Loaded sizes wait like SetSizes(); values that do not parse are ignored or read as 0.
    void LoadOrientation(const CXMLWorkData& node);
    void LoadSize(const CXMLWorkData& node);
    void SaveOrientation(CXMLWorkData& node) const;
    void SaveSize(CXMLWorkData& node) const;

    QList<int> PendingSizes() const { return m_pendingSizes; }
    QColor Colour() const { return m_colour; }

protected:
    void showEvent(QShowEvent* event) override;
    QSplitterHandle* createHandle() override;

private:
    void Init();

    QList<int> m_pendingSizes;
    QColor m_colour;
};

} // namespace Gui
