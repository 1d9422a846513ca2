#pragma once

#include "gui/qml/baseqmlform.h"

namespace GraphGui {

// The chart's error box: a text, a title and a link to the client support service.
class FormMessage : public Gui::BaseQmlForm
{
    Q_OBJECT
public:
    FormMessage(int status, const QString& text, const QString& title, const QString& supportLabel,
        const QString& supportLink, const QString& buttonText, QWidget* parent = nullptr);

    QString GetText() const { return m_text; }
    QString GetTitle() const { return m_title; }

public slots:
    void CloseForm();
    bool OpenLink(const QString& link);

private:
    QString m_text;
    QString m_title;
};

} // namespace GraphGui
