#pragma once
// The tokenizer of every data file and language file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The maximal runs of the text that hold no character of `separateurs`, in
// order; empty pieces are dropped, so with CR LF as separators blank lines do
// not count and CR LF or a lone LF both end a line. With no separators the
// whole text is one piece (the empty text gives no piece).
QList<QByteArray> decouper(const QByteArray& texte, const QByteArray& separateurs);
QStringList decouper(const QString& texte, const QString& separateurs);
