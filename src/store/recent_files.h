#pragma once
// The five personal level files used most recently, kept in data/inf001 under
// the application folder: one path a line (UTF-8, CR LF), most recent first,
// none twice.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace recent_files {

inline constexpr int COUNT = 5;

// Puts `path` at the top of the list.
void add(const QString& app_folder, const QString& path);

// The paths of an inf001 text, in order (empty lines dropped); the caller
// keeps the first COUNT that name an existing file.
QStringList paths(const QByteArray& text);

// The inf001 text after `path` is put at the top of the list held by `old`:
// at most COUNT lines, each ended by CR LF, none twice.
QByteArray compose(const QByteArray& old, const QString& path);

}  // namespace recent_files
