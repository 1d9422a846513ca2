#pragma once

#include <QIntValidator>
#include <QRegularExpression>

namespace Validator {

// "QmlIntValidator": unsigned whole numbers within a range; `state` is the verdict on the text
// the field shows.
class Int : public QIntValidator
{
    Q_OBJECT
    Q_PROPERTY(int bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(int top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(ValidatorStates state READ state WRITE setState NOTIFY stateChanged)
public:
    enum ValidatorStates { State_Invalid = 0, State_Intermediate = 1, State_Acceptable = 2 };
    Q_ENUM(ValidatorStates)

    explicit Int(QObject* parent = nullptr);

    int MaximumLength() const { return m_maxLength; }

signals:
    void topChanged();
    void bottomChanged();
    void stateChanged();

public slots:
    int top() const { return m_inner.top(); }
    int bottom() const { return m_inner.bottom(); }
    ValidatorStates state() const { return m_state; }
    void setTop(int value);
    void setBottom(int value);
    void setState(ValidatorStates state);
    QValidator::State validate(QString& input, int& pos) const override;

private:
    QValidator::State RangeVerdict(const QString& input) const;
    void UpdateMaximumLength();

    // Holds the bounds; the verdict on them is our own (see RangeVerdict).
    QIntValidator m_inner;
    QRegularExpression m_pattern;
    int m_maxLength = 0;
    mutable ValidatorStates m_state = State_Invalid;
};

} // namespace Validator
