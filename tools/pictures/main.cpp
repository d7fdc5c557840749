// glouto_pictures OUTPUT_FOLDER [NAME ...]
// glouto_pictures --icons OUTPUT_FOLDER
// Draws every picture of the game and writes OUTPUT_FOLDER/<name>.png. When
// names are given (the build passes the list it embeds), the drawn set must
// match them exactly, so the list and the drawings cannot drift apart.
// Each file is written to a temporary name and renamed into place, so a
// reader never sees a half-written picture even when two builds run it.
// With --icons it writes the desktop icon instead: glouto.svg and
// glouto-<size>.png for each size of the icon theme.
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QSvgGenerator>
#include <cstdio>

#include "app_icon.h"
#include "items.h"
#include "panels.h"
#include "picture.h"
#include "sprite_sheets.h"
#include "tiles.h"

namespace {

bool write_icons(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (const int size : app_icon::SIZES) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            app_icon::draw(p, size);
        }
        const QString path = QDir(folder).filePath(QStringLiteral("glouto-%1.png").arg(size));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("glouto.svg"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(256, 256));
        svg.setViewBox(QRect(0, 0, 256, 256));
        svg.setTitle(QStringLiteral("Glouto 2005"));
        QPainter p(&svg);
        app_icon::draw(p, 256);
    }
    return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--icons")) {
        return write_icons(args.at(2)) ? 0 : 1;
    }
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
