#pragma once
// Tells the desktop that ".niv" files open with the game, the freedesktop
// way: a MIME type of our own (glob *.niv) in
// $XDG_DATA_HOME/mime/packages/glouto-niv.xml and a desktop entry
// $XDG_DATA_HOME/applications/glouto.desktop that runs the game with the
// file as its argument. A file is written only when its content changes;
// then update-mime-database / update-desktop-database refresh the caches
// when they are installed. Failures are silent.
#include <QString>

namespace file_association {

inline constexpr char kMimeType[] = "application/x-glouto-level";

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
QString dataHome();

QByteArray mimePackage(const QString& comment);
QByteArray desktopEntry(const QString& executable, const QString& comment);

// Writes both files under `dataHome`; returns how many files were
// (re)written.
int registerLevelType(const QString& dataHome, const QString& executable, const QString& comment);

}  // namespace file_association
