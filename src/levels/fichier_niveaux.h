#pragma once
// Personal level files (".niv"): a header line, 30 score lines, then the
// levels, 17 row lines each, stored through the data-file store.
#include <QByteArray>
#include <QString>
#include <cstdint>

// Further header lines of a personal level file after its first line.
inline constexpr int LIGNES_ENTETE_NIVEAUX_PERSOS = 30;

// The file's text, or the empty text when it cannot be read or does not
// begin with `entete` (exact, case-sensitive). The caller shows its own
// message on an empty result.
QByteArray charger_texte_niveaux(uint16_t cle, const QString& chemin, const QByteArray& entete);
