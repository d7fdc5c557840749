// glouto_pictures OUTPUT_FOLDER [NAME ...]
// Draws every picture of the game and writes OUTPUT_FOLDER/<name>.png. When
// names are given (the build passes the list it embeds), the drawn set must
// match them exactly, so the list and the drawings cannot drift apart.
// Each file is written to a temporary name and renamed into place, so a
// reader never sees a half-written picture even when two builds run it.
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <cstdio>

#include "items.h"
#include "panels.h"
#include "picture.h"
#include "sprite_sheets.h"
#include "tiles.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: glouto_pictures OUTPUT_FOLDER [NAME ...]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const QStringList expected = args.mid(2);

    Pictures pictures;
    tiles::add(pictures);
    sprite_sheets::add(pictures);
    items::add(pictures);
    panels::add(pictures);

    QSet<QString> drawn;
    for (const Picture& picture : pictures) {
        if (drawn.contains(picture.name)) {
            std::fprintf(stderr, "picture drawn twice: %s\n", qPrintable(picture.name));
            return 1;
        }
        drawn.insert(picture.name);
    }
    if (!expected.isEmpty()) {
        const QSet<QString> wanted(expected.begin(), expected.end());
        QStringList missing = (wanted - drawn).values();
        QStringList extra = (drawn - wanted).values();
        missing.sort();
        extra.sort();
        for (const QString& name : missing) {
            std::fprintf(stderr, "listed but not drawn: %s\n", qPrintable(name));
        }
        for (const QString& name : extra) {
            std::fprintf(stderr, "drawn but not listed: %s\n", qPrintable(name));
        }
        const bool same = missing.isEmpty() && extra.isEmpty();
        if (!same) {
            return 1;
        }
    }

    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const Picture& picture : pictures) {
        const QString path = QDir(folder).filePath(picture.name + ".png");
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.image.save(&file, "PNG") ||
            !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
