/*
 * Writes and reads conf.inf lines; conf_text always ends with the two window lines, and read_conf
 * takes only the first four.
 */
#include "editor/editor_state.h"

#include "store/split.h"

QByteArray EditorState::conf_text() const {
    QByteArray text;
    for (const QString& line : {file, level, vertical_symmetry, horizontal_symmetry}) {
        text += line.toUtf8() + '\n';
    }
    return text + "100%\n0\n";
}

std::optional<EditorState> EditorState::read_conf(const QByteArray& text) {
    const QList<QByteArray> lines = split_text(text, QByteArrayLiteral("\r\n"));
    // Fewer than four lines means no editor state, so callers keep their defaults.
    if (lines.size() < 4) {
        return std::nullopt;
    }
    EditorState state;
    state.file = QString::fromUtf8(lines[0]);
    state.level = QString::fromUtf8(lines[1]);
    state.vertical_symmetry = QString::fromUtf8(lines[2]);
    state.horizontal_symmetry = QString::fromUtf8(lines[3]);
    return state;
}
