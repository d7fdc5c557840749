// The data-file store: the byte transform, the 9-bit packing and whole-file
// reads and writes, byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "store/bit_packing.h"
#include "store/data_store.h"
#include "store/encoding.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

// The 256 byte values in ascending order, 0 to 255.
QByteArray all_bytes() {
    QByteArray t;
    for (int b = 0; b < 256; ++b) {
        t.append(static_cast<char>(b));
    }
    return t;
}

// A file that cannot be opened yields "<missing>", which no expected content matches, so a
// vanished file fails a comparison instead of passing as empty.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return f.readAll();
}

// QVERIFY and QCOMPARE here return only from this helper; a failure is recorded but the calling
// test carries on.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Records every call the store makes to the services installed in init, so tests can check what
// was shown, whether quitting was asked for and which write failures were reported.
struct Journal {
    struct Message {
        QString text, title;
        StoreServices::Style style;
    };
    QList<Message> messages;
    int quit_requests = 0;
    // Paths handed to the write-failure service.
    QStringList write_failures;
};

// Unpacking as bit_packing.h words it, one bit at a time: 9-bit groups from
// the start, the marker dropped; the last group's data is the 8 - m bits
// after its marker, then the last m bits of the string.
QByteArray unpack_bit_by_bit(const QByteArray& text) {
    // n counts bits; bit i is read most significant bit first, and any index outside the text
    // reads as 0.
    const qsizetype n = text.size() * 8;
    const auto bit = [&](qsizetype i) {
        return i < 0 || i >= n ? 0 : (static_cast<uint8_t>(text[i / 8]) >> (7 - i % 8)) & 1;
    };
    QByteArray result;
    // Each group's first bit is its marker, so the data starts at start + 1.
    for (qsizetype start = 0; start < n; start += 9) {
        int byte = 0;
        // More than 16 bits left from here means this is not the final group: with three packed
        // bytes (n = 24) the group at 0 is a full one and the group at 9, with 15 bits left, is
        // the last.
        if (n - start > 16) {
            for (int k = 1; k <= 8; ++k) {
                byte = (byte << 1) | bit(start + k);
            }
            result.append(static_cast<char>(byte));
            continue;
        }
        // m is how many of the last group's bits sit at the very end of the string: n = 24 gives 8
        // - 6 = 2, n = 16 gives 1, and n = 72 gives 8, so the whole last byte is read from the
        // end.
        const int m = 8 - static_cast<int>(n % 9);
        for (int k = 1; k <= 8 - m; ++k) {
            byte = (byte << 1) | bit(start + k);
        }
        // Tracing "\xFF\x01" (n = 16, m = 1): bits 1 to 7 give 1111111 and the final bit 1
        // completes 0xFF.
        for (int k = m; k >= 1; --k) {
            byte = (byte << 1) | bit(n - k);
        }
        result.append(static_cast<char>(byte));
        // The last group consumes the tail of the string, so no group follows it.
        break;
    }
    return result;
}

}  // namespace

// Each test gets a fresh temporary folder and journal through init, and the services it installs
// point back into this object.
class TestStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void encode_examples_data();
    void encode_examples();
    void decode_inverts_encode_data();
    void decode_inverts_encode();
    void only_the_key_modulo_256_counts();

    void pack_examples_data();
    void pack_examples();
    void pack_round_trip();
    void unpack_any_text();
    void unpack_matches_bit_by_bit();

    void file_byte_for_byte_data();
    void file_byte_for_byte();
    void read_file_written_elsewhere();
    void write_empty_truncates();
    void read_with_another_key();
    void read_missing();
    void read_missing_reported();
    void read_limited_data();
    void read_limited();
    void write_messages_data();
    void write_messages();
    void failed_write_keeps_the_old_file_data();
    void failed_write_keeps_the_old_file();
    void interrupted_write_keeps_the_old_file();

private:
    Journal journal;
    // Held by pointer so init can replace it, which removes the previous folder with everything in
    // it.
    std::unique_ptr<QTemporaryDir> temp;
    QDir folder;
};

// Qt Test calls init before each test function, so files and journal entries never carry over from
// another test.
void TestStore::init() {
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    folder = QDir(temp->path());
    journal = Journal();
    install_store_services(StoreServices{
        [this](const QString& text, const QString& title, StoreServices::Style style) {
            journal.messages.append({text, title, style});
        },
        [this] { ++journal.quit_requests; },
        [this](const QString& path) { journal.write_failures << path; }});
}

void TestStore::cleanup() {
    // Installing empty services again keeps the lambdas capturing this from staying installed
    // after the test.
    install_store_services(StoreServices());
}

// The rows follow one rule: each pair of bytes is swapped, then the key is added to every byte
// modulo 256, and an odd last byte is only shifted. For key 97, E9 74 swaps to 74 E9 and becomes
// D5 4A, and the last E9 becomes 4A.
void TestStore::encode_examples_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << 58 << QByteArray();
    // FF plus 3 wraps to 02.
    QTest::newRow("one byte") << QByteArray("\xFF", 1) << 3 << QByteArray("\x02", 1);
    QTest::newRow("key 0, odd") << QByteArray("abcde") << 0 << QByteArray("badce");
    QTest::newRow("key 0, even") << QByteArray("abcd") << 0 << QByteArray("badc");
    // "AB" swaps to "BA", and adding 1 to each byte gives "CB".
    QTest::newRow("key 1") << QByteArray("AB") << 1 << QByteArray("CB");
    QTest::newRow("zero and 255") << QByteArray("\x00\xFF\x80", 3) << 1
                                  << QByteArray("\x00\x01\x81", 3);
    QTest::newRow("key 97, Latin-1 accent")
        << QByteArray("\xE9t\xE9", 3) << 97 << QByteArray("\xD5\x4A\x4A", 3);
}

void TestStore::encode_examples() {
    QFETCH(QByteArray, text);
    QFETCH(int, key);
    QFETCH(QByteArray, expected);
    const encoding e(static_cast<uint16_t>(key));
    QCOMPARE(e.encode(text), expected);
    // Decoding the expected bytes must give the text back, checking the inverse on the same
    // examples.
    QCOMPARE(e.decode(expected), text);
}

void TestStore::decode_inverts_encode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("\x00", 1);
    QTest::newRow("three bytes") << QByteArray("x\xFFy");
    QTest::newRow("all bytes") << all_bytes();
    QTest::newRow("all bytes, odd") << all_bytes().left(255);
}

void TestStore::decode_inverts_encode() {
    QFETCH(QByteArray, text);
    // Keys up to 511 go past the point where the key wraps at 256.
    for (int key = 0; key < 512; ++key) {
        const encoding e(static_cast<uint16_t>(key));
        const QByteArray code = e.encode(text);
        QCOMPARE(code.size(), text.size());
        QCOMPARE(e.decode(code), text);
        // With an odd length the last byte has no partner, so it is only shifted by the key.
        if (text.size() % 2 == 1) {
            QCOMPARE(
                static_cast<unsigned char>(code.back()),
                static_cast<unsigned char>((static_cast<unsigned char>(text.back()) + key) % 256));
        }
    }
}

void TestStore::only_the_key_modulo_256_counts() {
    const QByteArray t = all_bytes();
    for (int key = 0; key < 256; ++key) {
        // key + 256 and key + 65280 (255 times 256) must encode like key, so only the key's low
        // byte counts; key + 65280 still fits in 16 bits for keys up to 255.
        QCOMPARE(encoding(static_cast<uint16_t>(key + 256)).encode(t),
                 encoding(static_cast<uint16_t>(key)).encode(t));
        QCOMPARE(encoding(static_cast<uint16_t>(key + 65280)).encode(t),
                 encoding(static_cast<uint16_t>(key)).encode(t));
    }
    // Checks that the key changes the output at all, since equal outputs for every key would also
    // pass the loop above.
    QVERIFY(encoding(1).encode(t) != encoding(2).encode(t));
}

// Each byte becomes a 9-bit group, a 1 marker then its bits from the highest, and the last m bits
// of the final group move to the very end with zero filler before them. For "AB", B's last two
// bits 10 end the third byte, so it reads 02, not 80.
void TestStore::pack_examples_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("packed");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // One byte gives 16 bits with m = 1: the marker and seven 1 bits fill the first byte, and the
    // last 1 bit ends the second.
    QTest::newRow("0xFF") << QByteArray("\xFF", 1) << QByteArray("\xFF\x01", 2);
    // 1 00000000 1 00000000 -> 10000000 01000000 00
    QTest::newRow("two zeros") << QByteArray(2, '\0') << QByteArray("\x80\x40\x00", 3);
    // 72 bits: no filler.
    QTest::newRow("eight zeros") << QByteArray(8, '\0')
                                 << QByteArray("\x80\x40\x20\x10\x08\x04\x02\x01\x00", 9);
    // 1 01000001 1 01000010 -> 10100000 11010000 10
    QTest::newRow("AB") << QByteArray("AB") << QByteArray("\xA0\xD0\x02", 3);
}

void TestStore::pack_examples() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, packed);
    QCOMPARE(pack_bits(text), packed);
    QCOMPARE(unpack_bits(packed), text);
}

void TestStore::pack_round_trip() {
    const QByteArray source = all_bytes() + all_bytes();
    for (int n = 0; n <= 300; ++n) {
        // A window over all the byte values, starting at various places.
        const QByteArray t = source.mid((n * 37) % 200, n);
        const QByteArray c = pack_bits(t);
        // The size is 9 bits per byte rounded up to whole bytes: n = 2 gives 25 / 8 = 3.
        QCOMPARE(c.size(), (9 * n + 7) / 8);
        QCOMPARE(unpack_bits(c), t);
        // All-ones data checks that data bits equal to the marker are never taken as markers.
        const QByteArray ones(n, '\xFF');
        QCOMPARE(unpack_bits(pack_bits(ones)), ones);
    }
}

void TestStore::unpack_any_text() {
    // Lengths that packing never produces still give a text, without failing.
    for (int n = 0; n <= 40; ++n) {
        const QByteArray t(n, '\x5A');
        const QByteArray d = unpack_bits(t);
        // At most one byte per 9 input bits plus one: two bytes in give at most 16 / 9 + 1 = 2.
        QVERIFY(d.size() <= (8 * n) / 9 + 1);
    }
}

void TestStore::unpack_matches_bit_by_bit() {
    // Any bytes, of every length up to 80, packed or not, every bit position
    // of a group in its byte included.
    uint32_t seed = 12345;
    // Eight pseudo-random texts of each length come from a linear congruential step wrapping at
    // 2^32, keeping the top byte, so every run sees the same bytes and every length remainder
    // modulo 9 is covered.
    for (int n = 0; n <= 80; ++n) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            QByteArray t;
            for (int i = 0; i < n; ++i) {
                seed = seed * 1103515245u + 12345u;
                t.append(static_cast<char>(seed >> 24));
            }
            QCOMPARE(unpack_bits(t), unpack_bit_by_bit(t));
        }
        QCOMPARE(unpack_bits(QByteArray(n, '\xFF')), unpack_bit_by_bit(QByteArray(n, '\xFF')));
    }
}

void TestStore::file_byte_for_byte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("pack");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("CR LF and zeros") << QByteArray("a\r\nb\nc\0\0", 8) << false;
    QTest::newRow("all bytes") << all_bytes() << false;
    QTest::newRow("all bytes, packed") << all_bytes() << true;
    QTest::newRow("odd, packed") << QByteArray("Glouto\t0001200\t05032005\r\n") << true;
}

// Writing must put the key's transform on disk, then packing when asked; reading reverses both
// only when asked.
void TestStore::file_byte_for_byte() {
    QFETCH(QByteArray, text);
    QFETCH(bool, pack);
    DataStore f(162);
    f.path = folder.filePath("inf003");
    QVERIFY(write_data_file(f, text, 0, pack));
    // The transform comes first and packing is applied to its result.
    QByteArray expected = encoding(162).encode(text);
    if (pack) {
        expected = pack_bits(expected);
    }
    QCOMPARE(read_bytes(f.path), expected);
    QCOMPARE(read_data_file(f, 0, {}, {}, pack, true), text);
    // With both flags false the read returns the bytes as stored.
    QCOMPARE(read_data_file(f, 0, {}, {}, false, false), expected);
    QVERIFY(journal.messages.isEmpty());
    // Nothing is left beside the file.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"inf003"});
}

void TestStore::read_file_written_elsewhere() {
    // "FR\n1\n4\n0" with key 71, as any tool following the format writes it.
    const QByteArray on_disk("\x99\x8D\x78\x51\x7B\x51\x77\x51", 8);
    // Tracing key 71 (0x47): "FR" is 46 52, swapped to 52 46 and shifted to 99 8D; "\n1" is 0A 31,
    // swapped to 31 0A and shifted to 78 51.
    DataStore f(71);
    f.path = folder.filePath("inf002");
    write_bytes(f.path, on_disk);
    QCOMPARE(read_data_file(f, 0, {}, {}, false, true), QByteArray("FR\n1\n4\n0"));
    // Writing the same text reproduces the same bytes, so reads and writes both follow the format.
    QVERIFY(write_data_file(f, "FR\n1\n4\n0", 0, false));
    QCOMPARE(read_bytes(f.path), on_disk);
}

// An empty write must leave a file of zero bytes, not the old contents.
void TestStore::write_empty_truncates() {
    DataStore f(58);
    f.path = folder.filePath("conf.inf");
    write_bytes(f.path, "old contents");
    QVERIFY(write_data_file(f, QByteArray(), 0, false));
    QCOMPARE(read_bytes(f.path), QByteArray());
    QCOMPARE(read_data_file(f, 0, {}, {}, false, true), QByteArray());
}

// Another key decodes to bytes of the same length that differ, and no message is raised.
void TestStore::read_with_another_key() {
    DataStore written(58);
    written.path = folder.filePath("conf.inf");
    const QByteArray text("752\r\n584");
    QVERIFY(write_data_file(written, text, 0, false));
    DataStore read(71);
    read.path = written.path;
    const QByteArray other = read_data_file(read, 0, {}, {}, false, true);
    QCOMPARE(other.size(), text.size());
    QVERIFY(other != text);
    QVERIFY(journal.messages.isEmpty());
}

// With 0 as the report flag a missing file or a folder path gives empty data silently, even when a
// message text and title are given.
void TestStore::read_missing() {
    DataStore f(186);
    f.path = folder.filePath("clavier");
    QCOMPARE(read_data_file(f, 0, QStringLiteral("x"), QStringLiteral("y"), false, true),
             QByteArray());
    f.path = folder.path();  // a folder is no file
    QCOMPARE(read_data_file(f, 0, {}, {}, false, true), QByteArray());
    QVERIFY(journal.messages.isEmpty());
    QCOMPARE(journal.quit_requests, 0);
}

// With 1 the missing file is reported once as a warning with the given text and title, and
// quitting is asked for.
void TestStore::read_missing_reported() {
    DataStore f(97);
    f.path = folder.filePath("languages/XX");
    QCOMPARE(
        read_data_file(f, 1, QStringLiteral("no language"), QStringLiteral("Error"), false, true),
        QByteArray());
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].text, QStringLiteral("no language"));
    QCOMPARE(journal.messages[0].title, QStringLiteral("Error"));
    QVERIFY(journal.messages[0].style == StoreServices::Style::Warning);
    QCOMPARE(journal.quit_requests, 1);
}

// Files past their kind's limit, and a device that never ends, are refused
// like a missing file (with the warning when one is asked for).
void TestStore::read_limited_data() {
    // read_limit gives each key's size limit; a size of -1 reads /dev/zero, which never ends.
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("size");  // -1: /dev/zero
    QTest::addColumn<bool>("read");
    QTest::newRow("settings at the limit") << 58 << read_limit(58) << true;
    QTest::newRow("settings one byte over") << 58 << read_limit(58) + 1 << false;
    QTest::newRow("level file of 3 MB") << 149 << qint64(3 * 1024 * 1024) << true;
    QTest::newRow("level file one byte over") << 149 << read_limit(149) + 1 << false;
    QTest::newRow("scores one byte over") << 162 << read_limit(162) + 1 << false;
    QTest::newRow("/dev/zero as a level file") << 149 << qint64(-1) << false;
    QTest::newRow("/dev/zero as settings") << 58 << qint64(-1) << false;
}

void TestStore::read_limited() {
    QFETCH(int, key);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // Braces forbid narrowing, so the int column is converted explicitly.
    DataStore f{uint16_t(key)};
    if (size < 0) {
        // Without /dev/zero this row is skipped rather than failed.
        if (!QFileInfo::exists("/dev/zero")) {
            QSKIP("no /dev/zero here");
        }
        f.path = QStringLiteral("/dev/zero");
    } else {
        f.path = folder.filePath("big");
        write_bytes(f.path, QByteArray(size, 'a'));
    }
    const QByteArray text =
        read_data_file(f, 1, QStringLiteral("unreadable"), QStringLiteral("Error"), false, false);
    // A refused file yields nothing, not its first read_limit bytes.
    QCOMPARE(text.size(), read ? size : 0);
    QCOMPARE(journal.messages.size(), read ? 0 : 1);
    QCOMPARE(journal.quit_requests, read ? 0 : 1);
}

void TestStore::write_messages_data() {
    QTest::addColumn<QString>("relative_path");
    QTest::addColumn<bool>("success");
    QTest::newRow("new file") << QStringLiteral("new.niv") << true;
    QTest::newRow("missing folder") << QStringLiteral("missing/new.niv") << false;
    QTest::newRow("parent is a file") << QStringLiteral("a_file/new.niv") << false;
    QTest::newRow("target is a folder") << QStringLiteral("a_folder") << false;
}

void TestStore::write_messages() {
    QFETCH(QString, relative_path);
    QFETCH(bool, success);
    // "a_file" and "a_folder" exist for the rows that write under a file or onto a folder.
    write_bytes(folder.filePath("a_file"), "x");
    QVERIFY(folder.mkpath("a_folder"));
    DataStore f(149);
    f.path = folder.filePath(relative_path);
    f.success_text = QStringLiteral("Level saved");
    f.success_title = QStringLiteral("Glouto");
    f.failure_text = QStringLiteral("Failure");
    f.failure_title = QStringLiteral("Error");
    // With flag 1 one message is shown either way, the success pair or the failure pair.
    QCOMPARE(write_data_file(f, "level", 1, false), success);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].text, success ? f.success_text : f.failure_text);
    QCOMPARE(journal.messages[0].title, success ? f.success_title : f.failure_title);
    // A shown failure message is not also sent to the write-failure service.
    QVERIFY(journal.write_failures.isEmpty());
    // Without messages a success shows nothing; a failure is still told,
    // with the file's path, unless the caller tells it itself.
    journal.messages.clear();
    // With flag 0 a success is silent and a failure goes to the write-failure service with the
    // path.
    write_data_file(f, "level", 0, false);
    QVERIFY(journal.messages.isEmpty());
    QCOMPARE(journal.write_failures, success ? QStringList() : QStringList{f.path});
    journal.write_failures.clear();
    // reports_own_failure holds back even that report.
    f.reports_own_failure = true;
    write_data_file(f, "level", 0, false);
    QVERIFY(journal.messages.isEmpty());
    QVERIFY(journal.write_failures.isEmpty());
}

void TestStore::failed_write_keeps_the_old_file_data() {
    QTest::addColumn<bool>("read_only_folder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// The old file must survive a refused write whether the file itself or its folder is read-only; a
// folder without write permission also forbids creating any new file beside the target.
void TestStore::failed_write_keeps_the_old_file() {
    QFETCH(bool, read_only_folder);
    const QString subfolder = folder.filePath("protected");
    QVERIFY(QDir().mkpath(subfolder));
    DataStore f(203);
    f.path = subfolder + "/inf001";
    f.failure_text = QStringLiteral("failure");
    // The first write runs with full permissions and gives the bytes a refused write must leave
    // alone.
    QVERIFY(write_data_file(f, "old\r\n", 0, false));
    const QByteArray old_bytes = read_bytes(f.path);
    if (read_only_folder) {
        QVERIFY(QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(QFile::setPermissions(f.path, QFile::ReadOwner));
    }
    // Some accounts write through any permission; then there is nothing to see.
    QFile attempt(read_only_folder ? subfolder + "/attempt" : f.path);
    // Append mode probes for write access without truncating the old file; in the folder case it
    // tries to create a file inside instead.
    const bool bypassed = attempt.open(QIODevice::Append);
    attempt.close();
    const bool written = bypassed ? false : write_data_file(f, "new", 1, false);
    // Permissions are restored before any check or skip, since those return early and
    // QTemporaryDir could not remove a read-only folder.
    QFile::setPermissions(subfolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(f.path, QFile::ReadOwner | QFile::WriteOwner);
    if (bypassed) {
        QSKIP("this account ignores file permissions");
    }
    QVERIFY(!written);
    QCOMPARE(read_bytes(f.path), old_bytes);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].text, QStringLiteral("failure"));
}

void TestStore::interrupted_write_keeps_the_old_file() {
#ifdef Q_OS_UNIX
    // A file-size limit makes the disk "full" for this process.
    DataStore f(162);
    f.path = folder.filePath("inf003");
    f.success_text = QStringLiteral("ok");
    f.failure_text = QStringLiteral("failure");
    const QByteArray old_text("places\r\n-\r\n-\r\n");
    QVERIFY(write_data_file(f, old_text, 0, true));
    const QByteArray old_bytes = read_bytes(f.path);

    // Only the soft limit is lowered below, so setrlimit can raise it back to the saved value
    // afterwards.
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Exceeding the limit raises SIGXFSZ, whose default action ends the process; ignoring it makes
    // the write fail with an error instead.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small_limit = before;
    small_limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small_limit), 0);
    // 100000 bytes pack to 112500, far over the 4096-byte limit, so the write fails part-way.
    const bool written = write_data_file(f, QByteArray(100000, 'x'), 1, true);
    // Limit and handler are restored before the checks, which return early when they fail.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    QVERIFY(!written);
    QCOMPARE(read_bytes(f.path), old_bytes);
    // The old packed file still reads back as the old text.
    QCOMPARE(read_data_file(f, 0, {}, {}, true, true), old_text);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].text, QStringLiteral("failure"));
    // No partial file is left in the folder.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"inf003"});
#else
    QSKIP("needs a file-size limit");
#endif
}

// Builds main around a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
