#include "store/server_address.h"

#include <QUrl>

#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"

QString read_server(const QString& folder) {
    DataStore file(FILE_KEY_SERVER);
    file.path = player_files::path(folder, QStringLiteral("synGame"));
    return QString::fromLatin1(read_data_file(file, 0, QString(), QString(), false, true))
        .trimmed();
}

QString site_address(const QString& host) {
    if (host.isEmpty()) {
        return QString();
    }
    // The host may carry a port ("jeux.example.org:8080"), nothing else: no
    // user, path, query or fragment may slip in through the file.
    const QUrl url(QStringLiteral("http://") + host + QLatin1Char('/'), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.path() != QLatin1String("/") || url.hasQuery() || url.hasFragment()) {
        return QString();
    }
    return url.toString(QUrl::FullyEncoded);
}
