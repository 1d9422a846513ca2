#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Model {
class FontModel;
}

namespace MsgGui {

class Wrapper;

// A frameless, translucent child of the main window that points at another object, places
// itself beside it by its pointer type and closes on its close button. It owns its adapter and
// closes when the pointed object is destroyed.
class AbstractTooltipWidget : public QWidget
{
    Q_OBJECT
public:
    AbstractTooltipWidget(Wrapper* pointed, QWidget* parent);
    ~AbstractTooltipWidget() override;

    virtual void SetContent(const QString& content) = 0;

    void SetPointedWidget(Wrapper* pointed);
    Wrapper* GetPointedWidget() const { return m_pointed; }
    virtual void SetPointerType(WindowPointerType type);
    WindowPointerType GetPointerType() const { return m_pointerType; }
    void SetCloseIcon(const QPixmap& icon);
    QPushButton* CloseButton() const { return m_closeButton; }

    QPoint ComputeNewPosition(const QSize& size) const;

    void setParent(QWidget* parent);
    void setParent(QWidget* parent, Qt::WindowFlags flags);

signals:
    void closed(QWidget* widget);
    void closed();
    void PointerTypeWasChanged(WindowPointerType newPointerType);

public slots:
    virtual void UpdatePosition() = 0;
    void UpdateVisibility();

protected:
    void ConfigureCloseButton();
    void SetupEventFilter();
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    std::shared_ptr<Model::FontModel> FontModel() const { return m_fontModel; }
    // True while the pointed object exists.
    bool PointedAlive() const;

private:
    void WatchPointed();

    Wrapper* m_pointed = nullptr;
    QPushButton* m_closeButton = nullptr;
    WindowPointerType m_pointerType = BottomLeft;
    std::shared_ptr<Model::FontModel> m_fontModel;
};

} // namespace MsgGui
