#pragma once

#include <QSplitterHandle>

namespace Gui {

// A flat three-pixel handle in the splitter's colour.
class SplitterHandle : public QSplitterHandle
{
    Q_OBJECT
public:
    SplitterHandle(const QColor& colour, Qt::Orientation orientation, QSplitter* parent);

    QSize sizeHint() const override;
};

} // namespace Gui
