#pragma once

#include "modules/chart/dialogs/deletebytypedialog.h"

// Asks which indicators, in which parts of the chart, are to be deleted.
class SelectSymDlg : public DeleteByTypeDialog
{
    Q_OBJECT
public:
    explicit SelectSymDlg(QWidget* parent);

    void Create(CRGraphWidget* chart) override;
};
