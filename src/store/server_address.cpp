#include "store/server_address.h"

#include <QUrl>

#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"

QString lire_serveur(const QString& dossier) {
    Save_Fichier fichier(CLE_SERVEUR);
    fichier.chemin = player_files::path(dossier, QStringLiteral("synGame"));
    return QString::fromLatin1(lire_fichier(fichier, 0, QString(), QString(), false, true))
        .trimmed();
}

QString adresse_site(const QString& hote) {
    if (hote.isEmpty()) {
        return QString();
    }
    // The host may carry a port ("jeux.example.org:8080"), nothing else: no
    // user, path, query or fragment may slip in through the file.
    const QUrl url(QStringLiteral("http://") + hote + QLatin1Char('/'), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.path() != QLatin1String("/") || url.hasQuery() || url.hasFragment()) {
        return QString();
    }
    return url.toString(QUrl::FullyEncoded);
}
