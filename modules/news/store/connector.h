#pragma once

#include <QDialog>
#include <QObject>

#include <memory>

namespace NewsfeedModule {

// Keeps a dialog that nothing else holds alive until it finishes. The module tracks it, so the
// end of a session deletes it and the dialog with it.
class Connector : public QObject
{
    Q_OBJECT

public:
    explicit Connector(std::shared_ptr<QDialog> dialog);
    ~Connector() override;

    QDialog* Dialog() const { return m_dialog.get(); }

public slots:
    void OnFinished(int result);

private:
    std::shared_ptr<QDialog> m_dialog;
};

} // namespace NewsfeedModule
