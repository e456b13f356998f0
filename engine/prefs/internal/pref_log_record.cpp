/*
 * Encodes groups of preference changes as framed, checksummed byte records and decodes them again.
 * On the writing side Begin reserves the header, Set, Erase and Clear append tagged entries, and
 * Finish fills the header in, so the calls must come in that order. On the reading side
 * ReadPrefRecords checks a frame, has its payload parsed into PrefChange items and stops at the
 * first record that fails; ApplyPrefChanges then replays such items on a table. Both sides store
 * numbers lowest byte first.
 */
#include "engine/prefs/internal/pref_log_record.h"

#include <zlib.h>

#include <bit>
#include <cstdint>

namespace tabby {

namespace {

// Entry tags; a value's type follows from its tag.
enum PrefEntryTag : unsigned char {
    // These numbers are bytes in log files, so changing one would make existing logs read
    // differently.
    kEntryInt = 1,
    kEntryFloat = 2,
    kEntryString = 3,
    kEntryErase = 4,
    kEntryClear = 5
};

constexpr std::size_t kRecordHeader = 8;
// A record longer than this is taken for damage (the game's largest values are a few KB).
constexpr std::uint32_t kMaxRecordPayload = 64u << 20;

// The checksum of a record starting at `record`: its length field and its payload, so a damaged
// length cannot pass for a shorter record.
std::uint32_t RecordSum(const char* record, std::uint32_t length) {
    // The sum's own field (bytes 4 to 7) is left out. Passing the first result into the second
    // call continues one CRC over both pieces.
    uLong sum = crc32(0L, reinterpret_cast<const Bytef*>(record), 4);
    return std::uint32_t(crc32(sum, reinterpret_cast<const Bytef*>(record + kRecordHeader), uInt(length)));
}

std::uint32_t GetU32(const char* p) {
    std::uint32_t v = 0;
    // Starts at the highest byte: 2C 01 00 00 gives 0x012C, which is 300. The cast to an unsigned
    // byte keeps a char of 0x80 or more from sign-extending over the upper bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(p[i]);
    return v;
}

// Reads the payload of one record; false when it is malformed.
bool ParseRecordPayload(std::string_view p, std::vector<PrefChange>& out) {
    std::size_t at = 0;
    auto u32 = [&](std::uint32_t& v) {
        // `at` never passes the end, so this subtraction cannot wrap, and a huge length read from
        // the file cannot overflow the comparison as a sum could.
        if (p.size() - at < 4) return false;
        v = GetU32(p.data() + at);
        at += 4;
        return true;
    };
    auto text = [&](std::string& s) {
        std::uint32_t n = 0;
        if (!u32(n) || p.size() - at < n) return false;
        s.assign(p.data() + at, n);
        at += n;
        return true;
    };
    while (at < p.size()) {
        const unsigned char tag = std::uint8_t(p[at++]);
        PrefChange c;
        // Clear is the one entry without a key, so it must be handled before the key is read.
        if (tag == kEntryClear) {
            c.kind = PrefChange::Kind::Clear;
            out.push_back(std::move(c));
            continue;
        }
        if (!text(c.key)) return false;
        std::uint32_t n = 0;
        switch (tag) {
            case kEntryInt:
                if (!u32(n)) return false;
                c.value = std::int32_t(n);
                break;
            case kEntryFloat:
                if (!u32(n)) return false;
                c.value = std::bit_cast<float>(n);
                break;
            case kEntryString: {
                std::string s;
                if (!text(s)) return false;
                c.value = std::move(s);
                break;
            }
            case kEntryErase:
                c.kind = PrefChange::Kind::Erase;
                break;
            default:
                // The size of an unknown entry is unknown too, so nothing after it could be
                // located; the whole payload is refused.
                return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

}  // namespace

void PrefRecordWriter::Begin() { buf_.assign(kRecordHeader, '\0'); }

void PrefRecordWriter::PutU32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) buf_.push_back(char((v >> (8 * i)) & 0xff));
}

void PrefRecordWriter::PutKey(unsigned char kind, const std::string& key) {
    buf_.push_back(char(kind));
    PutU32(std::uint32_t(key.size()));
    buf_.append(key);
}

void PrefRecordWriter::Set(const std::string& key, const PrefValues::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        PutKey(kEntryInt, key);
        PutU32(std::uint32_t(*i));
    } else if (auto* f = std::get_if<float>(&value)) {
        PutKey(kEntryFloat, key);
        PutU32(std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        PutKey(kEntryString, key);
        PutU32(std::uint32_t(s.size()));
        buf_.append(s);
    }
}

void PrefRecordWriter::Erase(const std::string& key) { PutKey(kEntryErase, key); }

void PrefRecordWriter::Clear() { buf_.push_back(char(kEntryClear)); }

std::string_view PrefRecordWriter::Finish() {
    // Setting an int under the key "ab" takes 1 + 4 + 2 + 4 = 11 payload bytes, so the length is
    // 11 and the record 19 bytes. The length must be in place before the sum is taken, because the
    // sum covers it.
    const auto length = std::uint32_t(buf_.size() - kRecordHeader);
    for (int i = 0; i < 4; ++i) buf_[size_t(i)] = char((length >> (8 * i)) & 0xff);
    const std::uint32_t sum = RecordSum(buf_.data(), length);
    for (int i = 0; i < 4; ++i) buf_[size_t(4 + i)] = char((sum >> (8 * i)) & 0xff);
    return buf_;
}

std::size_t ReadPrefRecords(std::string_view bytes, std::vector<PrefChange>& out) {
    std::size_t at = 0;
    while (bytes.size() - at >= kRecordHeader) {
        const std::uint32_t length = GetU32(bytes.data() + at);
        // Checked before the checksum, so that RecordSum only reads bytes that are really there.
        if (length > kMaxRecordPayload || bytes.size() - at - kRecordHeader < length) break;
        if (RecordSum(bytes.data() + at, length) != GetU32(bytes.data() + at + 4)) break;
        const std::size_t before = out.size();
        if (!ParseRecordPayload(bytes.substr(at + kRecordHeader, length), out)) {
            // The parser may have appended some entries before it failed; dropping them keeps the
            // record all or nothing.
            out.resize(before);
            break;
        }
        at += kRecordHeader + length;
    }
    return at;
}

bool IsUnfinishedPrefRecord(std::string_view rest) {
    if (rest.size() < kRecordHeader) return true;
    const std::uint32_t length = GetU32(rest.data());
    // With a length of 11, five payload bytes mean a cut record. If all 11 are present and the
    // record was still refused, it is damage, as is a length over the limit.
    return length <= kMaxRecordPayload && rest.size() - kRecordHeader < length;
}

void ApplyPrefChanges(const std::vector<PrefChange>& changes, PrefValues& values) {
    for (const PrefChange& c : changes) {
        switch (c.kind) {
            case PrefChange::Kind::Set:
                values.Put(c.key, c.value);
                break;
            case PrefChange::Kind::Erase:
                values.Erase(c.key);
                break;
            case PrefChange::Kind::Clear:
                values.Clear();
                break;
        }
    }
}

}  // namespace tabby
