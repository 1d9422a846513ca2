#pragma once

#include "modules/chart/dialogs/deletebytypedialog.h"

// Asks which kinds of line studies, in which parts of the chart, are to be deleted.
class SelectLsDlg : public DeleteByTypeDialog
{
    Q_OBJECT
public:
    explicit SelectLsDlg(QWidget* parent);

    void Create(CRGraphWidget* chart) override;
};
