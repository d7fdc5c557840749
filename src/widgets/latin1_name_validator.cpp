#include "widgets/latin1_name_validator.h"

bool Latin1NameValidator::acceptable(QChar c) {
    const char16_t u = c.unicode();
    // C0 controls, DEL and the C1 controls have no place in a name.
    return u >= 0x20 && u <= 0xFF && !(u >= 0x7F && u <= 0x9F);
}

QValidator::State Latin1NameValidator::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!acceptable(c)) {
            return Invalid;
        }
    }
    return Acceptable;
}
