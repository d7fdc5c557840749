// Language files: any text gives at least the game's number of texts, and
// the completed set is either refused as damaged or as long as the
// fallback, each missing text taken from it.
#include <QByteArray>
#include <algorithm>

#include "check.h"
#include "store/settings_files.h"
#include "store/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList texts = parse_language_texts(text, "\r\n");
    const qsizetype lines = split_text_views(text, "\r\n", text.size()).size();
    FUZZ_CHECK(texts.size() == std::max<qsizetype>(lines, LANGUAGE_TEXT_COUNT));

    // A stand-in for the built-in English texts (this build has no resources).
    static const QStringList fallback = [] {
        QStringList f;
        for (int i = 0; i < LANGUAGE_TEXT_COUNT; ++i) {
            f.append(QStringLiteral("text %1").arg(i));
        }
        return f;
    }();
    const auto completed = completed_language_texts(text, "\r\n", fallback);
    if (!completed) {
        FUZZ_CHECK(lines * 2 < fallback.size());
        return 0;
    }
    FUZZ_CHECK(completed->size() >= fallback.size());
    for (qsizetype i = lines; i < fallback.size(); ++i) {
        FUZZ_CHECK(completed->at(i) == fallback.at(i));
    }
    return 0;
}
