#include "store/settings_files.h"

#include <QFile>
#include <QList>
#include <QLocale>
#include <optional>
#include <utility>

#include "store/split.h"

namespace {

// A plain decimal integer from `min` to `max`, spaces around it allowed.
std::optional<int> nombre(const QByteArray& ligne, int min, int max) {
    bool ok = false;
    const int valeur = ligne.trimmed().toInt(&ok, 10);
    if (!ok || valeur < min || valeur > max) {
        return std::nullopt;
    }
    return valeur;
}

std::function<QString()>& source_nom_langue() {
    static std::function<QString()> source;
    return source;
}

constexpr char PLEIN_ECRAN[] = "100%";
// Sizes are kept in 16 bits.
constexpr int TAILLE_MAX = 32767;

}  // namespace

Options analyser_options(const QByteArray& texte, const QByteArray& separateurs, Options options) {
    const QList<QByteArray> lignes = decouper(texte, separateurs);
    if (lignes.size() > 0) {
        const QString code = QString::fromLatin1(lignes[0].trimmed()).toUpper();
        if (code == QLatin1String("FR") || code == QLatin1String("EN") ||
            code == QLatin1String("DE")) {
            options.code_langue = code;
        }
    }
    if (lignes.size() > 1) {
        if (const auto d = nombre(lignes[1], 0, 2)) {
            options.difficulte = QString::number(*d);
        }
    }
    if (lignes.size() > 2) {
        if (const auto p = nombre(lignes[2], 0, VITESSE_MAX)) {
            options.delai_jeu = delai_de_vitesse(*p);
        }
    }
    if (lignes.size() > 3) {
        if (const auto s = nombre(lignes[3], 0, 1)) {
            options.choix_sons = static_cast<uint16_t>(*s);
        }
    }
    return options;
}

QString code_langue_par_defaut(const QString& nom_natif) {
    const auto est = [&nom_natif](const char* nom) {
        return nom_natif.compare(QString::fromUtf8(nom), Qt::CaseInsensitive) == 0;
    };
    if (est("français") || est("francais")) {
        return QStringLiteral("FR");
    }
    if (est("deutsch") || est("german")) {
        return QStringLiteral("DE");
    }
    return QStringLiteral("EN");
}

QString nom_langue_systeme() {
    if (source_nom_langue()) {
        return source_nom_langue()();
    }
    return QLocale::system().nativeLanguageName();
}

void remplacer_nom_langue_systeme(std::function<QString()> source) {
    source_nom_langue() = std::move(source);
}

QStringList textes_de_langue(const QByteArray& texte, const QByteArray& separateurs) {
    QStringList textes;
    for (const QByteArrayView ligne : decouper_vues(texte, separateurs, texte.size())) {
        textes.append(QString::fromLatin1(ligne));
    }
    while (textes.size() < NB_TEXTES_LANGUE) {
        textes.append(QString());
    }
    return textes;
}

const QStringList& built_in_english_texts() {
    static const QStringList texts = [] {
        QFile file(QStringLiteral(":/texts/EN.txt"));
        QStringList lines;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                lines.append(QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line));
            }
        }
        while (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }();
    return texts;
}

std::optional<QStringList> completed_language_texts(const QByteArray& text,
                                                    const QByteArray& separators,
                                                    const QStringList& fallback) {
    QStringList texts;
    for (const QByteArrayView line : decouper_vues(text, separators, text.size())) {
        texts.append(QString::fromLatin1(line));
    }
    if (texts.size() * 2 < fallback.size()) {
        return std::nullopt;
    }
    for (qsizetype i = texts.size(); i < fallback.size(); ++i) {
        texts.append(fallback[i]);
    }
    while (texts.size() < NB_TEXTES_LANGUE) {
        texts.append(QString());
    }
    return texts;
}

QString end_sentence(const QString& text, QChar mark, const QString& language_code) {
    static constexpr char16_t NO_BREAK_SPACE = 0x00A0;
    if (language_code == QLatin1String("FR")) {
        return text + QChar(NO_BREAK_SPACE) + mark;
    }
    return text + mark;
}

ConfFenetre analyser_conf_fenetre(const QByteArray& texte, const QByteArray& separateurs) {
    const QList<QByteArray> lignes = decouper(texte, separateurs);
    ConfFenetre conf;
    qsizetype premiere;
    if (lignes.size() == 1 || lignes.size() == 2) {
        premiere = 0;
    } else if (lignes.size() >= 6) {
        premiere = 4;
    } else {
        return conf;
    }
    if (lignes[premiere].trimmed() == PLEIN_ECRAN) {
        conf.forme = ConfFenetre::Forme::Maximisee;
        return conf;
    }
    const auto largeur = nombre(lignes[premiere], 1, TAILLE_MAX);
    const auto hauteur =
        premiere + 1 < lignes.size() ? nombre(lignes[premiere + 1], 1, TAILLE_MAX) : std::nullopt;
    if (largeur && hauteur) {
        conf.forme = ConfFenetre::Forme::Taille;
        conf.largeur = *largeur;
        conf.hauteur = *hauteur;
    }
    return conf;
}

QByteArray composer_conf_fenetre(const QByteArray& ancien, const QByteArray& separateurs,
                                 bool plein_ecran, int largeur, int hauteur) {
    const QList<QByteArray> lignes = decouper(ancien, separateurs);
    QByteArray texte;
    if (lignes.size() > 2) {
        for (qsizetype i = 0; i < 4; ++i) {
            texte += (i < lignes.size() ? lignes[i] : QByteArray("1")) + '\n';
        }
    }
    texte += plein_ecran ? QByteArray(PLEIN_ECRAN) : QByteArray::number(largeur);
    texte += '\n';
    texte += QByteArray::number(hauteur);
    return texte;
}

KeyBindings parse_key_bindings(const QByteArray& text, const QByteArray& separators,
                               KeyBindings bindings) {
    const QList<QByteArray> lines = decouper(text, separators);
    for (int i = 0; i < KEY_BINDING_COUNT && i < lines.size(); ++i) {
        bool ok = false;
        const uint value = lines[i].trimmed().toUInt(&ok);
        if (ok && value > 0 && value <= 0xFFFF) {
            bindings[i] = static_cast<uint16_t>(value);
        }
    }
    return bindings;
}
