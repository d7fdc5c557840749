#pragma once
// The picture tool draws every bitmap of the game in code and writes each one
// as <name>.png. Every drawing module appends its pictures to one list; the
// names are the resource names the game loads (":/images/<name>.png").
#include <QImage>
#include <QString>
#include <vector>

struct Picture {
    QString name;
    QImage image;
};

using Pictures = std::vector<Picture>;
