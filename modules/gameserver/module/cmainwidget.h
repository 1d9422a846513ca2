#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace gms {

extern const char* const sGameModeOn;
extern const char* const sGameModeOff;

// The server window: a game-mode switch and a pane of log lines.
class CMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CMainWidget(QWidget* parent);

    // The core's game-mode events set the label, so it shows the mode the terminal is in.
    void SetGameMode(bool on);
    void ClearLog();
    void AddLogMsg(const QString& text);

public slots:
    void OnSwitchGM();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_button;
    QTextEdit* m_log;
    bool m_gameMode = false;
};

} // namespace gms
