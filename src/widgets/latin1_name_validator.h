#pragma once
// Accepts, as it is typed or pasted, only text that a Latin-1 file keeps as
// it is on one line of tab-separated fields: no character beyond U+00FF, no
// tab, line break or other control character. A refused key press leaves the
// field as it was, so the player sees at once that the letter is not taken.
#include <QValidator>

class Latin1NameValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

    static bool acceptable(QChar c);
};
