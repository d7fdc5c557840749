/*
 * Reads the built-in level resource once, on first call, and returns those same bytes every time;
 * they are empty if the read fails.
 */
#include "levels/niveaux_integres.h"

#include <QFile>

namespace {

QByteArray lire_ressource() {
    QFile fichier(QStringLiteral(":/levels/niveaux_integres.txt"));
    if (!fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    return fichier.readAll();
}

}  // namespace

const QByteArray& niveaux_integres() {
    static const QByteArray texte = lire_ressource();
    return texte;
}
