// Settings in memory, the language texts and the window size.
#include <QGuiApplication>
#include <QScreen>

#include "main/main.h"

// Mode "dossier" keeps every '/'-separated piece but the last, each followed by '/', plus a
// leading '/': "/a/b/c.txt" gives "/a/b/", "a//b" gives "a/". Mode "fichier" gives the last piece
// ("c.txt"), or empty for an empty path. Any other mode returns an error text.
QString TForm1::extraire_chemin(const QString& chemin, const QString& mode) const {
    const QStringList morceaux = chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (mode == QLatin1String("dossier")) {
        QString dossier = chemin.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
        for (int i = 0; i + 1 < morceaux.size(); ++i) {
            dossier += morceaux[i] + QLatin1Char('/');
        }
        return dossier;
    }
    if (mode == QLatin1String("fichier")) {
        return morceaux.isEmpty() ? QString() : morceaux.last();
    }
    return QStringLiteral("Erreur dans le paramètre \"type\" de la fonction.");
}

void TForm1::lire_options() {}

void TForm1::charger_langue() {}

void TForm1::appliquer_textes() {}

void TForm1::lire_conf_fenetre() {
    resize(752, 584);
    // With no primary screen, the window keeps its size but is not moved.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        move((zone.width() - width()) / 2, (zone.height() - height()) / 2);
    }
}

void TForm1::ecrire_conf_fenetre() {}

// The same eight codes as TOUCHES_DEFAUT.
void TForm1::lire_clavier() { touches = {4114, 4115, 4116, 4117, 4100, 32, 1, 2}; }
