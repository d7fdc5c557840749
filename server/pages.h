#pragma once
// The server's HTML pages, in French, English or German.
//
// Every text that comes from the database or the request reaches a page
// through escapeHtml() and nowhere else: the page builders take plain texts
// and escape them themselves.
#include <QByteArray>
#include <QList>
#include <QString>

#include "score_store.h"

enum class PageLanguage { French, English, German };

// The first of FR, EN, DE named in an Accept-Language header, by order of
// preference (q values); English when none is.
PageLanguage languageFor(const QByteArray& acceptLanguage);

// '&', '<', '>', '"' and '\'' become entities; control characters (which a
// page cannot show) become their visible Unicode pictures (U+2400 + code).
QString escapeHtml(const QString& text);

QByteArray sheetPage(const StoredSheet& sheet, const QList<StoredEntry>& best,
                     PageLanguage language);
// The best scores of each of the three modes.
QByteArray homePage(const QList<QList<StoredEntry>>& bestByMode, PageLanguage language);
QByteArray notFoundPage(PageLanguage language);
