#pragma once

#include <QWidget>

class CPropertyHead;

// A plain property host for the gallery: one box per group, one editor per item, written
// straight into the page; widget items get a container whose window id goes into their block.
class PageHost : public QWidget
{
    Q_OBJECT

public:
    explicit PageHost(CPropertyHead& page, QWidget* parent = nullptr);

private:
    QWidget* editorFor(int group, int index);

    CPropertyHead& m_page;
};
