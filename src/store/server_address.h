#pragma once
// The game server's address, as the player's data/synGame names it.
#include <QString>

// The game server's host name, the whole text of data/synGame under
// `dossier` (spaces and line ends around it dropped); empty when unknown.
QString lire_serveur(const QString& dossier);

// "http://" + host + "/" when that is a plain web address, else empty.
QString adresse_site(const QString& hote);
