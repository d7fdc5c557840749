/*
 * Reads the built-in level text from the Qt resource once and returns those same bytes on every
 * call.
 */
#include "levels/builtin_levels.h"

#include <QFile>

namespace {

QByteArray read_resource() {
    QFile file(QStringLiteral(":/levels/builtin_levels.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

}  // namespace

const QByteArray& built_in_levels() {
    // Initialised on first call only, so a failed read stays empty for the whole run.
    static const QByteArray text = read_resource();
    return text;
}
