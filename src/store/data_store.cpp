#include "store/data_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/file_keys.h"

namespace {

StoreServices& services() {
    static StoreServices s;
    return s;
}

void show_message(const QString& text, const QString& title, StoreServices::Style style) {
    if (services().message) {
        services().message(text, title, style);
    }
}

// A file that exists but may not be written is left alone, as a plain
// truncating write would have left it; the rename would otherwise replace it.
bool replace_file(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists() && (info.isDir() || !info.isWritable())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
    }
    return file.commit();
}

}  // namespace

void install_store_services(StoreServices s) {
    services() = std::move(s);
}

bool write_data_file(const DataStore& file, const QByteArray& content, uint16_t show_messages,
                     bool pack) {
    QByteArray bytes = encoding(file.key).encode(content);
    if (pack) {
        bytes = pack_bits(bytes);
    }
    const bool written = replace_file(file.path, bytes);
    if (show_messages != 0) {
        if (written) {
            show_message(file.success_text, file.success_title, StoreServices::Style::Information);
        } else {
            show_message(file.failure_text, file.failure_title, StoreServices::Style::Information);
        }
    } else if (!written && !file.reports_own_failure && services().write_failed) {
        services().write_failed(file.path);
    }
    return written;
}

qint64 read_limit(uint16_t key) {
    switch (key) {
        case FILE_KEY_LEVELS:
            return 4 * 1024 * 1024;
        case FILE_KEY_SCORES:
            return 1024 * 1024;
        default:
            return 256 * 1024;
    }
}

QByteArray read_data_file(const DataStore& file, uint16_t report_error, const QString& error_text,
                          const QString& error_title, bool unpack, bool decode) {
    QFile source(file.path);
    const qint64 limit = read_limit(file.key);
    // At most one byte past the limit is read, so a device that never ends
    // (/dev/zero named in a setting) is refused as fast as a large file.
    QByteArray text;
    bool readable = !QFileInfo(file.path).isDir() && source.open(QIODevice::ReadOnly);
    if (readable) {
        text = source.read(limit + 1);
        readable = text.size() <= limit;
    }
    if (!readable) {
        if (report_error != 0) {
            show_message(error_text, error_title, StoreServices::Style::Warning);
            if (services().request_quit) {
                services().request_quit();
            }
        }
        return QByteArray();
    }
    source.close();
    if (unpack) {
        text = unpack_bits(text);
    }
    return decode ? encoding(file.key).decode(text) : text;
}
