// HTML of the score sheet, the home page and the 404 page.
#include "pages.h"

#include <algorithm>
#include <optional>

namespace {

enum Text {
    kTitle,
    kSheet,
    kBest,
    kPlace,
    kName,
    kScore,
    kDate,
    kModeBeginner,
    kModeNormal,
    kModeDifficult,
    kNotFound,
    kNoScore,
    kHome,
    kTextCount
};

// One column per language, in the order of PageLanguage.
const char* const kTexts[kTextCount][3] = {
    {"Glouto 2005 - meilleurs scores", "Glouto 2005 - best scores", "Glouto 2005 - Bestenliste"},
    {"Feuille de scores", "Score sheet", "Punkteliste"},
    {"Meilleurs scores de tous les joueurs", "Best scores of all players",
     "Die besten Ergebnisse aller Spieler"},
    {"Place", "Place", "Platz"},
    {"Nom", "Name", "Name"},
    {"Score", "Score", "Punkte"},
    {"Date", "Date", "Datum"},
    {"Débutant", "Beginner", "Anfänger"},
    {"Normal", "Normal", "Normal"},
    {"Difficile", "Difficult", "Schwer"},
    {"Cette feuille de scores n'existe pas.", "There is no such score sheet.",
     "Diese Punkteliste gibt es nicht."},
    {"Aucun score.", "No score yet.", "Noch keine Ergebnisse."},
    {"Accueil", "Home", "Startseite"},
};

QString text(Text t, PageLanguage language) {
    return QString::fromUtf8(kTexts[t][int(language)]);
}

QString modeName(int mode, PageLanguage language) {
    return text(Text(kModeBeginner + std::clamp(mode, 0, 2)), language);
}

const char* langCode(PageLanguage language) {
    switch (language) {
        case PageLanguage::French:
            return "fr";
        case PageLanguage::German:
            return "de";
        case PageLanguage::English:
            break;
    }
    return "en";
}

QString dateText(const QDate& date, PageLanguage language) {
    return date.toString(language == PageLanguage::English ? QStringLiteral("yyyy-MM-dd")
                                                           : QStringLiteral("dd.MM.yyyy"));
}

QString table(const QList<StoredEntry>& entries, PageLanguage language) {
    if (entries.isEmpty()) {
        return QStringLiteral("<p>") + escapeHtml(text(kNoScore, language)) +
               QStringLiteral("</p>\n");
    }
    QString html = QStringLiteral("<table>\n<tr><th>") + escapeHtml(text(kPlace, language)) +
                   QStringLiteral("</th><th>") + escapeHtml(text(kName, language)) +
                   QStringLiteral("</th><th>") + escapeHtml(text(kScore, language)) +
                   QStringLiteral("</th><th>") + escapeHtml(text(kDate, language)) +
                   QStringLiteral("</th></tr>\n");
    for (const StoredEntry& e : entries) {
        html += QStringLiteral("<tr><td>") + escapeHtml(QString::number(e.place)) +
                QStringLiteral("</td><td class=\"name\">") + escapeHtml(e.name) +
                QStringLiteral("</td><td>") + escapeHtml(QString::number(e.score)) +
                QStringLiteral("</td><td>") + escapeHtml(dateText(e.date, language)) +
                QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QByteArray page(const QString& heading, const QString& body, PageLanguage language) {
    const QString title = text(kTitle, language);
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + QString::fromLatin1(langCode(language)) +
        QStringLiteral("\">\n<head><meta charset=\"utf-8\"><title>") + escapeHtml(title) +
        QStringLiteral(
            "</title>\n<style>body{font-family:sans-serif;background:#000;"
            "color:#fff}table{border-collapse:collapse;margin:1em}"
            "td,th{padding:.2em .8em;border-bottom:1px solid #444}"
            "a{color:#fe8}</style></head>\n<body>\n<h1>") +
        escapeHtml(heading) + QStringLiteral("</h1>\n") + body +
        QStringLiteral("<p><a href=\"/\">") + escapeHtml(text(kHome, language)) +
        QStringLiteral("</a></p>\n</body>\n</html>\n");
    return html.toUtf8();
}

}  // namespace

PageLanguage languageFor(const QByteArray& acceptLanguage) {
    struct Choice {
        double q;
        PageLanguage language;
    };
    std::optional<Choice> chosen;
    for (const QByteArray& part : acceptLanguage.split(',')) {
        const QList<QByteArray> pieces = part.split(';');
        const QByteArray tag = pieces.first().trimmed().toLower().left(2);
        double q = 1.0;
        for (const QByteArray& p : pieces.mid(1)) {
            const QByteArray param = p.trimmed();
            if (param.startsWith("q=")) {
                bool ok = false;
                q = param.mid(2).toDouble(&ok);
                if (!ok) {
                    q = 0;
                }
            }
        }
        PageLanguage language;
        if (tag == "fr") {
            language = PageLanguage::French;
        } else if (tag == "de") {
            language = PageLanguage::German;
        } else if (tag == "en") {
            language = PageLanguage::English;
        } else {
            continue;
        }
        if (q > 0 && (!chosen || q > chosen->q)) {
            chosen = Choice{q, language};
        }
    }
    return chosen ? chosen->language : PageLanguage::English;
}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&#39;");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QChar(0x2400 + c.unicode());
                } else if (c.unicode() == 0x7F) {
                    out += QChar(0x2421);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

QByteArray sheetPage(const StoredSheet& sheet, const QList<StoredEntry>& best,
                     PageLanguage language) {
    const QString mode = modeName(sheet.mode, language);
    QString body = QStringLiteral("<h2>") + escapeHtml(text(kSheet, language)) +
                   QStringLiteral(" ") + escapeHtml(sheet.id) + QStringLiteral(" - ") +
                   escapeHtml(mode) + QStringLiteral("</h2>\n<div id=\"sheet\">\n") +
                   table(sheet.entries, language) + QStringLiteral("</div>\n<h2>") +
                   escapeHtml(text(kBest, language)) + QStringLiteral(" - ") + escapeHtml(mode) +
                   QStringLiteral("</h2>\n<div id=\"best\">\n") + table(best, language) +
                   QStringLiteral("</div>\n");
    return page(text(kTitle, language), body, language);
}

QByteArray homePage(const QList<QList<StoredEntry>>& bestByMode, PageLanguage language) {
    QString body;
    for (qsizetype mode = 0; mode < bestByMode.size(); ++mode) {
        body += QStringLiteral("<h2>") + escapeHtml(modeName(int(mode), language)) +
                QStringLiteral("</h2>\n") + table(bestByMode[mode], language);
    }
    return page(text(kTitle, language), body, language);
}

QByteArray notFoundPage(PageLanguage language) {
    return page(
        text(kTitle, language),
        QStringLiteral("<p>") + escapeHtml(text(kNotFound, language)) + QStringLiteral("</p>\n"),
        language);
}
