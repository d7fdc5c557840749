#include "levels/builtin_levels.h"

#include <QFile>

namespace {

QByteArray lire_ressource() {
    QFile fichier(QStringLiteral(":/levels/builtin_levels.txt"));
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
