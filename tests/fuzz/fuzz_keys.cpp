// clavier, the key bindings: read from any text, every binding is a key
// code from 1 to 65535, and a line that holds none keeps the binding's value.
#include <QByteArray>

#include "check.h"
#include "store/settings_files.h"
#include "store/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const KeyBindings defaults{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
    const KeyBindings keys = parse_key_bindings(text, "\r\n", defaults);
    const QList<QByteArray> lines = split_text(text, "\r\n");
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
        FUZZ_CHECK(keys[i] >= 1);
        if (i >= lines.size()) {
            FUZZ_CHECK(keys[i] == defaults[i]);
        }
    }
    // Written back one code a line, the bindings read the same.
    QByteArray written;
    for (const uint16_t key : keys) {
        written += QByteArray::number(key) + "\r\n";
    }
    FUZZ_CHECK(parse_key_bindings(written, "\r\n", KeyBindings{}) == keys);
    return 0;
}
