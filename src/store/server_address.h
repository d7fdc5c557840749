#pragma once
// The game server's address, as the player's data/synGame names it.
#include <QString>

// The game server's host name, the whole text of data/synGame under
// `folder` (spaces and line ends around it dropped); empty when unknown.
QString read_server(const QString& folder);

// "http://" + host + "/" when that is a plain web address, else empty.
QString site_address(const QString& host);
