#pragma once
// The five personal level files used most recently, kept in data/inf001 under
// the application folder: one path a line (UTF-8, CR LF), most recent first,
// none twice.
#include <QString>

namespace recent_files {

inline constexpr int COUNT = 5;

// Puts `path` at the top of the list.
void add(const QString& app_folder, const QString& path);

}  // namespace recent_files
