// The store's decoding and unpacking of any file content: both are the exact
// inverse of the writing side, for every key, and never change a length
// they should keep.
#include <QByteArray>

#include "check.h"
#include "store/bit_packing.h"
#include "store/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the key, the rest is the file.
    const encoding code(data[0]);
    const QByteArray file(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));

    const QByteArray decoded = code.decode(file);
    FUZZ_CHECK(decoded.size() == file.size());
    FUZZ_CHECK(code.encode(decoded) == file);
    FUZZ_CHECK(code.decode(code.encode(file)) == file);
    FUZZ_CHECK(swap_pairs(swap_pairs(file)) == file);

    // Unpacking any bytes gives some text; packing any text unpacks back.
    const QByteArray unpacked = unpack_bits(file);
    FUZZ_CHECK(unpacked.size() <= file.size());
    const QByteArray packed = pack_bits(file);
    FUZZ_CHECK(packed.size() == (9 * file.size() + 7) / 8);
    FUZZ_CHECK(unpack_bits(packed) == file);
    return 0;
}
