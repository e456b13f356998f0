// The side log's records. A record is one group of changes that lands together (one write, or
// a whole batch): a 4-byte length, a 4-byte CRC-32 of the length and the payload, then the
// changes. A record whose length or checksum does not hold (torn by a process killed during its
// write, or lost in a power cut) ends the readable part of a log; nothing after it is applied.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_values.h"

namespace tabby {

struct PrefChange {
    enum class Kind : unsigned char { Set = 1, Erase = 2, Clear = 3 };
    Kind kind = Kind::Set;
    std::string key;          // empty for Clear
    PrefValues::Value value;  // for Set
};

// Builds one record in a buffer kept between records, so a warm writer allocates nothing.
class PrefRecordWriter {
public:
    void Begin();
    void Set(const std::string& key, const PrefValues::Value& value);
    void Erase(const std::string& key);
    void Clear();
    // Fills in the header; the bytes stay valid until the next Begin.
    std::string_view Finish();

private:
    void PutU32(std::uint32_t v);
    void PutKey(unsigned char kind, const std::string& key);
    std::string buf_;
};

// Reads the whole records at the start of `bytes`, appending their changes to `out` record by
// record (a record's changes all or none). Returns how many bytes those records span; less than
// bytes.size() means the rest is torn or damaged.
std::size_t ReadPrefRecords(std::string_view bytes, std::vector<PrefChange>& out);

// True when `rest` (what follows the whole records of a log) is the start of one record cut
// short, as a write interrupted by a kill leaves it; false when it is damage.
bool IsUnfinishedPrefRecord(std::string_view rest);

// Applies changes to an in-memory table in order.
void ApplyPrefChanges(const std::vector<PrefChange>& changes, PrefValues& values);

}  // namespace tabby
