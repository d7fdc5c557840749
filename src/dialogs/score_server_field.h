#pragma once
// The options dialog's "score server" field: the host name (and optional
// port) of the game server, kept in data/synGame with the server file's key.
// An empty field removes the file, so the game knows no server.
#include <QGroupBox>
#include <QString>

class QLineEdit;

// The language text of the field's title.
inline constexpr int SCORE_SERVER_TEXT = 151;

class ScoreServerField : public QGroupBox {
    Q_OBJECT

public:
    explicit ScoreServerField(QWidget* parent = nullptr);

    // What data/synGame under the application folder holds.
    void load(const QString& app_folder);
    // Writes the field (blanks at its ends dropped); false when the file
    // could not be written or removed.
    bool save(const QString& app_folder) const;

    QLineEdit* edit() const { return edit_; }

private:
    QLineEdit* edit_;
};
