#pragma once
// The tokenizer of every data file and language file.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The maximal runs of the text that hold no character of `separators`, in
// order; empty pieces are dropped, so with CR LF as separators blank lines do
// not count and CR LF or a lone LF both end a line. With no separators the
// whole text is one piece (the empty text gives no piece).
QList<QByteArray> split_text(const QByteArray& text, const QByteArray& separators);
QStringList split_text(const QString& text, const QString& separators);

// The same pieces as views into `text`, copying no byte, and only the first
// `count` of them (all when there are fewer): a reader that needs the lines
// at the head of a long text cuts only those. The views are valid while the
// text they point into lives unchanged.
QList<QByteArrayView> split_text_views(QByteArrayView text, QByteArrayView separators,
                                       qsizetype count);

// Piece number `index` (from 0) of split_text(text, separators) as a view into
// `text`, found without cutting the pieces after it; the empty view when the
// text has fewer pieces.
QByteArrayView piece_at(QByteArrayView text, QByteArrayView separators, qsizetype index);
