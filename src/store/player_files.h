#pragma once
// Where the player's own files live: the settings (conf.inf, inf002,
// clavier, synGame), the recent level files (inf001), the best scores
// (inf003) and the default folder of personal level sets.
//
// The game's shipped files (languages, music, help) are always read from
// the application folder. The player's files live in the application
// folder's data/ when the game may write there (a build folder of the user
// who built it), as they always did; otherwise (an installed game, or one
// built by another user) in $XDG_DATA_HOME/glouto/ (~/.local/share/glouto/),
// created on first use, with any player file the application folder ships
// copied there as its default.
#include <QString>

namespace player_files {

// The application folder of the game whose executable is in `exe_dir`:
// that folder when it holds data/ (a build folder), else the installed
// share/glouto/ beside bin/. Ends in '/'.
QString application_folder(const QString& exe_dir);

// Whether `app_folder` is an installed copy (.../share/glouto/).
bool installed(const QString& app_folder);

// The folder ending in '/', chosen once per application folder.
QString folder(const QString& app_folder);

// The path of the player file `name` ("conf.inf", "personals levels", ...).
QString path(const QString& app_folder, const QString& name);

// Whether the player's files are in the application folder's data/.
bool in_app_folder(const QString& app_folder);

// Removes what an interrupted write of a player file left behind: the
// store writes "<file>.XXXXXX" (six letters or digits) beside the file and
// renames it over the file once complete. Only such names next to the
// player files are touched. Returns how many were removed.
int remove_leftovers(const QString& app_folder);

// Forgets the choices made, so the next call looks again (tests).
void reset();

}  // namespace player_files
