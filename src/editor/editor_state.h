#pragma once
// The editor's state between runs, kept in data/conf.inf: the file edited,
// the level shown and the two symmetry choices on the first four lines, then
// the main window's size, written "100%" and "0" by the editor (the main
// window rewrites those two lines when it closes). Every line ends with LF.
#include <QByteArray>
#include <QString>
#include <optional>

struct EditorState {
    QString file;
    QString level = QStringLiteral("1");
    QString vertical_symmetry = QStringLiteral("1");
    QString horizontal_symmetry = QStringLiteral("1");

    QByteArray conf_text() const;
    // The state in the first four lines of a conf.inf text; none when the
    // text is empty or holds only the main window's two lines.
    static std::optional<EditorState> read_conf(const QByteArray& text);
};
