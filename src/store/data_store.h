#pragma once
// The data-file store: every data file of the game goes to and from the disk
// through read_data_file() and write_data_file(), whole, as one byte string.
//
// On disk a file holds exactly the transformed bytes of its text (encoding.h)
// and, for the score file, their 9-bit packing (bit_packing.h): no header, no
// terminator, no line-end translation. The store never interprets a text;
// each file's owner gives it its key (one per kind of file, the same for
// reading and writing) and checks the content itself.
//
// A write goes to a temporary file in the same folder that replaces the old
// file only once it is complete, so a failed or interrupted write leaves the
// old file as it was.
//
// The store needs no window: the messages it shows and its request to end
// the application go through StoreServices, which the window layer installs.
// Without services the store is silent and ends nothing.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// One file for one store operation. The caller sets `path` and, if it wants
// the messages of a write, the four message texts.
class DataStore {
public:
    explicit DataStore(uint16_t key) : key(key) {}

    uint16_t key;
    QString path;
    QString success_text;
    QString success_title;
    QString failure_text;
    QString failure_title;
    // Set by a caller that tells the player itself when the write fails;
    // otherwise a failed silent write goes to StoreServices::write_failed.
    bool reports_own_failure = false;
};

struct StoreServices {
    enum class Style { Information, Warning };
    // A message box with a single OK button.
    std::function<void(const QString& text, const QString& title, Style style)> message;
    // Ends the application once the current handler has returned.
    std::function<void()> request_quit;
    // Tells the player that the file at `path` could not be written, for
    // writes that show no messages of their own, so a setting or a score
    // is never lost without a word.
    std::function<void(const QString& path)> write_failed;
};

void install_store_services(StoreServices services);

// Writes `content` encoded with the file's key (then packed when `pack`
// is set). With `show_messages` non-zero it shows the success message once
// the new file is in place, the failure message otherwise; with it zero a
// failure still goes to the services' write_failed unless the caller reports
// it itself. Returns whether the new file is in place.
bool write_data_file(const DataStore& file, const QByteArray& content, uint16_t show_messages,
                     bool pack);

// The largest file of a kind the store reads, in bytes: level files 4 MB,
// the score file 1 MB, every settings and language file 256 KB.
qint64 read_limit(uint16_t key);

// Returns the text of the file (unpacked when `unpack` is set, decoded
// with the file's key when `decode` is set), or the empty text when the file
// cannot be read or is larger than read_limit() of its key. In that case, with `report_error`
// non-zero, it shows the warning `error_text` / `error_title` and asks the application to end.
QByteArray read_data_file(const DataStore& file, uint16_t report_error, const QString& error_text,
                          const QString& error_title, bool unpack, bool decode);
