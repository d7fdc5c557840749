// conf.inf: the main window's size and the level editor's state, read from
// any text; a size written back reads as the same size, and the editor's
// state survives its own write.
#include <QByteArray>

#include "check.h"
#include "editor/editor_state.h"
#include "store/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray separators("\r\n");

    const WindowConf conf = parse_window_conf(text, separators);
    if (conf.mode == WindowConf::Mode::Sized) {
        FUZZ_CHECK(conf.width >= 1 && conf.width <= 32767);
        FUZZ_CHECK(conf.height >= 1 && conf.height <= 32767);
    } else {
        FUZZ_CHECK(conf.width == 0 && conf.height == 0);
    }

    // The size the window writes on quitting over this text reads back.
    const int width = conf.mode == WindowConf::Mode::Sized ? conf.width : 640;
    const int height = conf.mode == WindowConf::Mode::Sized ? conf.height : 480;
    const QByteArray written = compose_window_conf(text, separators, false, width, height);
    const WindowConf again = parse_window_conf(written, separators);
    FUZZ_CHECK(again.mode == WindowConf::Mode::Sized);
    FUZZ_CHECK(again.width == width && again.height == height);
    const QByteArray maximised = compose_window_conf(text, separators, true, width, height);
    FUZZ_CHECK(parse_window_conf(maximised, separators).mode == WindowConf::Mode::Maximised);

    // The editor's state: what it reads, it writes back the same.
    if (const auto state = EditorState::read_conf(text)) {
        const QByteArray saved = state->conf_text();
        const auto reread = EditorState::read_conf(saved);
        FUZZ_CHECK(reread.has_value());
        // Lines may not hold a line break and read back through UTF-8, so a
        // text that was not valid UTF-8 compares after its first decoding.
        FUZZ_CHECK(reread->file == state->file);
        FUZZ_CHECK(reread->level == state->level);
        FUZZ_CHECK(reread->vertical_symmetry == state->vertical_symmetry);
        FUZZ_CHECK(reread->horizontal_symmetry == state->horizontal_symmetry);
        FUZZ_CHECK(parse_window_conf(saved, separators).mode == WindowConf::Mode::Maximised);
    }
    return 0;
}
