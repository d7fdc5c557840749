#pragma once
// The data-file store: every data file of the game goes to and from the disk
// through lire_fichier() and ecrire_fichier(), whole, as one byte string.
//
// On disk a file holds exactly the transformed bytes of its text (encoding.h)
// and, for the score file, their 9-bit packing (compactage.h): no header, no
// terminator, no line-end translation. The store never interprets a text;
// each file's owner gives it its key (one per kind of file, the same for
// reading and writing) and checks the content itself.
//
// A write goes to a temporary file in the same folder that replaces the old
// file only once it is complete, so a failed or interrupted write leaves the
// old file as it was.
//
// The store needs no window: the messages it shows and its request to end
// the application go through ServicesStore, which the window layer installs.
// Without services the store is silent and ends nothing.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// One file for one store operation. The caller sets `chemin` and, if it wants
// the messages of a write, the four message texts.
class Save_Fichier {
public:
    explicit Save_Fichier(uint16_t cle) : cle(cle) {}

    uint16_t cle;
    QString chemin;
    QString texte_ok;
    QString titre_ok;
    QString texte_echec;
    QString titre_echec;
    // Set by a caller that tells the player itself when the write fails;
    // otherwise a failed silent write goes to ServicesStore::write_failed.
    bool reports_own_failure = false;
};

struct ServicesStore {
    enum class Style { Information, Avertissement };
    // A message box with a single OK button.
    std::function<void(const QString& texte, const QString& titre, Style style)> message;
    // Ends the application once the current handler has returned.
    std::function<void()> terminer;
    // Tells the player that the file at `path` could not be written, for
    // writes that show no messages of their own, so a setting or a score
    // is never lost without a word.
    std::function<void(const QString& path)> write_failed;
};

void installer_services_store(ServicesStore services);

// Writes `contenu` encoded with the file's key (then packed when `compacter`
// is set). With `montrer_messages` non-zero it shows the success message once
// the new file is in place, the failure message otherwise; with it zero a
// failure still goes to the services' write_failed unless the caller reports
// it itself. Returns whether the new file is in place.
bool ecrire_fichier(const Save_Fichier& fichier, const QByteArray& contenu,
                    uint16_t montrer_messages, bool compacter);

// The largest file of a kind the store reads, in bytes: level files 4 MB,
// the score file 1 MB, every settings and language file 256 KB.
qint64 read_limit(uint16_t cle);

// Returns the text of the file (unpacked when `decompacter` is set, decoded
// with the file's key when `decoder` is set), or the empty text when the file
// cannot be read or is larger than read_limit() of its key. In that case, with `signaler_erreur`
// non-zero, it shows the warning `texte_erreur` / `titre_erreur` and asks the application to end.
QByteArray lire_fichier(const Save_Fichier& fichier, uint16_t signaler_erreur,
                        const QString& texte_erreur, const QString& titre_erreur, bool decompacter,
                        bool decoder);
