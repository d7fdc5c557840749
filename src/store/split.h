#pragma once
// The tokenizer of every data file and language file.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The maximal runs of the text that hold no character of `separateurs`, in
// order; empty pieces are dropped, so with CR LF as separators blank lines do
// not count and CR LF or a lone LF both end a line. With no separators the
// whole text is one piece (the empty text gives no piece).
QList<QByteArray> decouper(const QByteArray& texte, const QByteArray& separateurs);
QStringList decouper(const QString& texte, const QString& separateurs);

// The same pieces as views into `texte`, copying no byte, and only the first
// `nombre` of them (all when there are fewer): a reader that needs the lines
// at the head of a long text cuts only those. The views are valid while the
// text they point into lives unchanged.
QList<QByteArrayView> decouper_vues(QByteArrayView texte, QByteArrayView separateurs,
                                    qsizetype nombre);

// Piece number `rang` (from 0) of decouper(texte, separateurs) as a view into
// `texte`, found without cutting the pieces after it; the empty view when the
// text has fewer pieces.
QByteArrayView morceau_numero(QByteArrayView texte, QByteArrayView separateurs, qsizetype rang);
