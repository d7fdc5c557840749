#pragma once
// The online submission of the built-in table, started by the score dialog's
// web button.
//
// It reads the server's host from data/synGame and the taken places of
// `mode` from data/inf003, and sends them (store/scores.h builds the body).
// While the request is under way a small modal progress dialog names the
// server and offers Cancel; the exchange gives up after the client's
// timeoutMs. When the server answers with a score sheet's identifier, the
// server's own page for it ("http://host/saveScores.php?ns=...") opens in
// the web browser. Each failure ends with one message (language texts 105
// to 108); a cancel by the player ends without one.
#include <QString>
#include <QStringList>

class QWidget;
class ScoreClient;

void submit_scores(QWidget* parent, ScoreClient& client, const QString& app_dir, int mode,
                   const QStringList& texts);
