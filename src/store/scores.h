#pragma once
// The high-score block and the text of an online score submission, apart
// from any window.
//
// A score block is 31 lines, CR LF between them (readers cut at any CR or LF
// and drop empty lines):
//   line 0         header, kept as it is on every rewrite, never checked
//   lines 1-10     mode 0 (beginner), places 1 to 10
//   lines 11-20    mode 1 (normal)
//   lines 21-30    mode 2 (difficult)
// The line of place p of mode m is m * 10 + p. An entry line is "-" for a
// free place, or name TAB score TAB date ("ddmmyyyy"), the score in plain
// decimal. Readers trim blanks and control characters at both ends before
// comparing a line with "-".
//
// The built-in level set keeps its block alone in data/inf003 (packed); a
// personal level set keeps it as the first 31 lines of its own level file,
// the levels following from line 31 on.
//
// Lines missing from a damaged block count as free places; an entry whose
// score field is not a number counts as a score of 0.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

inline constexpr int NB_PLACES = 10;
inline constexpr int NB_MODES = 3;
inline constexpr int LIGNES_BLOC_SCORES = 1 + NB_MODES * NB_PLACES;

// The header of a block written where there was none.
QByteArray entete_scores();

constexpr int ligne_place(int mode, int place) {
    return mode * NB_PLACES + place;
}

// The lines of a block (or of a whole level file), empty lines dropped.
QList<QByteArray> lignes_bloc(const QByteArray& texte);

// The line without blanks and control characters at either end.
QByteArray nettoyer_ligne(const QByteArray& ligne);
bool place_libre(const QByteArray& ligne);

struct EntreeScore {
    bool libre = true;
    QByteArray nom;
    QByteArray score;  // as stored
};
EntreeScore lire_entree(const QByteArray& ligne);
EntreeScore entree_place(const QByteArray& bloc, int mode, int place);

// The place (1 to 10) that `score` earns in `mode`: the first free place or
// the first whose score is strictly lower. 0 when it earns none. An empty
// block (no table yet) gives place 1.
int rang_pour_score(const QByteArray& bloc, int mode, int32_t score);

// "name TAB score TAB ddmmyyyy". Tabs and line breaks in the name become
// blanks so the entry stays one line of three fields.
QByteArray ligne_entree(const QByteArray& nom, const QByteArray& score, const QDate& date);

// The new block after an entry or a reset.
//  ligne_cible  1 to 30: `entree` is written there, the entries of that
//               mode below it move down one place and the mode's old tenth
//               entry is dropped; 0: nothing inserted.
//  mode_efface  0 to 2: every place of that mode becomes "-"; -1: none.
// The other lines are copied from `ancien`; an empty `ancien` gives free
// places and the header of entete_scores().
QByteArray composer_bloc_scores(const QByteArray& ancien, int ligne_cible, const QByteArray& entree,
                                int mode_efface);

// A personal level file's text cut into its score block (lines 0 to 30) and
// the rest (lines 31 on), each line followed by CR LF.
struct FichierScores {
    QByteArray bloc;
    QByteArray reste;
};
FichierScores separer_fichier_niveaux(const QByteArray& texte);

// ---- Online submission ------------------------------------------------------
// The taken entries of `mode`, untrimmed, each followed by LF, and their count.
QByteArray entrees_a_envoyer(const QByteArray& bloc, int mode, int& nombre);

// banner LF mode LF identifier LF entries "#END".
QByteArray charge_utile_scores(int mode, const QByteArray& identifiant, const QByteArray& entrees);

// A space, '*', '#', '%', '<', '>' and every byte of 128 or more become "%XX"
// (upper-case hexadecimal); all other bytes are kept as they are.
QByteArray echapper_octets(const QByteArray& octets);

// "synGame=" and the payload encoded with the score file's key, packed and
// escaped: the body of the submission request.
QByteArray corps_envoi_scores(const QByteArray& charge_utile);

// What the server's answer (its first 100 bytes at most) means.
struct ReponseEnvoi {
    enum class Genre { Vide, Refus, Identifiant };
    Genre genre = Genre::Vide;
    QByteArray identifiant;  // the score sheet's: 15 characters at most
};
ReponseEnvoi analyser_reponse_envoi(const QByteArray& reponse);

// A stable identifier of this installation (this machine and application
// folder) that reveals neither: 16 hexadecimal digits of a hash.
QByteArray identifiant_installation(const QString& dossier_appli);

// The first line of every submission; the game server checks it.
QByteArray banniere_scores();
