// glouto-data: the data-file transform of the game on the command line.
//
//   glouto-data encode|decode --key K [--pack] [--from-utf8|--to-utf8]
//               [--in FILE] [--out FILE]
//
// Reads standard input (or FILE) and writes standard output (or FILE), raw
// bytes. "encode" gives the bytes of a data file from its text; "decode"
// gives the text back from a data file. --pack adds the 9-bit packing of the
// score file. --from-utf8 (encode) takes a UTF-8 text and stores it as
// Latin-1, failing on any character Latin-1 cannot hold; --to-utf8 (decode)
// shows a Latin-1 text as UTF-8.
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <optional>

#include "store/bit_packing.h"
#include "store/encoding.h"

namespace {

struct Command {
    bool encode = true;
    uint16_t key = 0;
    bool pack = false;
    bool from_utf8 = false;
    bool to_utf8 = false;
    QString input, output;
};

constexpr char USAGE[] =
    "usage: glouto-data encode|decode --key K [--pack] [--from-utf8|--to-utf8]\n"
    "                   [--in FILE] [--out FILE]\n";

std::optional<Command> parse_arguments(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    Command c;
    const QByteArray action(argv[1]);
    if (action == "encode") {
        c.encode = true;
    } else if (action == "decode") {
        c.encode = false;
    } else {
        return std::nullopt;
    }
    bool key_seen = false;
    for (int i = 2; i < argc; ++i) {
        const QByteArray a(argv[i]);
        const bool has_next = i + 1 < argc;
        if (a == "--key" && has_next) {
            bool ok = false;
            const uint v = QByteArray(argv[++i]).toUInt(&ok, 10);
            if (!ok || v > 65535) {
                return std::nullopt;
            }
            c.key = static_cast<uint16_t>(v);
            key_seen = true;
        } else if (a == "--pack") {
            c.pack = true;
        } else if (a == "--from-utf8" && c.encode) {
            c.from_utf8 = true;
        } else if (a == "--to-utf8" && !c.encode) {
            c.to_utf8 = true;
        } else if (a == "--in" && has_next) {
            c.input = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--out" && has_next) {
            c.output = QString::fromLocal8Bit(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (!key_seen) {
        return std::nullopt;
    }
    return c;
}

std::optional<QByteArray> read_input(const QString& path) {
    QFile f;
    const bool opened = path.isEmpty() ? f.open(stdin, QIODevice::ReadOnly)
                                       : (f.setFileName(path), f.open(QIODevice::ReadOnly));
    if (!opened) {
        return std::nullopt;
    }
    return f.readAll();
}

bool write_output(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        QFile f;
        return f.open(stdout, QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    }
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// Latin-1 holds exactly the first 256 code points.
std::optional<QByteArray> utf8_to_latin1(const QByteArray& utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    for (const QChar ch : text) {
        if (ch.unicode() > 0xFF) {
            return std::nullopt;
        }
    }
    return text.toLatin1();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Command> c = parse_arguments(argc, argv);
    if (!c) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::optional<QByteArray> text = read_input(c->input);
    if (!text) {
        std::fprintf(stderr, "glouto-data: cannot read %s\n", qPrintable(c->input));
        return 1;
    }
    const encoding transformation(c->key);
    QByteArray result;
    if (c->encode) {
        if (c->from_utf8) {
            text = utf8_to_latin1(*text);
            if (!text) {
                std::fputs(
                    "glouto-data: the text is not UTF-8 or holds characters outside Latin-1\n",
                    stderr);
                return 1;
            }
        }
        result = transformation.encode(*text);
        if (c->pack) {
            result = pack_bits(result);
        }
    } else {
        result = c->pack ? unpack_bits(*text) : *text;
        result = transformation.decode(result);
        if (c->to_utf8) {
            result = QString::fromLatin1(result).toUtf8();
        }
    }
    if (!write_output(c->output, result)) {
        std::fprintf(stderr, "glouto-data: cannot write %s\n",
                     c->output.isEmpty() ? "the output" : qPrintable(c->output));
        return 1;
    }
    return 0;
}
