#pragma once

#include <QPushButton>

class CSelectPrimitiveWidget;

namespace gui {

// A button of the select-object panel; keys do nothing on it unless a subclass says so.
class Button : public QPushButton
{
public:
    Button(const QString& text, CSelectPrimitiveWidget* panel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    CSelectPrimitiveWidget* GetPanel() const { return m_panel; }

private:
    CSelectPrimitiveWidget* m_panel;
};

} // namespace gui
