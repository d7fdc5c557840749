// inf001, the recent level files: the list read from any text, and the list
// written after adding a path holds that path first, at most five paths,
// none twice.
#include <QByteArray>
#include <QList>
#include <QSet>

#include "check.h"
#include "store/recent_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList read = recent_files::paths(text);
    for (const QString& path : read) {
        FUZZ_CHECK(!path.isEmpty());
    }

    const QString added = QStringLiteral("/home/player/levels/mine.niv");
    const QByteArray written = recent_files::compose(text, added);
    FUZZ_CHECK(written.endsWith("\r\n"));
    const QStringList list = recent_files::paths(written);
    FUZZ_CHECK(!list.isEmpty() && list.size() <= recent_files::COUNT);
    FUZZ_CHECK(list.first() == added);
    // None twice, as bytes: two lines that are not UTF-8 may both read as
    // U+FFFD, but the game only ever writes paths it got as text.
    const QList<QByteArray> lines = written.split('\n');
    FUZZ_CHECK(QSet<QByteArray>(lines.begin(), lines.end()).size() == lines.size());
    // Writing the same path again changes nothing.
    FUZZ_CHECK(recent_files::compose(written, added) == written);
    return 0;
}
