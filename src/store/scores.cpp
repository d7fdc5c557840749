#include "store/scores.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include "store/file_keys.h"
#include "store/bit_packing.h"
#include "store/split.h"
#include "store/encoding.h"

namespace {

const QByteArray CRLF("\r\n");
constexpr char LIBRE[] = "-";
// The first line of every submission: tells the server which game speaks.
constexpr char BANNIERE[] = "GLOUTO2005 SCORES 1.1";
constexpr int TAILLE_REPONSE = 100;
constexpr int TAILLE_IDENTIFIANT = 15;

// Where the line's text starts and ends once blanks and control characters
// are left out at either end.
struct Bornes {
    qsizetype debut;
    qsizetype taille;
};
Bornes bornes_propres(QByteArrayView ligne) {
    qsizetype debut = 0;
    qsizetype fin = ligne.size();
    while (debut < fin && static_cast<uint8_t>(ligne[debut]) <= ' ') {
        ++debut;
    }
    while (fin > debut && static_cast<uint8_t>(ligne[fin - 1]) <= ' ') {
        --fin;
    }
    return {debut, fin - debut};
}

QByteArrayView vue_propre(QByteArrayView ligne) {
    const Bornes b = bornes_propres(ligne);
    return ligne.sliced(b.debut, b.taille);
}

bool vue_libre(QByteArrayView ligne) {
    const QByteArrayView propre = vue_propre(ligne);
    return propre.isEmpty() || propre == QByteArrayView(LIBRE);
}

EntreeScore entree_de(QByteArrayView ligne) {
    EntreeScore entree;
    if (vue_libre(ligne)) {
        return entree;
    }
    const QByteArrayView propre = vue_propre(ligne);
    entree.libre = false;
    entree.nom = morceau_numero(propre, "\t", 0).toByteArray();
    entree.score = morceau_numero(propre, "\t", 1).toByteArray();
    return entree;
}

int32_t score_de(QByteArrayView ligne) {
    bool ok = false;
    const int32_t valeur = entree_de(ligne).score.toInt(&ok);
    return ok ? valeur : 0;
}

// Lines 0 to `derniere` of a block at most, as views into it: a query of one
// place or one mode cuts and copies only the head of the text, however long
// the text is.
QList<QByteArrayView> lignes_jusqua(const QByteArray& texte, int derniere) {
    return decouper_vues(texte, CRLF, qsizetype(derniere) + 1);
}

}  // namespace

QByteArray entete_scores() {
    return QByteArrayLiteral("Meilleurs scores - Glouto 2005 - les dix meilleurs de chaque mode");
}

QList<QByteArray> lignes_bloc(const QByteArray& texte) {
    return decouper(texte, CRLF);
}

QByteArray nettoyer_ligne(const QByteArray& ligne) {
    const Bornes b = bornes_propres(ligne);
    return ligne.mid(b.debut, b.taille);
}

bool place_libre(const QByteArray& ligne) {
    return vue_libre(ligne);
}

EntreeScore lire_entree(const QByteArray& ligne) {
    return entree_de(ligne);
}

EntreeScore entree_place(const QByteArray& bloc, int mode, int place) {
    return entree_de(morceau_numero(bloc, CRLF, ligne_place(mode, place)));
}

int rang_pour_score(const QByteArray& bloc, int mode, int32_t score) {
    if (bloc.isEmpty()) {
        return 1;
    }
    const QList<QByteArrayView> lignes = lignes_jusqua(bloc, ligne_place(mode, NB_PLACES));
    for (int p = 1; p <= NB_PLACES; ++p) {
        const QByteArrayView ligne = lignes.value(ligne_place(mode, p));
        if (vue_libre(ligne) || score_de(ligne) < score) {
            return p;
        }
    }
    return 0;
}

QByteArray ligne_entree(const QByteArray& nom, const QByteArray& score, const QDate& date) {
    QByteArray propre = nom;
    for (char& c : propre) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return propre + '\t' + score + '\t' + date.toString(QStringLiteral("ddMMyyyy")).toLatin1();
}

QByteArray composer_bloc_scores(const QByteArray& ancien, int ligne_cible, const QByteArray& entree,
                                int mode_efface) {
    const QList<QByteArrayView> anciennes = lignes_jusqua(ancien, LIGNES_BLOC_SCORES - 1);
    QByteArray bloc = anciennes.isEmpty() ? entete_scores() : anciennes.first().toByteArray();
    bloc += CRLF;
    int c = 1;
    int mode = 0;
    bool insere = false;
    for (int i = 1; i < LIGNES_BLOC_SCORES; ++i) {
        if (i == ligne_cible) {
            bloc += entree;
            insere = true;
        } else {
            const QByteArrayView copie = anciennes.value(c);
            bloc.append(!anciennes.isEmpty() && mode != mode_efface && !copie.isEmpty()
                            ? copie
                            : QByteArrayView(LIBRE));
            c += 1;
        }
        bloc += CRLF;
        if (i % NB_PLACES == 0) {
            mode += 1;
            if (insere) {
                insere = false;
                c += 1;
            }
        }
    }
    return bloc;
}

FichierScores separer_fichier_niveaux(const QByteArray& texte) {
    FichierScores fichier;
    const QList<QByteArrayView> lignes = decouper_vues(texte, CRLF, texte.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QByteArray& partie = i < LIGNES_BLOC_SCORES ? fichier.bloc : fichier.reste;
        partie.append(lignes[i]);
        partie += CRLF;
    }
    return fichier;
}

QByteArray entrees_a_envoyer(const QByteArray& bloc, int mode, int& nombre) {
    nombre = 0;
    QByteArray entrees;
    const QList<QByteArrayView> lignes = lignes_jusqua(bloc, ligne_place(mode, NB_PLACES));
    const int base = ligne_place(mode, 1);
    for (int i = base; i < base + NB_PLACES && i < lignes.size(); ++i) {
        if (!vue_libre(lignes[i])) {
            entrees.append(lignes[i]);
            entrees += '\n';
            nombre += 1;
        }
    }
    return entrees;
}

QByteArray charge_utile_scores(int mode, const QByteArray& identifiant, const QByteArray& entrees) {
    return QByteArray(BANNIERE) + '\n' + QByteArray::number(mode) + '\n' + identifiant + '\n' +
           entrees + "#END";
}

QByteArray echapper_octets(const QByteArray& octets) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    QByteArray sortie;
    sortie.reserve(octets.size() * 2);
    for (const char c : octets) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 128 || b == ' ' || b == '*' || b == '#' || b == '%' || b == '<' || b == '>') {
            sortie += '%';
            sortie += HEX[b >> 4];
            sortie += HEX[b & 0x0F];
        } else {
            sortie += c;
        }
    }
    return sortie;
}

QByteArray corps_envoi_scores(const QByteArray& charge_utile) {
    return QByteArrayLiteral("synGame=") +
           echapper_octets(compacter_bits(encoding(CLE_SCORES).encode(charge_utile)));
}

ReponseEnvoi analyser_reponse_envoi(const QByteArray& reponse) {
    const QByteArray debut = reponse.left(TAILLE_REPONSE);
    ReponseEnvoi r;
    if (debut.isEmpty()) {
        r.genre = ReponseEnvoi::Genre::Vide;
    } else if (debut.startsWith('#')) {
        r.genre = ReponseEnvoi::Genre::Refus;
    } else {
        r.genre = ReponseEnvoi::Genre::Identifiant;
        r.identifiant = debut.left(TAILLE_IDENTIFIANT);
    }
    return r;
}

QByteArray identifiant_installation(const QString& dossier_appli) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QSysInfo::machineUniqueId());
    hash.addData(dossier_appli.toUtf8());
    return hash.result().toHex().left(16);
}

QByteArray banniere_scores() {
    return QByteArray(BANNIERE);
}
